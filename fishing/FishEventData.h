#pragma once
// The fish events of the fight: when an event starts, which one, for how
// long; the parts of it that act on hit points (recovery and runaway ticks,
// the resurrection); its ability modifiers and those of the fish's first
// angry event, which every fish ability folds in (FishData); and the jumps an
// event owes the fish model. One record for the process, in the data manager.
//
// Two sources start events, one event at a time: the fish's condition rows
// (a measured value entering a range, then a chance), checked first, and its
// event group (weighted slots whose weights grow between checks), drawn when
// no condition row started or holds an event. The fight controller runs
// UpdateFishEvent once per frame while fighting with no fighting event.
//
// Table faults never stop the fight: missing rows, a short array or an empty
// group-condition table are logged once per fish and start nothing.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishEventCondition.h"
#include "data/tables/tb_FishEventGroup.h"
#include "data/tables/tb_FishEventGroupCondition.h"
#include "data/tables/tb_FishEventList.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "framework/QX_Enum.h"

namespace Rivercast {

class RC_InGame_Ui;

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
    using ConditionRow = std::shared_ptr<tb_FishEventConditionEx>;
    using GroupConditionRow = std::shared_ptr<tb_FishEventGroupCondition>;

    // Reads the whole group-condition table once and sizes the slot weights
    // by its first row's AddRate (no slots, logged, when the table is empty).
    FishEventData();

    engine::Ref<RC_InGame_Ui> inGame;
    eFishEventType fishEventType = eFishEventType::None;
    // The fish's condition rows in the order its row names them (row index, row).
    std::vector<std::pair<int, ConditionRow>> dicTbFishEventCondition;
    // Per condition row: handled while its value stayed in range.
    std::map<int, bool> normalEventConditionActiveHistory;
    std::vector<GroupConditionRow> tbFishEventGroupConditionList;
    std::vector<GroupConditionRow> fishEventGroupConditionList;
    std::vector<int> fishEventGroupRate;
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
    float fishHpRecoveryValue = 0.0f;
    float flowEventHpRecoveryTime = 0.0f;
    float runawayDamageValue = 0.0f;
    float flowEventRunawayTime = 0.0f;
    bool isEnableJumpMotionForFishEventJumping = false;
    bool isEnableJumpMotionForFishEventResetCombo = false;

    // Binds the fight controller. A page bound before keeps its place while
    // it lives; a new scene's page takes over once the old one is gone.
    void Init(RC_InGame_Ui& page);
    // A newly set-up fish: its condition and group-condition rows, no event,
    // no angry stacks, no resurrections used.
    void InitFishEvent(const tb_FishEx& fish);
    // Ends the running event (weights and timers to 0); the fish panel shows
    // the fish icon again.
    void InitFishEvent();
    // The running event has run its time: an Angry one adds a stack (up to
    // the fish row's AngryCount), then the event ends.
    void CompleteFishEvent();

    eFishEventType GetFishEventType() const { return fishEventType; }
    bool IsFishEventType(eFishEventType type) const { return fishEventType == type; }
    float GetMaxEventTime() const { return fishEventType == eFishEventType::None ? 0.0f : maxEventTime; }
    // The value of that kind divided by 100; 0 when no event runs or the kind is absent.
    float GetFishEventAbility(eFishAbilityType kind) const;
    float GetFishEventAngryAbility(eFishAbilityType kind) const;

    // One frame of the fight (frame time from the engine clock, or `dt`).
    void UpdateFishEvent();
    void UpdateFishEvent(float dt);
    // The check timer: stands still during a fighting event or a stun.
    void CheckUpdateFishEventCondition(float dt);
    // One check: the condition rows, then the group draw.
    void CheckFishEventCondition();
    // Starts that FishEventList row (maxEventTime already drawn).
    void SetFishEvent(int fishEventIndex, bool isNormalConditionEvent);
    void SetFishEventIcon();
    void SetFishEventTimeBar(float flowEventTime);
    void SetHpRecoveryEffect();
    void SetHpDamageEffect();

private:
    // The value a row's CondType measures; other types reuse `last`.
    float MeasuredValue(int condType, float& last) const;
    bool CheckConditionRows(float& last); // phase A; false ends the whole check
    void DrawGroupEvent(float& last);     // phase B's weights and draw
    void Warn(const std::string& key, const std::string& text);

    std::set<std::string> warned_; // table faults already logged for this fish
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFishEventType, {Rivercast::eFishEventType::None, "None"}, {Rivercast::eFishEventType::LimitTension, "LimitTension"},
    {Rivercast::eFishEventType::DecreaseDamage, "DecreaseDamage"}, {Rivercast::eFishEventType::ResetCombo, "ResetCombo"},
    {Rivercast::eFishEventType::DecreaseDamage_FinalPin, "DecreaseDamage_FinalPin"},
    {Rivercast::eFishEventType::HpRecovery, "HpRecovery"}, {Rivercast::eFishEventType::Runaway, "Runaway"},
    {Rivercast::eFishEventType::Resurrection, "Resurrection"}, {Rivercast::eFishEventType::Angry, "Angry"},
    {Rivercast::eFishEventType::Jumping, "Jumping"}, {Rivercast::eFishEventType::Reverse, "Reverse"},
    {Rivercast::eFishEventType::Excitement, "Excitement"}, {Rivercast::eFishEventType::Hold, "Hold"});
