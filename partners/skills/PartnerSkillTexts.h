#pragma once
// The texts the partner skill screens write a skill level's effect with,
// shared by the skill detail, the passive skill and the cheer popups: the
// ability lines, the skill's effect (its damage, times and status effects by
// a text of its level row) and a buff's effect, and a material's held count
// against its need.
#include <span>
#include <string>

#include "partners/model/PartnerSkillDesc.h"

namespace PartnerSkillTexts {

// One line per ability above 0 from index 1 on (index 0 is never shown):
// the ability's name, " +", its displayed value; a line break between lines,
// none at the end.
std::string AbilityLines(std::span<const float> abilities);

// A level without damage: its ability lines. With damage: the text of its
// level row (active or automatic, by which status effects it adds) filled
// with the damage, times and status effect names and descriptions; a row
// with only the second status effect has no text.
std::string SkillAbilitiesToString(const PartnerSkillDetailDesc& skillDetail, bool activeSkill);

// One line per buff value above 0, each kind by its own text; percentage
// kinds are stored divided by 100 and shown times 100, and the added status
// effect is its id divided by 100, shown by its name and description.
std::string BuffAbilitiesToString(const PartnerSkillBuffDesc& buff, bool activeSkill);

// "have/need", the held count in red while it is short of the need.
std::string MaterialCountText(int have, int need);

} // namespace PartnerSkillTexts
