#include "fishing/FishEventData.h"

namespace Rivercast {

namespace {

float Share(const std::map<Skerry::QX_Enum::eFishAbilityType, float>& values, Skerry::QX_Enum::eFishAbilityType kind) {
    const auto found = values.find(kind);
    return found == values.end() ? 0.0f : found->second / 100.0f;
}

} // namespace

void FishEventData::InitFishEvent(const tb_FishEx& /*fish*/) {
    InitFishEvent();
    angryStackCount = 0;
    dicFishEventAngryAbility.clear();
    resurrectionCount = 0;
}

void FishEventData::InitFishEvent() {
    fishEventType = eFishEventType::None;
    dicFishEventAbility.clear();
    checkEventTime = 0.0f;
    flowEventTime = 0.0f;
    maxEventTime = 0.0f;
    isNormalConditionEvent = false;
}

float FishEventData::GetFishEventAbility(eFishAbilityType kind) const {
    return fishEventType == eFishEventType::None ? 0.0f : Share(dicFishEventAbility, kind);
}

float FishEventData::GetFishEventAngryAbility(eFishAbilityType kind) const {
    return fishEventType == eFishEventType::None ? 0.0f : Share(dicFishEventAngryAbility, kind);
}

} // namespace Rivercast
