#pragma once
// The view model of the player's currencies, hooks, level, experience and badge counts: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// The badge counts are observable; the request pipeline sets them from the
// answer headers of every successful call ("ntf-gb", "ntf-ms", "ntf-cl",
// "ntf-pf") and the lobby's badges follow them.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/QX_Enum.h"
#include "protocol/records/Player.h"

#include <map>

class PlayerViewModel {
public:
    using eConsumeItem = Skerry::QX_Enum::eConsumeItem;

    PlayerViewModel();

    engine::ReactiveProperty<int> MailCount;
    engine::ReactiveProperty<int> MissionRewardCount;
    engine::ReactiveProperty<int> FishCollectionRewardCount;
    engine::ReactiveProperty<int> PartnerFishingResultCount;
    int hookChargeRemainTime = 0;

    void SetMailCount(int count) { MailCount.SetValue(count); }
    void SetMissionRewardCount(int missionRewardCount) { MissionRewardCount.SetValue(missionRewardCount); }
    void SetFishCollectionRewardCount(int count) { FishCollectionRewardCount.SetValue(count); }
    void SetPartnerFishingResultCount(int count) { PartnerFishingResultCount.SetValue(count); }

    // Applies the server's player record to the player data (level,
    // experience, tier, nickname, bag) and to the currencies coin, pearl,
    // coral and hook.
    void UpdatePlayer(const Rivercast::Service::Param::Player& player);

    // The seven currencies; a value outside them does nothing or reads 0.
    void SetConsumeItem(eConsumeItem item, int amount);
    void SetConsumeItem(int item, int amount) { SetConsumeItem(static_cast<eConsumeItem>(item), amount); }
    void AddConsumeItem(eConsumeItem item, int amount);
    void AddConsumeItem(int item, int amount) { AddConsumeItem(static_cast<eConsumeItem>(item), amount); }
    int GetConsumeItemCount(eConsumeItem item) const;
    int GetConsumeItemCount(int item) const { return GetConsumeItemCount(static_cast<eConsumeItem>(item)); }
    bool CompareConsumeItemCount(eConsumeItem item, int amount) const { return GetConsumeItemCount(item) >= amount; }
    bool CompareConsumeItemCount(int item, int amount) const { return GetConsumeItemCount(item) >= amount; }
    int GetCoin() const { return GetConsumeItemCount(eConsumeItem::Coin); }
    int GetPearl() const { return GetConsumeItemCount(eConsumeItem::Pearl); }
    int GetCoral() const { return GetConsumeItemCount(eConsumeItem::Coral); }
    int GetHook() const { return GetConsumeItemCount(eConsumeItem::Hook); }

private:
    std::map<eConsumeItem, engine::ReactiveProperty<int>> _consumeDict;
};
