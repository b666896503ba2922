/*
 * Decides whether a cell's tier is open, buyable or locked, and drives the overlay that shows it.
 * Setup stores the cell's tier and its table row, then calls Refresh, which feeds the player's
 * tier and level to Quote and writes the result to the widgets and to _state. A press acts on that
 * stored state: a buyable tier goes through a confirmation popup to RequestUnlock, whose success
 * publishes TierUpMessage, and each subscribed overlay then refreshes itself.
 */
#include "common/ListUnitTierLocked.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/services/Services.h"

// The state starts as Unlocked, which is the answer for a tier the player already has. Past that
// check it is Locked before the row is examined, so a missing row or one whose UnlockBan equals
// UNLOCK_BAN_OK returns locked and without a price.
ListUnitTierLocked::Quotation ListUnitTierLocked::Quote(int playerTier, int playerLevel, int nextTier) {
    Quotation q;
    if (playerTier >= nextTier) return q;

    const auto next = tb_Tier::Manager.GetItemByIndex(nextTier);
    q.state = State::Locked;
    if (!next || next->UnlockBan == UNLOCK_BAN_OK) return q;

    q.showPrice = true;
    q.price = next->UnlockCostCount;
    // Say the previous tier unlocks at level 10, the next at 20, and the cost is 999. Level 8 pays
    // 999, level 15 has a share of 5/10 and pays floor(499.5) = 499, and level 25 has a share of
    // -0.5, which the max raises to 0. Without a previous row the full price stands.
    if (const auto previous = tb_Tier::Manager.GetItemByIndex(std::max(playerTier, nextTier - 1))) {
        if (next->UnlockLv <= previous->UnlockLv) {
            if (playerLevel >= next->UnlockLv) q.price = 0;
        } else if (playerLevel >= previous->UnlockLv) {
            // Divided first, then scaled, in single precision, so a price
            // at a level between the two reads the same on every build.
            const float share = static_cast<float>(next->UnlockLv - playerLevel) /
                                static_cast<float>(next->UnlockLv - previous->UnlockLv);
            q.price = static_cast<int>(std::floor(std::max(0.0f, share * static_cast<float>(next->UnlockCostCount))));
        }
    }
    // Tiers are bought one at a time: a player of tier 1 sees a price on tier 3, but its state
    // stays Locked.
    if (playerTier + 1 == nextTier) q.state = State::Unlockable;
    return q;
}

// Fills just the references that are still empty, so Awake and Setup can both call it, in either
// order.
void ListUnitTierLocked::WireParts() {
    // A layout that names the parts as the stage list's does is wired here;
    // a hidden overlay may be set up before it first wakes.
    engine::GameObject& root = gameObject();
    if (!_currencyIcon) _currencyIcon = engine::FindWidget<engine::Image>(root, "icon");
    if (!_currencyAmount) _currencyAmount = engine::FindWidget<engine::Text>(root, "amount");
    if (!_needLv) _needLv = engine::FindWidget<engine::Text>(root, "lv");
    if (!_needTier) _needTier = engine::FindWidget<engine::Text>(root, "tier");
    if (!_unlockButton) _unlockButton = engine::FindWidget<engine::Button>(root, "unlock");
}

void ListUnitTierLocked::Awake() {
    WireParts();
    if (auto* button = _unlockButton.get()) button->onClick.AddListener([this] { OnUnlockPress(); });
    tierUps_ = engine::MessageBroker::Default().Receive<TierUpMessage>().Subscribe([this](const TierUpMessage&) { Refresh(); });
}

// The subscription's callback holds a bare this, so it has to end before the component does.
void ListUnitTierLocked::OnDestroy() { tierUps_.Dispose(); }

void ListUnitTierLocked::Setup(int nextTier, OwnerType ownerType) {
    WireParts();
    _nextTier = nextTier;
    _ownerType = ownerType;
    _nextTierRecord = tb_Tier::Manager.GetItemByIndex(nextTier);
    if (!_nextTierRecord) engine::Log::Warning(sys::Format("Tier {0} has no row in the Tier table", nextTier));
    if (auto* needLv = _needLv.get()) needLv->text = _nextTierRecord ? sys::Format("Lv {0}", _nextTierRecord->UnlockLv) : "";
    if (auto* needTier = _needTier.get()) needTier->text = sys::Format("{0} Tier", nextTier);
    if (auto* icon = _currencyIcon.get())
        icon->sprite = _nextTierRecord ? ResourceHelper::ItemSpriteName(_nextTierRecord->UnlockCostIndex) : "";
    // Setup replaces the command object, so whatever was bound to the previous one has to be bound
    // again after a cell is refilled.
    UnlockCommand = std::make_unique<engine::ReactiveCommand<>>(
        _state.Select([](const State& s) { return s == State::Unlocked; }), true);
    Refresh();
}

