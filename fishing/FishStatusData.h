#pragma once
// The status effects on the hooked fish (bleeding, stun, slow, weak), one
// slot per kind, put on it by the partner's active and automatic skills.
// One record for the process, in the data manager.
//
// A status takes hold on a roll against its row's chance (raised by the
// skill's unlocked buffs, moved by the player's resistance and the fish's
// reduction); it deals its damage once (stun, slow, weak) or in ticks
// (bleeding), shows its icon on the fish panel, chains the statuses the
// buffs add, and ends when its time is up. A roll that fails changes
// nothing: a running status of that kind goes on as it was.
#include <array>
#include <memory>
#include <string>

#include "engine/EnumText.h"
#include "engine/Ref.h"

struct PartnerCommonSkillDesc;

namespace Rivercast {

class RC_InGame_Ui;

enum class eFishStatusType : int { None = 0, Bleeding = 1, Stun = 2, Slow = 3, Weak = 4, MAX = 5 };
// Where a status comes from.
enum class eFishStatusBuffType : int { None = 0, Partner_Skill_Active = 1, Partner_Skill_Auto = 2 };

class FishStatusData {
public:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(eFishStatusType::MAX);

    // The buffs' additions to a status of a skill (unlocked buffs only).
    struct BuffSums {
        int damageInc = 0;   // percent of the damage
        int ratioInc = 0;    // percent of the chance
        float timeInc = 0.0f; // seconds
    };

    engine::Ref<RC_InGame_Ui> inGame;
    // Per kind (slot 0 unused): the running status's effect row index, 0 = none.
    std::array<int, kSlots> statusList{};
    std::array<int, kSlots> statusDamage{};
    std::array<float, kSlots> checkStatusTime{};
    std::array<float, kSlots> flowStatusTime{};
    std::array<float, kSlots> maxStatusTime{};

    // Binds the fight controller. A page bound before keeps its place while
    // it lives; a new scene's page takes over once the old one is gone.
    void Init(RC_InGame_Ui& page);
    void InitFishStatus();
    void InitFishStatus(eFishStatusType kind);
    // False for None, MAX and anything outside the kinds.
    bool IsPlayFishStatusType(eFishStatusType kind) const;

    // The entry point: a StatusEffectDef row on the living fish.
    void SetReserveFishStatus(int statusIndex, eFishStatusBuffType buffType);
    void SetFishStatus(int statusIndex, eFishStatusBuffType buffType);
    void SetStatusDamageEffect(eFishStatusType kind);
    void SetFishStatusFromBuff(eFishStatusBuffType buffType);
    // One frame of the fight (frame time from the engine clock).
    void UpdateFishStatus();
    void UpdateFishStatus(float dt);

    // The sums over a skill's unlocked buffs (a buff without a row is
    // logged and adds nothing); zero for None.
    static BuffSums SumBuffs(const PartnerCommonSkillDesc* skill, eFishStatusBuffType buffType);
    // The status damage: Damage raised by damageInc percent, the raise truncated toward zero.
    static int StatusDamage(int damage, int damageInc);

private:
    const PartnerCommonSkillDesc* Skill(eFishStatusBuffType buffType) const;
    bool IsFishDie() const;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFishStatusType, {Rivercast::eFishStatusType::None, "None"}, {Rivercast::eFishStatusType::Bleeding, "Bleeding"},
    {Rivercast::eFishStatusType::Stun, "Stun"}, {Rivercast::eFishStatusType::Slow, "Slow"}, {Rivercast::eFishStatusType::Weak, "Weak"},
    {Rivercast::eFishStatusType::MAX, "MAX"});
RC_ENUM_TEXT(Rivercast::eFishStatusBuffType, {Rivercast::eFishStatusBuffType::None, "None"},
    {Rivercast::eFishStatusBuffType::Partner_Skill_Active, "Partner_Skill_Active"},
    {Rivercast::eFishStatusBuffType::Partner_Skill_Auto, "Partner_Skill_Auto"});
