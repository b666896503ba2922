/*
 * Decides when a fish event starts during a fight, applies its effects and hit-point ticks, and
 * watches its time. InitFishEvent(fish) gathers the fish's condition rows; UpdateFishEvent then
 * adds up frame time and, at intervals, tries the condition rows first and the weighted group draw
 * second. Both ways end in SetFishEvent, which fills the ability shares that
 * FishData::GetTotalFishAbility folds in, so the two records read each other through the data
 * manager. InitFishEvent() without a fish clears the running event but keeps what has built up
 * over the fight.
 */
#include "fishing/FishEventData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/TableExtension.h"
#include "fishing/FishData.h"
#include "fishing/FishStatusData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_EffectRisingNumber.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {

using Skerry::QX_Enum;
using GlobalKey = QX_Enum::eGlobal;
using FishKind = QX_Enum::eFishAbilityType;

// The CondType codes that MeasuredValue can measure afresh; another code reuses the value measured
// before it in the same check.
constexpr int kHpPercent = 1;
constexpr int kDistance = 2;
constexpr int kTension = 3;

// Table values are percentages: 25 gives 0.25. A kind that is not listed gives 0, which leaves a
// product with (1 + share) unchanged.
float Share(const std::map<FishKind, float>& values, FishKind kind) {
    const auto found = values.find(kind);
    return found == values.end() ? 0.0f : found->second / 100.0f;
}

float Global(GlobalKey key) { return Skerry::QX_App::Instance()->GetGlobal(key); }

// Goes through GetTotalFishAbility, so the result already holds the share of the running event and
// the angry stacks.
float FishAbility(FishKind kind) {
    const auto& data = Skerry::QX_DataManager::Instance().fishData;
    return data ? data->GetTotalFishAbility(kind) : 0.0f;
}

const tb_FishEx* FishRow() {
    const auto& data = Skerry::QX_DataManager::Instance().fishData;
    return data && data->tbFish ? data->tbFish.get() : nullptr;
}

// Guards the cast to eFishEventType in SetFishEvent: zero, negative numbers and anything above
// Hold are refused. A type added after Hold needs this bound moved.
bool IsKnownType(int type) { return type > 0 && type <= static_cast<int>(eFishEventType::Hold); }

// For table columns that may be shorter than the slot count. The result is a copy, since auto
// drops the reference, so a temporary passed as the fallback is not referred to afterwards.
template <class List>
auto At(const List& list, std::size_t i, decltype(list[0]) fallback) {
    return i < list.size() ? list[i] : fallback;
}

} // namespace

FishEventData::FishEventData() {
    for (const auto& row : tb_FishEventGroupCondition::Objects()) tbFishEventGroupConditionList.push_back(row);
    if (tbFishEventGroupConditionList.empty()) {
        engine::Log::Error("[FishEventData] the FishEventGroupCondition table is empty: no fish draws group events");
        return;
    }
    // The first row's AddRate sets the number of slots for the group draw. The table is read here
    // once, so it has to be filled before this record is made; with an empty table the slot count
    // stays 0 and no group event can be drawn.
    fishEventGroupRate.assign(tbFishEventGroupConditionList.front()->AddRate.size(), 0);
}

void FishEventData::Init(RC_InGame_Ui& page) {
    // The first page is kept: a later call changes nothing while the reference is set.
    if (!inGame) inGame = &page;
}

void FishEventData::Warn(const std::string& key, const std::string& text) {
    // Checks repeat throughout a fight, so a message is logged once per key. InitFishEvent(fish)
    // empties the set, and the next fight may warn again.
    if (warned_.insert(key).second) engine::Log::Warning("[FishEventData] " + text);
}

// ---------------------------------------------------------------- set-up and end

