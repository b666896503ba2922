/*
 * Turns skill levels, buff values and material counts into display text, mostly by looking up a
 * localized format and filling it. A skill level gets either ability lines or one damage text,
 * while a buff gets a format for each of its values. Arguments are passed by position, so their
 * order here has to match the placeholders in the localized texts. Nothing is kept between calls.
 */
#include "partners/skills/PartnerSkillTexts.h"

#include <cmath>
#include <vector>

#include "engine/EnumText.h"
#include "framework/NetFormat.h"
#include "framework/QX_Enum.h"
#include "framework/screens/QX_Localization.h"
#include "items/ItemData.h"

namespace PartnerSkillTexts {

namespace {

using Skerry::eTextCategory;

std::string Text(const std::string& key, eTextCategory category = eTextCategory::Partner) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

std::string StatusEffectName(int id) { return Text(sys::Format("StatusEffect_{0}", id), eTextCategory::StatusEffect); }
std::string StatusEffectDesc(int id) {
    return Text(sys::Format("StatusEffectDesc_{0}", id), eTextCategory::StatusEffect);
}

// Lines joined by a line break, none at the end.
std::string Joined(const std::vector<std::string>& lines) {
    // An empty list gives an empty string.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    return text;
}

} // namespace

std::string AbilityLines(std::span<const float> abilities) {
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < abilities.size(); ++i) {
        // A NaN fails this comparison too, so it is skipped along with zero and negative values.
        if (!(abilities[i] > 0.0f)) continue;
        // The position in the array is the ability kind, so the entries must not be packed or
        // shifted.
        const int kind = static_cast<int>(i);
        lines.push_back(ItemData::GetAbilityTypeName(kind) + " +" + ItemData::GetDisplayAbility(kind, abilities[i]));
    }
    return Joined(lines);
}

std::string SkillAbilitiesToString(const PartnerSkillDetailDesc& skill, bool activeSkill) {
    // Without damage, the level's times and status effects are left out of the text.
    if (skill.damage == 0) return AbilityLines(skill.Abilities);
    const bool first = skill.Statuseffect1 > 0;
    const bool second = skill.Statuseffect2 > 0;
    // The second status effect never comes without the first.
    if (second && !first) return std::string();
    // For example, an active skill with both effects and SkillIndex 7 uses the key
    // Partner_ActiveSkill_DoubleStatusEffect_7.
    const std::string kind = !first ? "NoneStatusEffect" : second ? "DoubleStatusEffect" : "SingleStatusEffect";
    const std::string format =
        Text(sys::Format(activeSkill ? "Partner_ActiveSkill_{0}_{1}" : "Partner_AutoSkill_{0}_{1}", kind, skill.SkillIndex));
    const int damage = skill.damage;
    const float min = skill.skillTimeMin;
    const float max = skill.skillTimeMax;
    const int e1 = skill.Statuseffect1;
    const int e2 = skill.Statuseffect2;
    // Active texts take the damage as argument 0. Automatic texts take the two times first, so
    // there the damage is argument 2 and the effects start at 3.
    if (activeSkill) {
        if (!first) return sys::Format(format, damage);
        if (!second) return sys::Format(format, damage, StatusEffectName(e1), StatusEffectDesc(e1));
        return sys::Format(format, damage, StatusEffectName(e1), StatusEffectDesc(e1), StatusEffectName(e2),
                           StatusEffectDesc(e2));
    }
    if (!first) return sys::Format(format, min, max, damage);
    if (!second) return sys::Format(format, min, max, damage, StatusEffectName(e1), StatusEffectDesc(e1));
    return sys::Format(format, min, max, damage, StatusEffectName(e1), StatusEffectDesc(e1), StatusEffectName(e2),
                       StatusEffectDesc(e2));
}

std::string BuffAbilitiesToString(const PartnerSkillBuffDesc& buff, bool activeSkill) {
    using Active = Skerry::QX_Enum::eActiveBuffAbilityType;
    using Auto = Skerry::QX_Enum::eAutoBuffAbilityType;
    std::vector<std::string> lines;
    for (std::size_t n = 1; n < buff.Abilities.size(); ++n) {
        const float v = buff.Abilities[n];
        if (!(v > 0.0f)) continue;
        const int kind = static_cast<int>(n);
        // The enumerator's name becomes part of the text key, so renaming a member of either enum
        // changes which text is looked up.
        const std::string member =
            activeSkill ? engine::EnumName(static_cast<Active>(kind)) : engine::EnumName(static_cast<Auto>(kind));
        const std::string format =
            Text(sys::Format(activeSkill ? "Partner_Skill_ActiveBuff_{0}" : "Partner_AutoSkill_AutoBuff_{0}", member));
        const int addedEffect = activeSkill ? static_cast<int>(Active::statuseffect_add_id)
                                            : static_cast<int>(Auto::statuseffect_add_id);
        // This kind carries an id and not an amount: 0.12 means status effect 12.
        if (kind == addedEffect) {
            // Stored as the id divided by 100; the nearest whole number is the id.
            const int id = static_cast<int>(std::lround(v * 100.0f));
            lines.push_back(sys::Format(format, StatusEffectName(id), StatusEffectDesc(id)));
            continue;
        }
        // The kinds listed here are shown as stored, the others as percentages, so 0.15 is passed
        // on as about 15. The two lists differ because active and automatic buffs number their
        // kinds by separate enums.
        const bool plain = activeSkill ? (kind == 2 || kind == 4) : (kind == 1 || kind == 2 || kind == 4 || kind == 6);
        lines.push_back(sys::Format(format, plain ? v : v * 100.0f));
    }
    return Joined(lines);
}

std::string MaterialCountText(int have, int need) {
    // Holding exactly the need is not short: 5 of 5 gives "5/5" without the colour tag.
    if (have < need) return sys::Format("<color=#ff0000>{0}</color>/{1}", have, need);
    return sys::Format("{0}/{1}", have, need);
}

} // namespace PartnerSkillTexts
