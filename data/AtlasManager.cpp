/*
 * Resolves an atlas by comparing the enum member's text with the keys of the scene's list. The
 * partner-skill lookups only choose a kind and hand it to GetAtlas, so its null result reaches
 * their callers too.
 */
#include "data/AtlasManager.h"

std::shared_ptr<const SpriteAtlas> AtlasManager::GetAtlas(AtlasType type) const {
    const std::string key = engine::EnumName(type);
    // With duplicate keys the first entry wins, even when its atlas is null.
    for (const auto& entry : AtlasList)
        if (entry.Key == key) return entry.Atlas;
    return nullptr;
}

std::shared_ptr<const SpriteAtlas> AtlasManager::GetPartnerSkillAtlas(Skerry::QX_Enum::ePartnerSkillType skillType) const {
    using Skill = Skerry::QX_Enum::ePartnerSkillType;
    if (skillType == Skill::ActiveSkill) return GetAtlas(AtlasType::PartnerActiveSkill);
    if (skillType == Skill::AutoSkill) return GetAtlas(AtlasType::PartnerAutoSkill);
    return GetAtlas(AtlasType::PartnerPassiveSkill);
}

std::shared_ptr<const SpriteAtlas> AtlasManager::GetPartnerSkillBuffAtlas(Skerry::QX_Enum::ePartnerSkillType skillType) const {
    return GetAtlas(skillType == Skerry::QX_Enum::ePartnerSkillType::ActiveSkill ? AtlasType::PartnerActiveSkillBuff
                                                                                 : AtlasType::PartnerAutoSkillBuff);
}