void FishEventData::InitFishEvent(const tb_FishEx& fish) {
    warned_.clear();
    InitFishEvent();
    dicTbFishEventCondition.clear();
    normalEventConditionActiveHistory.clear();
    for (const int index : fish.ConditionEventGroup) {
        if (index <= 0) continue;
        // The history doubles as the set of indexes already taken, which is why it is cleared
        // together with the condition list above.
        if (normalEventConditionActiveHistory.count(index)) {
            Warn("twice" + std::to_string(index), "fish " + std::to_string(fish.Index) + " names condition row " +
                                                      std::to_string(index) + " twice; the second is skipped");
            continue;
        }
        const auto row = tb_FishEventCondition::Manager.GetItemByIndex(index);
        if (!row) {
            Warn("cond" + std::to_string(index), "no FishEventCondition row " + std::to_string(index) + " (fish " +
                                                     std::to_string(fish.Index) + "); skipped");
            continue;
        }
        // Rows keep the fish's order, and CheckConditionRows tries them in that order, so an
        // earlier row has priority. The history value false means that the row may still roll.
        dicTbFishEventCondition.emplace_back(index, row);
        normalEventConditionActiveHistory[index] = false;
    }
    fishEventGroupConditionList.clear();
    for (const int index : fish.EventRateChange) {
        if (index <= 0) continue;
        const auto row = tb_FishEventGroupCondition::Manager.GetItemByIndex(index);
        if (!row) {
            Warn("groupcond" + std::to_string(index), "no FishEventGroupCondition row " + std::to_string(index) +
                                                          " (fish " + std::to_string(fish.Index) + "); skipped");
            continue;
        }
        fishEventGroupConditionList.push_back(row);
    }
    // InitFishEvent() leaves these three alone, so stacks, angry shares and resurrections carry
    // over from one event to the next within a fight.
    angryStackCount = 0;
    dicFishEventAngryAbility.clear();
    resurrectionCount = 0;
}

void FishEventData::InitFishEvent() {
    // Also restarts the check interval and zeroes maxEventTime, so a caller that starts an event
    // has to set the duration after this call.
    fishEventType = eFishEventType::None;
    dicFishEventAbility.clear();
    for (int& weight : fishEventGroupRate) weight = 0;
    checkEventTime = 0.0f;
    flowEventTime = 0.0f;
    maxEventTime = 0.0f;
    isNormalConditionEvent = false;
    RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr;
    if (!panel) return;
    if (panel->fishIconObj) panel->fishIconObj->SetActive(true);
    if (panel->fishEventParent) panel->fishEventParent->gameObject().SetActive(false);
}

void FishEventData::CompleteFishEvent() {
    const tb_FishEx* fish = FishRow();
    // Counted before the reset below, which wipes the type. An Angry event that a condition event
    // replaces, or that the fish's death ends, goes straight to InitFishEvent and adds no stack.
    // With an AngryCount of 3, a fourth completed event leaves the count at 3.
    if (IsFishEventType(eFishEventType::Angry) && fish && angryStackCount < fish->AngryCount) ++angryStackCount;
    InitFishEvent();
}

float FishEventData::GetFishEventAbility(FishKind kind) const {
    return fishEventType == eFishEventType::None ? 0.0f : Share(dicFishEventAbility, kind);
}

float FishEventData::GetFishEventAngryAbility(FishKind kind) const {
    // Angry shares stay stored between events but count only while an event of some type is
    // running; at other times a stack multiplies by 1.
    return fishEventType == eFishEventType::None ? 0.0f : Share(dicFishEventAngryAbility, kind);
}

// ---------------------------------------------------------------- per frame

void FishEventData::UpdateFishEvent() { UpdateFishEvent(engine::Time::deltaTime()); }

