/*
 * Puts status effects on the hooked fish, deals their damage and runs them out. Each kind owns one
 * slot, at its enum value, across parallel arrays, and a positive row index in statusList marks it
 * as running. SetReserveFishStatus turns dead fish away and passes on to SetFishStatus, which
 * rolls the chance, fills the slot and then applies the statuses that the skill's buffs add.
 * UpdateFishStatus advances the timers each frame and ends a status through InitFishStatus.
 */
#include "fishing/FishStatusData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "data/tables/tb_StatusEffectDef.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "fishing/FishData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_EffectRisingNumber.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

using Skerry::QX_Enum;
using Ability = QX_Enum::eAbilityType;
using FishKind = QX_Enum::eFishAbilityType;
using GlobalKey = QX_Enum::eGlobal;

// Guards every use of a kind as an array index, including kinds cast straight from a table value;
// None and MAX are both outside.
bool IsKind(eFishStatusType kind) { return kind > eFishStatusType::None && kind < eFishStatusType::MAX; }

// The abilities that move a kind's chance and duration: the player's resistance, the fish's reduction.
struct KindAbilities {
    Ability playerRate, playerTime;
    FishKind fishRate, fishTime;
};

KindAbilities AbilitiesOf(eFishStatusType kind) {
    switch (kind) {
    case eFishStatusType::Stun:
        return {Ability::StunRateDecResit, Ability::StunTimeDecResit, FishKind::StunRateDec, FishKind::StunTimeDec};
    case eFishStatusType::Slow:
        return {Ability::SlowRateDecResit, Ability::SlowTimeDecResit, FishKind::SlowRateDec, FishKind::SlowTimeDec};
    case eFishStatusType::Weak:
        return {Ability::WeakRateDecResit, Ability::WeakTimeDecResit, FishKind::WeakRateDec, FishKind::WeakTimeDec};
    // Bleeding lands here; the caller has already ruled out kinds outside the range.
    default:
        return {Ability::BleedingRateDecResit, Ability::BleedingTimeDecResit, FishKind::BleedingRateDec,
                FishKind::BleedingTimeDec};
    }
}

float FishAbility(FishKind kind) {
    const auto& data = Skerry::QX_DataManager::Instance().fishData;
    // Without fish data the fish reduces nothing.
    return data ? data->GetTotalFishAbility(kind) : 0.0f;
}

float Global(GlobalKey key) { return Skerry::QX_App::Instance()->GetGlobal(key); }

// One template serves both the active and the auto buff tables, whose rows share these three field
// names. Sums add up over all the buffs of a skill.
template <class BuffRow>
void AddBuff(const std::shared_ptr<BuffRow>& row, int skillId, FishStatusData::BuffSums& sums) {
    if (!row) {
        engine::Log::Warning("[FishStatusData] no buff row of skill " + std::to_string(skillId) + "; it adds nothing");
        return;
    }
    sums.damageInc += row->StatuseffectDamageInc;
    sums.ratioInc += row->StatuseffectDamageRatioInc;
    sums.timeInc += row->StatuseffectDamageTimeInc;
}

// Returns 0 when the buff has no row, which the caller takes as no added status.
int AddId(eFishStatusBuffType buffType, int skillId) {
    if (buffType == eFishStatusBuffType::Partner_Skill_Active) {
        const auto row = tb_PartnerSkillActiveBuff::Manager.GetItemBySkillId(skillId);
        return row ? row->StatuseffectAddId : 0;
    }
    const auto row = tb_PartnerSkillAutoBuff::Manager.GetItemBySkillId(skillId);
    return row ? row->StatuseffectAddId : 0;
}

} // namespace

void FishStatusData::Init(RC_InGame_Ui& page) {
    if (!inGame) inGame = &page;
}

void FishStatusData::InitFishStatus() {
    for (int k = 1; k < static_cast<int>(eFishStatusType::MAX); ++k) InitFishStatus(static_cast<eFishStatusType>(k));
}

// The one place that sets the elapsed time back to 0. A status applied again while running does
// not pass through here.
void FishStatusData::InitFishStatus(eFishStatusType kind) {
    if (!IsKind(kind)) return;
    const auto slot = static_cast<std::size_t>(kind);
    statusDamage[slot] = 0;
    flowStatusTime[slot] = 0.0f;
    maxStatusTime[slot] = 0.0f;
    checkStatusTime[slot] = 0.0f;
    if (RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr)
        panel->SetStatusInfo(static_cast<int>(kind), false, 0.0f);
    statusList[slot] = 0;
}

