/*
 * Pairs the numeric kinds of partner items with the texts that name them.
 */
#pragma once
// The kind of a partner item; written in the partner item table by member name or number.
#include <cstdint>

#include "engine/EnumText.h"

// The values run from 31 to 41 without a gap. None of them is zero, so a zero-initialized variable
// matches no member.
enum class PartnerItemType : std::int32_t {
    Clothes = 31,
    AccHead = 32,
    AccFace = 33,
    AccUpperBody = 34,
    AccArm = 35,
    PartnerUnlock = 36,
    Coupling = 37,
    Gift = 38,
    BuffUnlock = 39,
    SkillUnlock = 40,
    Hair = 41,
};
// Each text equals its member's identifier, so adding or renaming a member means changing both
// lists.
RC_ENUM_TEXT(PartnerItemType,
             {PartnerItemType::Clothes, "Clothes"},
             {PartnerItemType::AccHead, "AccHead"},
             {PartnerItemType::AccFace, "AccFace"},
             {PartnerItemType::AccUpperBody, "AccUpperBody"},
             {PartnerItemType::AccArm, "AccArm"},
             {PartnerItemType::PartnerUnlock, "PartnerUnlock"},
             {PartnerItemType::Coupling, "Coupling"},
             {PartnerItemType::Gift, "Gift"},
             {PartnerItemType::BuffUnlock, "BuffUnlock"},
             {PartnerItemType::SkillUnlock, "SkillUnlock"},
             {PartnerItemType::Hair, "Hair"});