void FishEventData::UpdateFishEvent(float dt) {
    if (fishEventType == eFishEventType::None) {
        CheckUpdateFishEventCondition(dt);
        return;
    }
    // A condition event may replace a group event; nothing replaces a condition event.
    if (!isNormalConditionEvent) {
        CheckUpdateFishEventCondition(dt);
        if (fishEventType == eFishEventType::None) return; // the check ended it (the fish died)
    }
    flowEventTime += dt;
    const float tick = Global(GlobalKey::FISH_STATUS_BLEEDING_OR_HPRECOVERY_CHECK_DURING_TIME);
    if (fishEventType == eFishEventType::HpRecovery && fishHpRecoveryValue > 0.0f) {
        flowEventHpRecoveryTime += dt;
        // The timer restarts at 0 and drops the excess: with a tick of 0.5 and frames of 0.2, it
        // fires on the third frame, at 0.6, and the 0.1 is not carried over.
        if (flowEventHpRecoveryTime > tick) {
            flowEventHpRecoveryTime = 0.0f;
            SetHpRecoveryEffect();
        }
    }
    if (fishEventType == eFishEventType::Runaway && runawayDamageValue > 0.0f) {
        flowEventRunawayTime += dt;
        if (flowEventRunawayTime > tick) {
            flowEventRunawayTime = 0.0f;
            SetHpDamageEffect();
            const RC_Fish* fish = inGame ? inGame->fish.get() : nullptr;
            // The next tick's damage is taken from the current hit points, not from those at the
            // start: a rate of 0.1 gives 90 at 900 hit points. At 0 hit points the value is 0 and
            // the ticks stop.
            runawayDamageValue = Global(GlobalKey::FISH_HAVE_HP_DEC_RATE_FOR_FISH_EVENT_RUN_AWAY) * (fish ? fish->nowHp : 0.0f);
        }
    }
    if (fishEventType == eFishEventType::None) return; // a tick ended it
    SetFishEventTimeBar(flowEventTime);
    // With a panel, the event stays in force past its time until it is reset from elsewhere;
    // without one it ends here, and a finished Angry event gains its stack.
    if (flowEventTime > maxEventTime) {
        if (RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr)
            panel->SetFishEventIconReduction();
        else
            CompleteFishEvent();
    }
}

void FishEventData::CheckUpdateFishEventCondition(float dt) {
    // A fighting event or a stun pauses the interval without clearing it: the time gathered so far
    // counts on afterwards.
    if (inGame && inGame->nowFightingEvent != eFightingEvent::None) return;
    const auto& statuses = Skerry::QX_DataManager::Instance().fishStatusData;
    if (statuses && statuses->IsPlayFishStatusType(eFishStatusType::Stun)) return;
    checkEventTime += dt;
    if (checkEventTime <= Global(GlobalKey::FISH_EVENT_CHECK_TIME)) return;
    checkEventTime = 0.0f;
    CheckFishEventCondition();
}

// ---------------------------------------------------------------- the check

float FishEventData::MeasuredValue(int condType, float& last) const {
    const RC_Fish* fish = inGame ? inGame->fish.get() : nullptr;
    switch (condType) {
    // A percentage, so 30 of 120 hit points gives 25. A missing fish or gauge measures as 0, which
    // still counts as in range for a row whose MinValue is 0 or less.
    case kHpPercent: last = fish && fish->maxHp > 0.0f ? fish->nowHp / fish->maxHp * 100.0f : 0.0f; break;
    case kDistance: last = fish ? fish->nowDistance : 0.0f; break;
    case kTension: {
        const RC_InGameTension* gauge = inGame ? inGame->tensionBar.get() : nullptr;
        last = gauge ? gauge->nowTensionValue : 0.0f;
        break;
    }
    default: break; // the value measured last in this check
    }
    return last;
}

void FishEventData::CheckFishEventCondition() {
    float last = 0.0f;
    // The condition rows come before the death test so that a Resurrection event can start on a
    // dead fish. The test then spares that event, clears another one, and in both cases skips the
    // group draw.
    if (!CheckConditionRows(last)) return;

    const RC_Fish* fish = inGame ? inGame->fish.get() : nullptr;
    if (fish && fish->IsDie()) {
        if (!IsFishEventType(eFishEventType::Resurrection)) InitFishEvent();
        return;
    }
    // Keeps the draw from replacing an event, whether a condition row has just started it or a
    // group event is still running.
    if (fishEventType != eFishEventType::None) return;
    DrawGroupEvent(last);
}

