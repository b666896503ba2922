#pragma once
// The view model of the player's own state: the seven currencies as reactive
// counters, the maximum hook count, the seconds until the next hook, the
// lobby's badge counts, the stage tier lock, the worn watch and the last
// claim times of the two daily ad rewards. One instance in the game's
// view-model container between two installs (Rivercast::GameIoc), made on
// its first lookup with the parameterless constructor, so every entry to
// the title starts it from zero until the login's answer fills it.
//
// UpdatePlayer applies the server's player record to this view model, to
// the player data and to the profile view model.
//
// The badge counts are observable; the request pipeline sets them from the
// answer headers of every successful call ("ntf-gb", "ntf-ms", "ntf-cl",
// "ntf-pf") and the lobby's badges follow them.
//
// The daily ad checks compare UTC with UTC: the claim time is kept as the
// instant the server's text names (a text with a zone, "...Z", is that
// instant; a text without one is the device's local time), so a device far
// from UTC gets neither a shorter nor a longer day.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/DateTime.h"
#include "framework/QX_Enum.h"
#include "protocol/records/Player.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class PlayerViewModel {
public:
    using eConsumeItem = Skerry::QX_Enum::eConsumeItem;

    PlayerViewModel();

    engine::ReactiveProperty<int> WatchIndex{0};
    engine::ReactiveProperty<int> MailCount;
    engine::ReactiveProperty<int> MissionRewardCount;
    engine::ReactiveProperty<int> PartnerFishingResultCount;
    engine::ReactiveProperty<int> FishCollectionRewardCount;
    engine::ReactiveProperty<int> MaxHook{0};
    int hookChargeRemainTime = 0;
    engine::ReactiveProperty<bool> stageTierLock{false};

    // Applies the player record (a null record changes nothing).
    void UpdatePlayer(const std::shared_ptr<Rivercast::Service::Param::Player>& player);
    void UpdatePlayer(const Rivercast::Service::Param::Player& player);

    // A code outside the seven currencies does nothing, counts 0 and has no
    // reactive value.
    void SetConsumeItem(eConsumeItem item, int amount);
    void SetConsumeItem(int item, int amount) { SetConsumeItem(static_cast<eConsumeItem>(item), amount); }
    void AddConsumeItem(eConsumeItem item, int amount);
    void AddConsumeItem(int item, int amount) { AddConsumeItem(static_cast<eConsumeItem>(item), amount); }
    int GetConsumeItemCount(eConsumeItem item) const;
    int GetConsumeItemCount(int item) const { return GetConsumeItemCount(static_cast<eConsumeItem>(item)); }
    bool CompareConsumeItemCount(eConsumeItem item, int amount) const { return GetConsumeItemCount(item) >= amount; }
    bool CompareConsumeItemCount(int item, int amount) const { return GetConsumeItemCount(item) >= amount; }
    std::optional<engine::ReadOnlyReactiveProperty<int>> GetConsumeItemReactive(eConsumeItem item) const;

    void SetCoin(int v) { SetConsumeItem(eConsumeItem::Coin, v); }
    void SetPearl(int v) { SetConsumeItem(eConsumeItem::Pearl, v); }
    void SetCoral(int v) { SetConsumeItem(eConsumeItem::Coral, v); }
    void SetHook(int v) { SetConsumeItem(eConsumeItem::Hook, v); }
    void AddCoin(int v) { AddConsumeItem(eConsumeItem::Coin, v); }
    void AddPearl(int v) { AddConsumeItem(eConsumeItem::Pearl, v); }
    void AddCoral(int v) { AddConsumeItem(eConsumeItem::Coral, v); }
    void AddHook(int v) { AddConsumeItem(eConsumeItem::Hook, v); }
    int GetCoin() const { return GetConsumeItemCount(eConsumeItem::Coin); }
    int GetPearl() const { return GetConsumeItemCount(eConsumeItem::Pearl); }
    int GetCoral() const { return GetConsumeItemCount(eConsumeItem::Coral); }
    int GetHook() const { return GetConsumeItemCount(eConsumeItem::Hook); }
    bool IsMaxHook() const { return GetHook() >= MaxHook.Value(); }

    void SetStageTierLock(bool locked) { stageTierLock.SetValue(locked); }
    void SetWatchIndex(int index) { WatchIndex.SetValue(index); }
    void SetMailCount(int count) { MailCount.SetValue(count); }
    void SetMissionRewardCount(int missionRewardCount) { MissionRewardCount.SetValue(missionRewardCount); }
    void SetFishCollectionRewardCount(int count) { FishCollectionRewardCount.SetValue(count); }
    void SetPartnerFishingResultCount(int count) { PartnerFishingResultCount.SetValue(count); }

    // The claim time of a daily ad reward from the server's text: a text that
    // does not parse gives now (the clock that ignores device-time changes),
    // an absent one the earliest date-time.
    void SetDaily1ADRemainTime(const std::optional<std::string>& text) { _lastSyncTime1 = ClaimTime(text); }
    void SetDaily2ADRemainTime(const std::optional<std::string>& text) { _lastSyncTime2 = ClaimTime(text); }
    // At least 24 hours have passed since the claim.
    bool IsDaily1AdCheck() const { return IsDayPassed(_lastSyncTime1); }
    bool IsDaily2AdCheck() const { return IsDayPassed(_lastSyncTime2); }

private:
    // Claim times in UTC ticks; 0 is the earliest date-time.
    static std::int64_t ClaimTime(const std::optional<std::string>& text);
    static bool IsDayPassed(std::int64_t claimUtcTicks);

    std::map<eConsumeItem, engine::ReactiveProperty<int>> _consumeDict;
    std::int64_t _lastSyncTime1 = 0;
    std::int64_t _lastSyncTime2 = 0;
};
