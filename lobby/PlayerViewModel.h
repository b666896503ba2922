#pragma once
// The view model of the player's currencies, hooks, level, experience and badge counts: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// The badge counts are observable; the request pipeline sets them from the
// answer headers of every successful call ("ntf-gb", "ntf-ms", "ntf-cl",
// "ntf-pf") and the lobby's badges follow them.
#include "engine/reactive/ReactiveProperty.h"

class PlayerViewModel {
public:
    PlayerViewModel() = default;

    engine::ReactiveProperty<int> MailCount;
    engine::ReactiveProperty<int> MissionRewardCount;
    engine::ReactiveProperty<int> FishCollectionRewardCount;
    engine::ReactiveProperty<int> PartnerFishingResultCount;

    void SetMailCount(int count) { MailCount.SetValue(count); }
    void SetMissionRewardCount(int missionRewardCount) { MissionRewardCount.SetValue(missionRewardCount); }
    void SetFishCollectionRewardCount(int count) { FishCollectionRewardCount.SetValue(count); }
    void SetPartnerFishingResultCount(int count) { PartnerFishingResultCount.SetValue(count); }
};
