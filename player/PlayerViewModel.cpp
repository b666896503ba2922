/*
 * Spreads a server player record over the player data, the profile and the currency counters, then
 * reschedules the local notification for full hooks. The order in UpdatePlayer matters: the level
 * sets MaxHook, SetHook sets the count, and only then can IsMaxHook decide about the notification.
 * The currencies live in a map whose keys are fixed by the constructor, and the daily ad checks
 * work on claim times in UTC ticks.
 */
#include "player/PlayerViewModel.h"

#include "data/TableData.h"
#include "engine/Log.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "platform/AdbrixWrapper.h"
#include "platform/PlatformService.h"

namespace {

// Cancelling and scheduling share this id, so UpdatePlayer can withdraw the notification it set
// before.
constexpr int kHookFullNotification = 3;

// The bag size as the screens can hold it: each free slot becomes a list
// record and a cell, so a size beyond the largest bag the slot table allows
// (or below zero) is cut to that range and logged.
int BoundedBagSize(int bagSize) {
    const int most = Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT;
    if (bagSize < 0) {
        engine::Log::Warning("The server's bag size " + std::to_string(bagSize) + " is below zero: the bag has 0 slots");
        return 0;
    }
    // A maximum of 0 counts as no maximum, as it would otherwise cut every bag to nothing.
    if (most > 0 && bagSize > most) {
        engine::Log::Warning("The server's bag size " + std::to_string(bagSize) + " is beyond the largest bag of " +
                             std::to_string(most) + " slots: the bag has " + std::to_string(most));
        return most;
    }
    return bagSize;
}

} // namespace

// The setters and getters look entries up and do not create them, so a currency left out here
// would be ignored everywhere.
PlayerViewModel::PlayerViewModel() {
    for (auto item : {eConsumeItem::Hook, eConsumeItem::Coin, eConsumeItem::Coral, eConsumeItem::Pearl,
                      eConsumeItem::FriendShip, eConsumeItem::Cash, eConsumeItem::Exp})
        _consumeDict.try_emplace(item, 0);
}

void PlayerViewModel::UpdatePlayer(const std::shared_ptr<Rivercast::Service::Param::Player>& player) {
    if (player) UpdatePlayer(*player);
}

void PlayerViewModel::UpdatePlayer(const Rivercast::Service::Param::Player& player) {
    if (const auto& data = Skerry::QX_DataManager::Instance().playerData) {
        data->SetPlayerLevel(player.level);
        data->SetPlayerTotalExp(player.exp);
        data->tier = player.tier;
        data->nickName = player.nickname.value_or("");
        data->nameCheck = player.name_check;
        data->inventorySlotCount = BoundedBagSize(player.bag_size);
        data->inventorySlotAddTimes = player.bag_count;
    }
    if (Rivercast::GameIoc::ViewModel().IsRegistered<MyProfileViewModel>()) {
        const auto profile = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
        // Level before total: SetGradeTotalExp subtracts the start of the level already stored.
        profile->SetGradeLevel(player.grade);
        profile->SetGradeTotalExp(player.grade_exp);
    }
    hookChargeRemainTime = player.hook_charge_remain;
    SetCoin(player.coin);
    SetPearl(player.pearl);
    SetCoral(player.coral);
    SetHook(player.hook);

    Skerry::AdbrixWrapper* push = Skerry::PlatformService::Adbrix();
    if (!push) return;
    // Withdrawn first in every case, because the hooks may be full by now and then no new one is
    // scheduled.
    push->UnregisterLocalPush(kHookFullNotification);
    if (!IsMaxHook()) {
        // The hook now charging is covered by the remaining time, hence the - 1. If a hook took
        // 600 seconds, 2 of 5 hooks with 100 seconds left would give 100 + 600 * 2 = 1300. The sum
        // is formed in 64 bits so that the product cannot overflow an int.
        const long long delay = static_cast<long long>(player.hook_charge_remain) +
                                static_cast<long long>(Skerry::QX_Define::HOOK_CHARGE_TIME) *
                                    (MaxHook.Value() - player.hook - 1);
        push->RegisterLocalPush(Skerry::QX_Localization::Instance().GetText("Push_Hook_Full", "Push"),
                                static_cast<int>(delay), kHookFullNotification);
    }
}

void PlayerViewModel::SetConsumeItem(eConsumeItem item, int amount) {
    if (auto it = _consumeDict.find(item); it != _consumeDict.end()) it->second.SetValue(amount);
}

void PlayerViewModel::AddConsumeItem(eConsumeItem item, int amount) {
    // A negative amount subtracts; no lower or upper limit is applied here.
    if (auto it = _consumeDict.find(item); it != _consumeDict.end()) it->second.SetValue(it->second.Value() + amount);
}

int PlayerViewModel::GetConsumeItemCount(eConsumeItem item) const {
    const auto it = _consumeDict.find(item);
    return it == _consumeDict.end() ? 0 : it->second.Value();
}

// The empty optional tells an unknown code apart from a currency that stands at 0.
std::optional<engine::ReadOnlyReactiveProperty<int>> PlayerViewModel::GetConsumeItemReactive(eConsumeItem item) const {
    const auto it = _consumeDict.find(item);
    if (it == _consumeDict.end()) return std::nullopt;
    return it->second.AsReadOnly();
}

std::int64_t PlayerViewModel::ClaimTime(const std::optional<std::string>& text) {
    // 0 lies so far back that IsDayPassed is true at once: a reward without a claim time is
    // available.
    if (!text) return 0;
    return QX_Util::GetDateTimeCheck(*text).ToUniversalTime().Ticks();
}

bool PlayerViewModel::IsDayPassed(std::int64_t claimUtcTicks) {
    const std::int64_t now = sys::DateTime::UtcNow().Ticks();
    // The integer division drops the part of a day: 23 hours 59 minutes give 0 and 24 hours give
    // 1. A claim time ahead of the clock gives 0 or less, so the day has not passed.
    return (now - claimUtcTicks) / sys::TimeSpan::TicksPerDay > 0;
}
