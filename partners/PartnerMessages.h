#pragma once
// The partner room's message on the publish/subscribe broker
// (engine::MessageBroker::Default()); the buff lists' message is
// AllBuffListViewController::ChangePartnerBuff.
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
};

} // namespace Rivercast
