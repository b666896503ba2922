#pragma once
// The skill records of a partner: the server's levels joined with the skill
// tables, for the skill screens and the fight.
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillAuto.h"
#include "data/tables/tb_PartnerSkillPassive.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// One upgrade material: a partner item row for kinds 31 to 41, else an
// item row.
struct PartnerMaterialDesc {
    int NeedAmount = 0;
    std::shared_ptr<tb_PartnerItemEx> PartnerItem;
    std::shared_ptr<tb_ItemEx> Item;
    int ItemIndex = 0;
    int ItemType = 0;
};

struct PartnerPassiveSkillDesc {
    int SkillIndex = 0; // of the current row, else of the level-1 row
    int SkillId = 0;
    int Level = 0; // 0: locked
    bool Unlocked = false;
    std::shared_ptr<tb_PartnerSkillPassiveEx> Item;     // current row
    std::shared_ptr<tb_PartnerSkillPassiveEx> NextItem; // none at the top level
    std::vector<PartnerMaterialDesc> Materials;         // of the next row
};

// An active or automatic skill row flattened; all zero without a row.
struct PartnerSkillDetailDesc {
    int SkillIndex = 0;
    int SkillId = 0;
    int SkillLevel = 0;
    int PartnerLevel = 0; // automatic skills: the partner level needed
    std::array<float, 33> Abilities{};
    int CostType = 0;
    int CostAmount = 0;
    int Statuseffect1 = 0;
    int Statuseffect2 = 0;
    int damage = 0;
    float skillTimeMin = 0;
    float skillTimeMax = 0;

    static PartnerSkillDetailDesc From(const tb_PartnerSkillActiveEx& row);
    static PartnerSkillDetailDesc From(const tb_PartnerSkillAutoEx& row);
};

struct PartnerSkillBuffDesc {
    bool Unlocked = false;
    int ConditionLevel = 0; // the skill level from which it can be unlocked
    int SkillId = 0;
    float TimeMin = 0; // automatic buffs only
    float TimeMax = 0;
    std::vector<float> Abilities;
};

struct PartnerCommonSkillDesc {
    int SkillIndex = 0;
    int SkillId = 0;
    int Level = 0;
    bool Unlocked = false; // active: always; automatic: the player has a record
    PartnerSkillDetailDesc Item;
    std::optional<PartnerSkillDetailDesc> NextItem;
    std::vector<PartnerSkillBuffDesc> Buffs;
    std::vector<PartnerMaterialDesc> Materials;
};

// The skill set of one partner; the same object stays in place across
// updates.
struct PartnerSkillDesc {
    int PartnerIndex = 0;
    std::vector<PartnerPassiveSkillDesc> Passive;
    PartnerCommonSkillDesc Active;
    PartnerCommonSkillDesc Auto;
};
