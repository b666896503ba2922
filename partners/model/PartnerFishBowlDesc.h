#pragma once
// One fish bowl of one partner, with the bowl row chosen for the player's
// level.
#include "data/tables/tb_PartnerFishBowl.h"
#include "engine/reactive/ReactiveProperty.h"

#include <memory>

struct PartnerFishBowlDesc {
    int FishBowlId = 0;
    int PartnerIndex = 0;
    int Point = 0;
    int MaxPoint = 0;
    engine::ReactiveProperty<float> PointNormalize{0.0f}; // may pass 1
    engine::ReactiveProperty<bool> Selected{false};
    std::shared_ptr<tb_PartnerFishBowl> Item;
};
