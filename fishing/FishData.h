#pragma once
// The fish of the current fight: one record for the whole process, made by
// the data manager beside the fish event and status records and overwritten
// by every fight. The fight controller fills it from the bite answer and when
// the fish is spawned; everything that needs a fish ability reads it through
// GetTotalFishAbility, which folds in the running fish event and the angry
// stacks.
#include <memory>
#include <vector>

#include "data/tables/tb_Fish.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

class FishEventData;

class FishData {
public:
    using eFishAbilityType = Skerry::QX_Enum::eFishAbilityType;

    FishData() = default;

    // Makes the data manager give the fight's three records (fish, fish
    // events, fish status) at its start. The application calls it once
    // after each engine reset, beside the other features' installers.
    static void InstallDataObjects();
    // The data manager's record; std::logic_error before the data manager
    // has made it.
    static FishData& Instance();

    bool isPredator = false;
    std::shared_ptr<tb_FishEx> tbFish;
    std::shared_ptr<tb_FishEx> tbPredatorFish;
    int serverBait_FishIndex = 0;
    int serverBitingFishIndex = 0;
    float serverBitingFishSize = 0.0f;
    int serverBitingFishExp = 0;
    int serverBitingFishCoin = 0;
    bool serverIsReservePredator = false;
    bool IsReservePredator = false;
    int remainFishHp = 0;
    std::vector<int> stageFishList;
    std::vector<int> stagePredatorFishList;

    // The rows come from the table store; an index without a row leaves null
    // (and says so in the log), so readers test the row.
    void SetTbFish(int fishIndex);
    const std::shared_ptr<tb_FishEx>& GetTbFish() const { return tbFish; }
    void SetPredatorFish(int fishIndex);
    const std::shared_ptr<tb_FishEx>& GetPredatorFish() const { return tbPredatorFish; }
    void ApplyPredatorFishData() { tbFish = tbPredatorFish; }
    // 0 without a fish row.
    int GetFishGroupEventIndex() const { return tbFish ? tbFish->GroupEventType : 0; }

    void SetStageFishList(std::vector<int> list) { stageFishList = std::move(list); }
    // The predators of the stage, in stage order (indexes without a row are skipped).
    void SetStagePredatorFishList();

    // The fish's ability of that kind: the row's value (MoveSpeed / 100),
    // times (1 + angry share) per angry stack, times (1 + the running event's
    // share). Unclamped. 0 without a fish row or for a kind outside the row.
    float GetTotalFishAbility(eFishAbilityType kind) const;
    // The same over explicit event data (the data manager's in the game).
    float GetTotalFishAbility(eFishAbilityType kind, const FishEventData* events) const;
};

} // namespace Rivercast
