#pragma once
// The partner room's messages on the publish/subscribe broker
// (engine::MessageBroker::Default()); the buff lists' message is
// AllBuffListViewController::ChangePartnerBuff. They sit with the model so
// that the room, its popups and the fishing page share one set of records.
#include "data/tables/PartnerItemType.h"
#include "engine/reactive/MessageBroker.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

// Which parts of the partner room show; every popup opened from the room
// publishes one when it opens or closes. The fight's partner view reads
// isPartnerClick: while true the room's figure can be tapped again.
struct ActivePartnerMainInteraction {
    bool isPartnerClick = false; // the tap area over the figure is active
    bool isPartnerOtion = false; // the figure's option buttons show
    bool isPartnerbowl = false;  // the fish bowl panel shows
    bool isMainmenu = false;     // the main menu and its hint show
    bool isInfo = false;         // the info panel shows
    bool isPullView = false;     // the full-view button shows

    // The four patterns the room and its popups publish.
    // The room at rest: what every room popup restores when it closes.
    static constexpr ActivePartnerMainInteraction RoomDefault() { return {true, false, true, true, true, true}; }
    // The figure was tapped: only its option buttons show.
    static constexpr ActivePartnerMainInteraction OptionMenu() { return {false, true, false, false, false, false}; }
    // A popup that leaves the name, level and buffs in view (gift, bag).
    static constexpr ActivePartnerMainInteraction InfoOnly() { return {false, false, false, false, true, false}; }
    // A popup that covers the room (change, status, costume, skill, cheer, bowls).
    static constexpr ActivePartnerMainInteraction AllHidden() { return {}; }

    friend constexpr bool operator==(const ActivePartnerMainInteraction&, const ActivePartnerMainInteraction&) = default;

    // Publishes this pattern on the default broker.
    void Publish() const { engine::MessageBroker::Default().Publish(*this); }
};

// Asks the room's info panel to read the selected partner again (the figure
// sends it once it has loaded another partner).
struct RefreshPartnerInfo {};

// The room figure's three messages, reached through the figure's class as
// Partner3DObjectViewController::ChangePartnerMessage and so on (it derives
// from this), so that code below the figure's library can send them.
struct PartnerFigureMessages {
    // The selected partner changed: the figure loads her model, bowl and weapon.
    struct ChangePartnerMessage {};
    // Dress one costume part; an accessory index of 0 takes that kind's
    // piece off; clothes of 0, or a kind that is no costume part, change
    // nothing.
    struct ChangeCostumeMessage {
        PartnerItemType ItemType{};
        int ItemIndex = 0;
    };
    // Play an animation for one frame (the later request of a frame wins).
    struct ChangeAnimationMessage {
        Skerry::QX_Enum::eNpcAniValue AniValue{};
    };
};

// The fish bowl popup's message: another bowl was chosen (or the choice
// failed); the room's figure shows the selected bowl again. Reached as
// Partner_PopupFishBowl::ChangeMessage by a popup that derives from this.
struct PartnerFishBowlMessages {
    struct ChangeMessage {
        int FishBowlId = 0;
    };
};

} // namespace Rivercast
