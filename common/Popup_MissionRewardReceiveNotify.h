#pragma once
// The reward notice: applies what a mission, a stage's star reward or
// another claim gave and lists it (one line per reward), or shows the notice
// of a tier or a content just unlocked. It closes only by its OK button; its
// done action runs once, when it hides.
//
// The player record, the inventory, the partner bag and the owned supply
// boxes belong to layers above the missions, which install the receiver
// that applies a claim (SetRewardReceiver). Claims open the notice through
// Skerry::QX_PopupManager::PopupMissionRewardReceiveNotify, which still
// applies the claim when the notice cannot be made, so nothing is lost.
//
// Parameters: "did_ok" (action), "popup_type" ("UnlockTier",
// "UnlockContents" or none), "title", "body", "close" (texts).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/SupplyBox.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine

class Popup_MissionRewardReceiveNotify : public Rivercast::PopupViewController {
public:
    template <class T>
    using PtrList = std::vector<std::shared_ptr<T>>;

    engine::Ref<engine::GameObject> _iconGift;
    engine::Ref<engine::GameObject> _iconUnlock;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Animator> ani;
    engine::Color _itemColor = engine::Color::yellow();
    std::string itemName;
    std::function<void()> m_didOk;

    // What a claim gave, as the answer carries it.
    struct Claim {
        std::shared_ptr<Rivercast::Service::Param::Player> player;
        PtrList<Rivercast::Service::Param::Item> items;
        PtrList<Rivercast::Service::Param::PartnerInven> partnerItems;
        PtrList<Rivercast::Service::Param::SupplyBox> supplyBoxes;
    };
    struct PlayerLevel {
        int level = 0;
        int tier = 0;
    };
    struct RewardReceiver {
        // The player's level and tier now.
        std::function<PlayerLevel()> playerLevel;
        // Applies the player record (when there is one), adds the items to
        // the inventory, the partner items to the partner bag and the
        // supply boxes to the owned boxes (all marked new), then raises the
        // new-box flag when needed.
        std::function<void(const Claim&)> apply;
    };
    // Without one (a notice shown on its own), nothing is applied.
    static void SetRewardReceiver(RewardReceiver receiver);
    static void ApplyRewards(const Claim& claim);

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    bool IsCloseableAsBackKey() override { return false; }

    void SetData(const std::shared_ptr<Rivercast::Service::Param::Player>& player,
                 const std::shared_ptr<Rivercast::Service::Param::Currency>& currencies,
                 const PtrList<Rivercast::Service::Param::Item>& items,
                 const PtrList<Rivercast::Service::Param::PartnerInven>& partnerItems,
                 const PtrList<Rivercast::Service::Param::Gift>& gifts, int exp,
                 const PtrList<Rivercast::Service::Param::SupplyBox>& supplyBoxes);
    void OnBtnOk();
    // Called by an event of the opening animation.
    void CallFromAniEvent();

private:
    bool _wired = false;
};