bool FishEventData::CheckConditionRows(float& last) {
    auto& history = normalEventConditionActiveHistory;
    // Returning false stops the whole check, including the death test and the group draw; true
    // lets the caller go on, whether or not an event started.
    for (const auto& [index, row] : dicTbFishEventCondition) {
        const float value = MeasuredValue(row->CondType, last);
        // Both bounds count as in range. Leaving the range clears the mark, so the row may roll
        // again when the value returns.
        if (value < row->MinValue || value > row->MaxValue) {
            history[index] = false;
            continue;
        }
        if (history[index]) return false; // handled while in range: it holds off everything else
        const auto listRow = tb_FishEventList::Manager.GetItemByIndex(row->FishEventIndex);
        if (!listRow) {
            Warn("list" + std::to_string(row->FishEventIndex), "no FishEventList row " +
                                                                   std::to_string(row->FishEventIndex) +
                                                                   " (condition row " + std::to_string(index) + ")");
            continue;
        }
        const bool resurrection = listRow->EventType == static_cast<int>(eFishEventType::Resurrection);
        float chance = row->FishEventRate;
        if (resurrection) {
            const float playerDec =
                inGame ? inGame->GetTotalPlayerAbility(QX_Enum::eAbilityType::ResurrectionRateDec) : 0.0f;
            // A row rate of 0.2, a fish rate of 0.3 and a player reduction of 0.1 give 0.4: a roll
            // of 0.35 passes, one of 0.5 fails.
            chance += FishAbility(FishKind::ResurrectionRate) - playerDec;
        } else {
            // Marked before the roll, so an ordinary row gets one roll per stay in its range. If
            // that roll fails, later rows are still tried in this check, but from the next check
            // on the mark holds them off.
            history[index] = true;
        }
        if (engine::Random::value() >= chance) {
            if (resurrection) history[index] = true;
            continue;
        }
        if (row->MaxTime <= 0.0f) continue;
        if (resurrection) {
            history[index] = true;
            const tb_FishEx* fishRow = FishRow();
            if (!fishRow || resurrectionCount >= fishRow->ResurrectionCount) return false;
            ++resurrectionCount;
        }
        if (RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr)
            panel->CancelInvokeFishEventIconDeduction();
        // The reset has to come before the two lines below: it zeroes maxEventTime, and it empties
        // the ability shares, where emplace would otherwise keep those of a replaced group event.
        InitFishEvent();
        maxEventTime = engine::Random::Range(row->MinTime, row->MaxTime);
        SetFishEvent(row->FishEventIndex, true);
        return true; // later rows wait for the next check
    }
    return true;
}

void FishEventData::DrawGroupEvent(float& last) {
    const tb_FishEx* fish = FishRow();
    const int groupIndex = fish ? fish->GroupEventType : 0;
    if (groupIndex <= 0) return;
    const auto group = tb_FishEventGroup::Manager.GetItemByIndex(groupIndex);
    if (!group) {
        Warn("group", "no FishEventGroup row " + std::to_string(groupIndex) + "; no group events");
        return;
    }
    const std::size_t slots = fishEventGroupRate.size();

    for (const auto& condition : fishEventGroupConditionList) {
        // Only the first row in range sets the weights, so the order of the fish's EventRateChange
        // list matters. Its AddRate values overwrite the slots, and the group's own rates are
        // added below.
        const float value = MeasuredValue(condition->CondType, last);
        if (value < condition->MinValue || value > condition->MaxValue) continue;
        // A longer list gives its first entries; a shorter one gives no weight to the rest.
        if (condition->AddRate.size() < slots)
            Warn("addrate" + std::to_string(condition->Index),
                 "FishEventGroupCondition row " + std::to_string(condition->Index) + " has " +
                     std::to_string(condition->AddRate.size()) + " AddRate entries for " + std::to_string(slots) +
                     " slots; the rest weigh 0");
        for (std::size_t i = 0; i < slots; ++i) fishEventGroupRate[i] = At(condition->AddRate, i, 0);
        break;
    }

    if (group->FishEventIndex.size() < slots || group->FishEventRate.size() < slots || group->MinTime.size() < slots ||
        group->MaxTime.size() < slots)
        Warn("short", "FishEventGroup row " + std::to_string(groupIndex) + " has fewer entries than the " +
                          std::to_string(slots) + " slots; the missing slots are empty");
    int sum = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        int& weight = fishEventGroupRate[i];
        weight += At(group->FishEventRate, i, 0);
        // A negative AddRate can switch a slot off but not take weight from others: 20 with -30
        // counts as 0, not -10, in the sum.
        if (weight < 0) weight = 0;
        sum += weight;
    }
    const int r = engine::Random::Range(0, sum);
    int running = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        // With weights 10, 30 and 60, a draw of 35 is not below 10 but is below 40, so the second
        // slot wins. If that slot has no event or no time, the walk goes on and the next usable
        // slot takes the draw; if none follows, no event starts.
        running += fishEventGroupRate[i];
        const int eventIndex = At(group->FishEventIndex, i, 0);
        const float maxTime = At(group->MaxTime, i, 0.0f);
        if (r < running && eventIndex >= 1 && maxTime > 0.0f) {
            maxEventTime = engine::Random::Range(At(group->MinTime, i, 0.0f), maxTime);
            SetFishEvent(eventIndex, false);
            return;
        }
    }
}