bool FishStatusData::IsPlayFishStatusType(eFishStatusType kind) const {
    // The range check must come first, since the kind indexes the array.
    return IsKind(kind) && statusList[static_cast<std::size_t>(kind)] > 0;
}

bool FishStatusData::IsFishDie() const {
    const RC_Fish* fish = inGame ? inGame->fish.get() : nullptr;
    // With no page or no fish the answer is false, so callers that need the fish still check for
    // it themselves.
    return fish && fish->IsDie();
}

const PartnerCommonSkillDesc* FishStatusData::Skill(eFishStatusBuffType buffType) const {
    // None means a status without a skill behind it: no buff sums and no further added statuses.
    if (buffType == eFishStatusBuffType::None) return nullptr;
    // The skill set the fight took at its start; the partner model's while it has none.
    std::shared_ptr<PartnerSkillDesc> skills = inGame ? inGame->partnerSkillDesc : nullptr;
    if (!skills)
        if (auto partners = GameIoc::PartnerViewModel()) skills = partners->GetPartnerSkill();
    if (!skills) return nullptr;
    return buffType == eFishStatusBuffType::Partner_Skill_Active ? &skills->Active : &skills->Auto;
}

FishStatusData::BuffSums FishStatusData::SumBuffs(const PartnerCommonSkillDesc* skill, eFishStatusBuffType buffType) {
    BuffSums sums;
    if (!skill || buffType == eFishStatusBuffType::None) return sums;
    for (const PartnerSkillBuffDesc& buff : skill->Buffs) {
        // Locked buffs count for nothing, here and in SetFishStatusFromBuff.
        if (!buff.Unlocked) continue;
        if (buffType == eFishStatusBuffType::Partner_Skill_Active)
            AddBuff(tb_PartnerSkillActiveBuff::Manager.GetItemBySkillId(buff.SkillId), buff.SkillId, sums);
        else
            AddBuff(tb_PartnerSkillAutoBuff::Manager.GetItemBySkillId(buff.SkillId), buff.SkillId, sums);
    }
    return sums;
}

