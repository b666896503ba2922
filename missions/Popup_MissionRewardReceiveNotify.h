#pragma once
// The reward notice: what a mission, a stage's star reward or another claim
// gave (one line per reward), or the notice of a tier or a content just
// unlocked. It only shows: the claim's caller applies the answer (the player
// record, the inventory and the partner bag live in the layers above, see
// lobby/ClaimedRewards.h) before it fills the notice. It closes by its OK button, whose done action runs
// once the popup has hidden.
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
    engine::Color _itemColor = engine::Color::yellow();
    std::string itemName;
    std::function<void()> m_didOk;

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

private:
    bool _wired = false;
};