// Without player data the tier and level count as 0, so tiers above 0 stay covered.
void ListUnitTierLocked::Refresh() {
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    const int tier = player ? player->tier : 0;
    const int level = player ? player->PlayerLevel().Value() : 0;
    const Quotation q = Quote(tier, level, _nextTier);
    if (q.state == State::Unlocked) {
        _state.SetValue(State::Unlocked);
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    auto* amount = _currencyAmount.get();
    auto* icon = _currencyIcon.get();
    if (amount) amount->gameObject().SetActive(q.showPrice);
    if (icon) icon->gameObject().SetActive(q.showPrice);
    // _currencyAmountValue keeps its old value here; it is read on a press in the Unlockable
    // state, which needs a price.
    if (!q.showPrice) {
        _state.SetValue(State::Locked);
        return;
    }
    _currencyAmountValue = q.price;
    _state.SetValue(q.state);
    if (amount) {
        const auto wallet = Rivercast::GameIoc::PlayerViewModel();
        // showPrice means Quote found the row of _nextTier, the same row Setup stored, so the
        // record is used without a null check.
        const int held = wallet ? wallet->GetConsumeItemCount(_nextTierRecord->UnlockCostIndex) : 0;
        amount->color = held < q.price ? engine::Color::red() : engine::Color::white();
        amount->text = std::to_string(q.price);
    }
}

void ListUnitTierLocked::OnUnlockPress() {
    auto& texts = Skerry::QX_Localization::Instance();
    using Skerry::eTextCategory;
    switch (_state.Value()) {
    case State::Unlockable: {
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        bag->Set("title", texts.GetText("Common_Notify", eTextCategory::Common));
        // The enum's text is part of the localization key: Stage gives "Tier_Unlock_Stage", so
        // changing that text changes the key looked up.
        const std::string descKey = sys::Format("Tier_Unlock_{0}", std::string(engine::EnumName(_ownerType)));
        bag->Set("desc", sys::Format(texts.GetText(descKey, eTextCategory::Tier), _nextTierRecord->UnlockLv,
                                     texts.GetText(sys::Format("Tier_{0}", _nextTierRecord->Index), eTextCategory::Tier)));
        bag->Set("ok", texts.GetText("Tier_Button_Unlock", eTextCategory::Tier));
        bag->Set("cancel", texts.GetText("Common_Cancel", eTextCategory::Common));
        bag->Set("currency_index", _nextTierRecord->UnlockCostIndex);
        bag->Set("currency_amount", _currencyAmountValue);
        // The popup can outlast the cell, so the callback holds a Ref and tests it when OK is
        // pressed.
        engine::Ref<ListUnitTierLocked> self(this);
        bag->Set("did_ok", std::function<void()>([self] {
                     if (auto* overlay = self.get()) overlay->RequestUnlock();
                 }));
        bag->Set("currecy", true);
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ConfirmConsumption, bag);
        break;
    }
    case State::Locked: {
        const bool banned = _nextTierRecord && _nextTierRecord->UnlockBan == UNLOCK_BAN_OK;
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                      texts.GetText(banned ? "Tier_Unlock_Ban" : "Tier_Error_Unlock_1", eTextCategory::Tier),
                                      "", {});
        break;
    }
    default:
        break;
    }
}

void ListUnitTierLocked::RequestUnlock() {
    using Rivercast::Service::TierUpService;
    engine::Ref<ListUnitTierLocked> self(this);
    // The tier is copied now because the cell may be set up for another tier before the answer
    // arrives.
    const int next = _nextTier;
    TierUpService::Spawn()->Request(true)->OnSuccess([self, next](const TierUpService::ResponseContext& answer) {
        if (auto* overlay = self.get()) overlay->_state.SetValue(State::Unlocked);
        // The player is updated before the message goes out, because its receivers quote again
        // from the player's tier, level and wallet.
        if (answer.player)
            if (const auto wallet = Rivercast::GameIoc::PlayerViewModel()) wallet->UpdatePlayer(*answer.player);
        engine::MessageBroker::Default().Publish(TierUpMessage{});
        auto& texts = Skerry::QX_Localization::Instance();
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        bag->Set("popup_type", std::string("UnlockTier"));
        bag->Set("close", texts.GetText(sys::Format("Tier_Unlock_Popup_Title_{0}", next), Skerry::eTextCategory::Tier));
        bag->Set("body", texts.GetText(sys::Format("Tier_Unlock_Popup_Effect_Desc_{0}", next), Skerry::eTextCategory::Tier));
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_MissionRewardReceiveNotify, bag);
    });
}