// Raises damage by a percentage and clamps to the int range: 50 with 25 percent is 50 + 12 = 62,
// the half being dropped.
int FishStatusData::StatusDamage(int damage, int damageInc) {
    // Integer division truncates toward zero; the product is taken wide so
    // that large table values cannot overflow it.
    const std::int64_t raise = static_cast<std::int64_t>(damage) * damageInc / 100;
    const std::int64_t total = static_cast<std::int64_t>(damage) + raise;
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---------------------------------------------------------------- applying a status

void FishStatusData::SetReserveFishStatus(int statusIndex, eFishStatusBuffType buffType) {
    // SetFishStatus has no such check of its own. It also drops added statuses when the first
    // one's damage has just killed the fish.
    if (IsFishDie()) return;
    SetFishStatus(statusIndex, buffType);
}

void FishStatusData::SetFishStatus(int statusIndex, eFishStatusBuffType buffType) {
    const auto row = tb_StatusEffectDef::Manager.GetItemByIndex(statusIndex);
    if (!row) {
        engine::Log::Warning("[FishStatusData] no StatusEffectDef row " + std::to_string(statusIndex) + "; not applied");
        return;
    }
    // The kind comes from table data, so it is checked before it picks a slot.
    const auto kind = static_cast<eFishStatusType>(row->StatusEffectType);
    if (!IsKind(kind)) {
        engine::Log::Warning("[FishStatusData] StatusEffectDef row " + std::to_string(statusIndex) +
                             " has the unknown kind " + std::to_string(row->StatusEffectType) + "; not applied");
        return;
    }
    const BuffSums sums = SumBuffs(Skill(buffType), buffType);
    const KindAbilities abilities = AbilitiesOf(kind);
    const RC_InGame_Ui* page = inGame.get();
    const float playerRate = page ? page->GetTotalPlayerAbility(abilities.playerRate) : 0.0f;
    const float playerTime = page ? page->GetTotalPlayerAbility(abilities.playerTime) : 0.0f;

    const int damage = StatusDamage(row->Damage, sums.damageInc);
    const float ratio = static_cast<float>(row->Ratio);
    // The buffs scale the row's ratio first, then the player's value raises and the fish's lowers
    // the result. Ratio 40 with 50 percent more is 60; with 0.1 for the player and 0.2 for the
    // fish it becomes 60 x 0.9 = 54.
    const float chance =
        (ratio + ratio * static_cast<float>(sums.ratioInc) / 100.0f) * (1.0f + playerRate - FishAbility(abilities.fishRate));
    // A chance of 0 or less never lands, as the roll starts at 0.
    if (engine::Random::Range(0.0f, 100.0f) >= chance) return; // a running status of this kind goes on unchanged

    // Taken: the row, damage and duration are this one's; the elapsed time stays.
    const auto slot = static_cast<std::size_t>(kind);
    statusList[slot] = statusIndex;
    statusDamage[slot] = damage;
    // Buff seconds are added before the scaling: (5 + 1) x (1 + 0 - 0.5) = 3 s. Because the
    // elapsed time stays, a status that has already run 2 s has 1 s left of these 3.
    maxStatusTime[slot] = (row->Time + sums.timeInc) * (1.0f + playerTime - FishAbility(abilities.fishTime));
    // Bleeding deals its damage in ticks from UpdateFishStatus; the other kinds deal theirs once,
    // here. The slot must be filled by now, because the damage is read from it.
    if (kind != eFishStatusType::Bleeding) SetStatusDamageEffect(kind);
    // Asked again because the damage above may have killed the fish and cleared the slot; the
    // panel must not show a status that has ended.
    if (RC_InGame_FishInfo* panel = inGame ? inGame->fishInfo.get() : nullptr)
        if (IsPlayFishStatusType(kind)) panel->SetStatusInfo(static_cast<int>(kind), true, 0.0f);
    SetFishStatusFromBuff(buffType);
}

void FishStatusData::SetFishStatusFromBuff(eFishStatusBuffType buffType) {
    const PartnerCommonSkillDesc* skill = Skill(buffType);
    if (!skill) return;
    for (const PartnerSkillBuffDesc& buff : skill->Buffs) {
        if (!buff.Unlocked) continue;
        // Passing None stops the chain after one step: an added status finds no skill, so it adds
        // no others.
        if (const int addId = AddId(buffType, buff.SkillId); addId > 0)
            SetReserveFishStatus(addId, eFishStatusBuffType::None);
    }
}

void FishStatusData::SetStatusDamageEffect(eFishStatusType kind) {
    if (!IsKind(kind) || IsFishDie()) return;
    RC_InGame_Ui* page = inGame.get();
    RC_Fish* fish = page ? page->fish.get() : nullptr;
    if (!fish) return;
    const float shown = static_cast<float>(statusDamage[static_cast<std::size_t>(kind)]);
    SpawnStatusDamageNumber(*page, fish->maxHp, shown);
    // The number gets the full damage while the loss is capped at a share of maximum hit points.
    // With maxHp 1000 and a limit of 0.1, damage 250 takes 100. addHp is set before AddFishHpNew
    // is called.
    fish->addHp = -std::min(shown, fish->maxHp * Global(GlobalKey::LIMIT_MAX_FISH_DAMAGE));
    fish->AddFishHpNew();
}

// ---------------------------------------------------------------- per frame

void FishStatusData::UpdateFishStatus() { UpdateFishStatus(engine::Time::deltaTime()); }

// For bleeding the tick comes before the end check, so a tick due in the status's last frame still
// lands.
void FishStatusData::UpdateFishStatus(float dt) {
    for (int k = 1; k < static_cast<int>(eFishStatusType::MAX); ++k) {
        const auto kind = static_cast<eFishStatusType>(k);
        const auto slot = static_cast<std::size_t>(k);
        if (statusList[slot] <= 0) continue;
        if (kind == eFishStatusType::Bleeding) {
            checkStatusTime[slot] += dt;
            if (checkStatusTime[slot] >= Global(GlobalKey::FISH_STATUS_BLEEDING_OR_HPRECOVERY_CHECK_DURING_TIME)) {
                // Time beyond the interval is dropped, so the next tick waits a full interval from
                // this frame.
                checkStatusTime[slot] = 0.0f;
                SetStatusDamageEffect(kind);
                if (statusList[slot] <= 0) continue; // the tick killed the fish, which ends its statuses
            }
        }
        flowStatusTime[slot] += dt;
        // A duration of 0 or less ends at the first update after the status was applied.
        if (flowStatusTime[slot] >= maxStatusTime[slot]) InitFishStatus(kind);
    }
}

} // namespace Rivercast