// ---------------------------------------------------------------- an event starts

void FishEventData::SetFishEvent(int fishEventIndex, bool isNormal) {
    // The caller sets maxEventTime beforehand, since the recovery amount and the time bar depend
    // on it. A row that cannot start puts it back to 0 and leaves the event type as it was.
    const auto row = tb_FishEventList::Manager.GetItemByIndex(fishEventIndex);
    if (!row || !IsKnownType(row->EventType)) {
        Warn("event" + std::to_string(fishEventIndex),
             row ? "FishEventList row " + std::to_string(fishEventIndex) + " has the unknown type " +
                       std::to_string(row->EventType) + "; not started"
                 : "no FishEventList row " + std::to_string(fishEventIndex) + "; not started");
        maxEventTime = 0.0f;
        return;
    }
    eventIndex = fishEventIndex;
    flowEventTime = 0.0f;
    isNormalConditionEvent = isNormal;
    tbFishEvent = row;
    // The type and the shares below have to be in place before the switch: GetFishEventAbility
    // answers 0 while the type is None, and the HpRecovery and Resurrection cases read the shares.
    fishEventType = static_cast<eFishEventType>(row->EventType);

    // The columns are read in pairs up to the shorter one. If a kind appears twice, emplace keeps
    // the first value.
    const std::size_t pairs = std::min(row->AbilityType_Normalized.size(), row->AbilityValue_Normalized.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const FishKind kind = row->AbilityType_Normalized[i];
        if (kind != FishKind::None) dicFishEventAbility.emplace(kind, row->AbilityValue_Normalized[i]);
    }

    RC_InGame_Ui* page = inGame.get();
    RC_Fish* fish = page ? page->fish.get() : nullptr;
    const float tick = Global(GlobalKey::FISH_STATUS_BLEEDING_OR_HPRECOVERY_CHECK_DURING_TIME);
    switch (fishEventType) {
    case eFishEventType::ResetCombo:
        isEnableJumpMotionForFishEventResetCombo = true;
        if (RC_InGameTension* gauge = page ? page->tensionBar.get() : nullptr) gauge->SetComboCount(0);
        break;
    case eFishEventType::HpRecovery: {
        // The fish's recovery spread over the ticks of the event.
        const float ticks = tick > 0.0f ? maxEventTime / tick : 0.0f;
        const float playerDec = page ? page->GetTotalPlayerAbility(QX_Enum::eAbilityType::HpRecoveryDec) : 0.0f;
        const float total = FishAbility(FishKind::HpRecovery) * (1.0f - playerDec);
        // A duration of 10 with a tick of 0.5 makes 20 ticks; an ability of 200 less a player
        // share of 0.25 is 150, so 7.5 per tick. Without a usable tick count the value is 0, which
        // turns the recovery ticks off.
        fishHpRecoveryValue = ticks > 0.0f && std::isfinite(ticks) ? total / ticks : 0.0f;
        flowEventHpRecoveryTime = 0.0f;
        break;
    }
    case eFishEventType::Runaway:
        runawayDamageValue = Global(GlobalKey::FISH_HAVE_HP_DEC_RATE_FOR_FISH_EVENT_RUN_AWAY) * (fish ? fish->nowHp : 0.0f);
        flowEventRunawayTime = 0.0f;
        break;
    case eFishEventType::Resurrection:
        // The hit points handed over are a share of the maximum: 400 with an HpRecovery value of
        // 50 gives 200.
        if (page) page->SetFishResurrection((fish ? fish->maxHp : 0.0f) * GetFishEventAbility(FishKind::HpRecovery));
        break;
    case eFishEventType::Angry:
        // Filled by the first Angry event of the fight; later ones keep these shares and add to
        // the effect through the stack count.
        if (dicFishEventAngryAbility.empty())
            for (std::size_t i = 0; i < pairs; ++i) {
                const FishKind kind = row->AbilityType_Normalized[i];
                if (kind != FishKind::None) dicFishEventAngryAbility.emplace(kind, row->AbilityValue_Normalized[i]);
            }
        break;
    case eFishEventType::Jumping: isEnableJumpMotionForFishEventJumping = true; break;
    default: break;
    }
    // Comes last because the icon, name and time bar are drawn from the type, row and duration set
    // above.
    SetFishEventIcon();
}

