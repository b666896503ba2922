#pragma once
// The fish events of the fight: which event runs, its ability modifiers and
// those of the fish's first angry event, and the jumps an event owes the fish
// model. One record for the process, in the data manager.
//
// So far it holds what the fish model and the ability totals ask of it: the
// running event's type and values, the angry stacks, the reset at a new fish,
// and the event's duration. Deciding when an event starts, and the events'
// effects on hit points, come with the fish events themselves.
#include <map>
#include <memory>

#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishEventList.h"
#include "engine/EnumText.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

enum class eFishEventType : int {
    None = 0,
    LimitTension = 1,
    DecreaseDamage = 2,
    ResetCombo = 3,
    DecreaseDamage_FinalPin = 4,
    HpRecovery = 5,
    Runaway = 6,
    Resurrection = 7,
    Angry = 8,
    Jumping = 9,
    Reverse = 10,
    Excitement = 11,
    Hold = 12,
};

class FishEventData {
public:
    using eFishAbilityType = Skerry::QX_Enum::eFishAbilityType;

    eFishEventType fishEventType = eFishEventType::None;
    std::shared_ptr<tb_FishEventListEx> tbFishEvent;
    int eventIndex = 0;
    std::map<eFishAbilityType, float> dicFishEventAbility;      // percent
    std::map<eFishAbilityType, float> dicFishEventAngryAbility; // percent, the first angry event's
    int angryStackCount = 0;
    int resurrectionCount = 0;
    float checkEventTime = 0.0f;
    float flowEventTime = 0.0f;
    float maxEventTime = 0.0f;
    bool isNormalConditionEvent = false;
    bool isEnableJumpMotionForFishEventJumping = false;
    bool isEnableJumpMotionForFishEventResetCombo = false;

    // A newly set-up fish: no event, no angry stacks, no resurrections used.
    void InitFishEvent(const tb_FishEx& fish);
    // Ends the running event.
    void InitFishEvent();

    eFishEventType GetFishEventType() const { return fishEventType; }
    bool IsFishEventType(eFishEventType type) const { return fishEventType == type; }
    float GetMaxEventTime() const { return fishEventType == eFishEventType::None ? 0.0f : maxEventTime; }
    // The value of that kind divided by 100; 0 when no event runs or the kind is absent.
    float GetFishEventAbility(eFishAbilityType kind) const;
    float GetFishEventAngryAbility(eFishAbilityType kind) const;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFishEventType, {Rivercast::eFishEventType::None, "None"}, {Rivercast::eFishEventType::LimitTension, "LimitTension"},
    {Rivercast::eFishEventType::DecreaseDamage, "DecreaseDamage"}, {Rivercast::eFishEventType::ResetCombo, "ResetCombo"},
    {Rivercast::eFishEventType::DecreaseDamage_FinalPin, "DecreaseDamage_FinalPin"},
    {Rivercast::eFishEventType::HpRecovery, "HpRecovery"}, {Rivercast::eFishEventType::Runaway, "Runaway"},
    {Rivercast::eFishEventType::Resurrection, "Resurrection"}, {Rivercast::eFishEventType::Angry, "Angry"},
    {Rivercast::eFishEventType::Jumping, "Jumping"}, {Rivercast::eFishEventType::Reverse, "Reverse"},
    {Rivercast::eFishEventType::Excitement, "Excitement"}, {Rivercast::eFishEventType::Hold, "Hold"});
