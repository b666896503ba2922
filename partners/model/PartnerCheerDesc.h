#pragma once
// One cheer of a partner, at its current level (0 while locked).
#include "data/tables/tb_PartnerCheer.h"
#include "partners/model/PartnerSkillDesc.h"

#include <memory>
#include <vector>

struct PartnerCheerDesc {
    int PartnerIndex = 0;
    int CheerIndex = 0; // Index of the level-0 row
    int CheerId = 0;
    int CheerLv = 0;
    bool Selected = false;
    bool Unlocked = false;
    std::vector<PartnerMaterialDesc> Materials; // of the next row
    std::shared_ptr<tb_PartnerCheerEx> Item;
    std::shared_ptr<tb_PartnerCheerEx> NextItem; // none at the top level
};