void FishEventData::SetFishEventIcon() {
    RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr;
    if (!panel) return;
    if (panel->fishIconObj) panel->fishIconObj->SetActive(false);
    if (engine::Transform* group = panel->fishEventParent.get()) {
        group->gameObject().SetActive(true);
        group->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (panel->iconFishEvent) panel->iconFishEvent->sprite = "fishEvent_" + std::to_string(static_cast<int>(fishEventType));
    // The event's name beside its icon, so that the icon reads as words too.
    if (panel->txtFishStatusInfo && tbFishEvent) panel->txtFishStatusInfo->text = TableExtension::GetName(*tbFishEvent);
    SetFishEventTimeBar(0.0f);
    panel->SetFishEventIconExpand();
}

void FishEventData::SetFishEventTimeBar(float flow) {
    RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr;
    if (!panel || !panel->fishEventTimeBar) return;
    // 3 of 12 seconds fills 0.25 of the bar. A duration of 0 shows an empty bar instead of
    // dividing by zero.
    panel->fishEventTimeBar->SetFillAmount(maxEventTime > 0.0f ? flow / maxEventTime : 0.0f);
}

// ---------------------------------------------------------------- hit-point ticks

void FishEventData::SetHpRecoveryEffect() {
    RC_InGame_Ui* page = inGame.get();
    RC_Fish* fish = page ? page->fish.get() : nullptr;
    if (!fish) return;
    SpawnRecoveryNumber(*page, fishHpRecoveryValue);
    // The amount is handed over through addHp, so it is set before the call; damage takes the same
    // path with a negative amount.
    fish->addHp = fishHpRecoveryValue;
    fish->AddFishHpNew();
}

void FishEventData::SetHpDamageEffect() {
    RC_InGame_Ui* page = inGame.get();
    RC_Fish* fish = page ? page->fish.get() : nullptr;
    if (!fish) return;
    SpawnEventDamageNumber(*page, fish->maxHp, runawayDamageValue);
    // One tick takes at most a set share of the maximum: with 1000 hit points and a limit of 0.05,
    // a damage of 80 becomes 50.
    const float damage = std::min(runawayDamageValue, fish->maxHp * Global(GlobalKey::LIMIT_MAX_FISH_DAMAGE));
    fish->addHp = -damage;
    fish->AddFishHpNew();
}

} // namespace Rivercast
