#pragma once
// The scene's sprite atlases by kind. The list is filled with the scene; a
// lookup takes the first entry whose key is the member name of the kind.
#include <memory>
#include <string>
#include <vector>

#include "data/SpriteAtlas.h"
#include "framework/QX_Enum.h"
#include "framework/SingletonSceneBehaviour.h"

class AtlasManager : public SingletonSceneBehaviour<AtlasManager> {
public:
    enum class AtlasType : std::int32_t {
        Item = 0,
        CoinShop = 1,
        Shop = 2,
        PartnerItem = 3,
        PartnerPassiveSkill = 4,
        PartnerActiveSkill = 5,
        PartnerActiveSkillBuff = 6,
        PartnerAutoSkill = 7,
        PartnerAutoSkillBuff = 8,
        PartnerBuff = 9,
    };

    struct AtlasObject {
        std::string Key; // the member name of an AtlasType
        std::shared_ptr<const SpriteAtlas> Atlas;
    };
    std::vector<AtlasObject> AtlasList;

    static AtlasManager* Instance() { return SingletonSceneBehaviour<AtlasManager>::Instance(); }

    // The atlas of the first entry of that kind; none when the scene lacks
    // it, so that no sprite is shown rather than the screen failing.
    std::shared_ptr<const SpriteAtlas> GetAtlas(AtlasType type) const;
    // ActiveSkill: active skills; AutoSkill: automatic skills; else passive.
    std::shared_ptr<const SpriteAtlas> GetPartnerSkillAtlas(Skerry::QX_Enum::ePartnerSkillType skillType) const;
    // ActiveSkill: active-skill buffs; else automatic-skill buffs.
    std::shared_ptr<const SpriteAtlas> GetPartnerSkillBuffAtlas(Skerry::QX_Enum::ePartnerSkillType skillType) const;
};

RC_ENUM_TEXT(AtlasManager::AtlasType, {AtlasManager::AtlasType::Item, "Item"},
             {AtlasManager::AtlasType::CoinShop, "CoinShop"}, {AtlasManager::AtlasType::Shop, "Shop"},
             {AtlasManager::AtlasType::PartnerItem, "PartnerItem"},
             {AtlasManager::AtlasType::PartnerPassiveSkill, "PartnerPassiveSkill"},
             {AtlasManager::AtlasType::PartnerActiveSkill, "PartnerActiveSkill"},
             {AtlasManager::AtlasType::PartnerActiveSkillBuff, "PartnerActiveSkillBuff"},
             {AtlasManager::AtlasType::PartnerAutoSkill, "PartnerAutoSkill"},
             {AtlasManager::AtlasType::PartnerAutoSkillBuff, "PartnerAutoSkillBuff"},
             {AtlasManager::AtlasType::PartnerBuff, "PartnerBuff"});
