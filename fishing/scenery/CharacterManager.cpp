/*
 * Builds partner models, dresses them and keeps them for reuse. CharacterManager holds one
 * CharacterSystem per partner index: GetCharacter creates or revives it and applies the current
 * costume, ReleaseCharacter hides it without discarding it, and ClearCharacterDict hands the
 * pooled objects back. Within a CharacterSystem, LoadBase must succeed first, because parts and
 * accessories hang on baseObject and are refused without it.
 */
#include "fishing/scenery/CharacterManager.h"

#include <array>
#include <string>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshRenderer.h"
#include "fishing/scenery/ModelSearch.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_App.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

// Matches a part of the name, so extra text around it does no harm. The first match in list order
// wins, and null entries are skipped.
std::shared_ptr<engine::Material> FirstMaterialNamed(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                                     std::string_view part) {
    for (const auto& m : materials)
        if (m && m->name.find(part) != std::string::npos) return m;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- model

engine::GameObject* CharacterSystem::LoadBase(int baseBodyId, int poolCategory) {
    const auto category = static_cast<Category>(poolCategory);
    auto* pools = Skerry::QX_PoolManager::Instance();
    // The old base goes back and both references are dropped before the new one is looked up, so a
    // failed load leaves no base at all, not the former one.
    if (baseObject && pools) pools->DeSpawn(category, &baseObject->transform(), 0.0f);
    baseObject.reset();
    animator.reset();
    const auto row = tb_Parts::Manager.GetItemByIndex(baseBodyId);
    if (!row) {
        engine::Log::Error("CharacterSystem: no Parts row " + std::to_string(baseBodyId) + " for a base model");
        return nullptr;
    }
    engine::Transform* spawned = pools ? pools->SpawnParts(category, row->Name, true) : nullptr;
    if (!spawned) {
        engine::Log::Error("CharacterSystem: no base model " + row->Name);
        return nullptr;
    }
    spawned->SetParent(&transform(), true);
    spawned->gameObject().SetActive(true);
    baseObject = &spawned->gameObject();
    _partsSystem.DeleteAllParts();
    // The search includes inactive children. Rebind then makes the animator pick up the hierarchy
    // as it now stands.
    animator = spawned->gameObject().GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->Rebind();
    return baseObject.get();
}

// The character type has no influence; the base body index alone selects the model.
engine::GameObject* CharacterSystem::CharacterLoad_NPC(Skerry::QX_Enum::eCharacterType, int baseBodyId) {
    return LoadBase(baseBodyId, static_cast<int>(Category::PartnerParts));
}

engine::GameObject* CharacterSystem::ExchangeParts(int partsIndex) {
    if (!baseObject) return nullptr;
    return _partsSystem.Equip(baseObject->transform(), partsIndex);
}

engine::Transform* CharacterSystem::ExchangeAccessories(int accessoriesIndex) {
    if (!baseObject) return nullptr;
    return _accessoriesSystem.Equip(baseObject->transform(), accessoriesIndex);
}

void CharacterSystem::ExchangeBody(int partner, int bodyIndex) {
    // Only a positive index is a parts row. When that gives no body, a node already under the
    // model is searched for by prefix and index, so index 0 looks for the prefix followed by 0.
    engine::GameObject* body = bodyIndex > 0 ? ExchangeParts(bodyIndex) : nullptr;
    if (!body) body = FindActiveByName(transform(), kBodyFallbackPrefix + std::to_string(bodyIndex));
    bodyObject = body;
    if (!body) {
        // A partner without equipped clothes stands in its base model.
        const std::string line = "CharacterSystem: partner " + std::to_string(partner) + " has no body " +
                                 std::to_string(bodyIndex);
        // A positive index that finds nothing is an error; zero or less means no clothes were
        // equipped and only warrants a warning.
        if (bodyIndex > 0) engine::Log::Error(line);
        else engine::Log::Warning(line);
        return;
    }
    // Keeps the tilt around x and clears the other two: angles of (270, 180, 0) become (270, 0,
    // 0).
    const engine::Vector3 angles = body->transform().localEulerAngles();
    body->transform().SetLocalEulerAngles({angles.x, 0.0f, 0.0f});
    // Looks at the body object itself, not its children; without a skinned renderer there, the
    // textures stay as they are.
    if (auto* skin = body->GetComponent<engine::SkinnedMeshRenderer>()) {
        SetTexturePartnerBodySkin(partner, skin->materials);
        SetTexturePartnerBodyDress(bodyIndex, skin->materials);
    }
}

// The skin texture depends on the partner, the dress texture below on the body index. Without a
// material of the matching name, nothing changes.
void CharacterSystem::SetTexturePartnerBodySkin(int partner, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (auto m = FirstMaterialNamed(materials, "NPC_Skin")) m->mainTexture = Skerry::QX_App::GetTexturePartnerBodySkin(partner);
}

void CharacterSystem::SetTexturePartnerBodyDress(int bodyIndex, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (auto m = FirstMaterialNamed(materials, "NPC_Item")) m->mainTexture = Skerry::QX_App::GetTexturePartnerBodyDress(bodyIndex);
}

// ---------------------------------------------------------------- manager

CharacterSystem* CharacterManager::CreateCharacter(int partnerIndex) {
    engine::GameObject* holder = engine::GameObject::Create("Character_" + std::to_string(partnerIndex));
    holder->transform().SetParent(&transform(), false);
    holder->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* system = holder->AddComponent<CharacterSystem>();
    system->partnerIndex = partnerIndex;
    // The partner index also serves as the Parts row of the base body. If that load fails, the
    // holder just made is destroyed, so no empty character is left under the manager.
    if (!system->CharacterLoad_NPC(Skerry::QX_Enum::eCharacterType::None, partnerIndex)) {
        engine::Destroy(holder);
        return nullptr;
    }
    return system;
}

// Dresses the model on every call, so a costume changed since the last call shows. Null means the
// base model could not be loaded; nothing is stored then, and the next call tries again.
CharacterSystem* CharacterManager::GetCharacter(int partnerIndex) {
    auto found = _characterDict.find(partnerIndex);
    if (found == _characterDict.end() || !found->second) {
        CharacterSystem* made = CreateCharacter(partnerIndex);
        if (!made) return nullptr;
        // An entry may exist whose model is gone; insert_or_assign overwrites it, where a plain
        // insert would keep the dead reference.
        found = _characterDict.insert_or_assign(partnerIndex, engine::Ref<CharacterSystem>(made)).first;
    }
    CharacterSystem* model = found->second.get();
    // A model put away by ReleaseCharacter is inactive and has to be shown again.
    model->gameObject().SetActive(true);
    if (const auto partners = GameIoc::PartnerViewModel()) {
        // Clothes are left out here because they are the body, which ExchangeBody handles below.
        static constexpr std::array<PartnerItemType, 1> kNotAccessories{PartnerItemType::Clothes};
        for (int item : partners->GetEquipsCostumeIndex(kNotAccessories, partnerIndex)) model->ExchangeAccessories(item);
        model->ExchangeBody(partnerIndex, partners->GetEquipCostumeIndex(PartnerItemType::Clothes, partnerIndex));
    }
    return model;
}

// Only looks up: it neither creates, shows nor dresses a model, and gives null for an unknown
// partner or one whose model is gone.
CharacterSystem* CharacterManager::GetCharaterAncherTrans(int partnerIndex) const {
    auto found = _characterDict.find(partnerIndex);
    return found == _characterDict.end() ? nullptr : found->second.get();
}

// The model stays in the dictionary with its costume on, so the next GetCharacter reuses it.
// Moving it back under the manager detaches it from the scene object that displayed it.
void CharacterManager::ReleaseCharacter(CharacterSystem* model) {
    if (!model) return;
    Skerry::PlaykitExtension::SetParentLocalReset(model->transform(), &transform());
    model->gameObject().SetActive(false);
}

void CharacterManager::ClearCharacterDict() {
    auto* pools = Skerry::QX_PoolManager::Instance();
    for (auto& [index, model] : _characterDict) {
        if (!model) continue;
        // The base model goes back to its pool bare, as the pool will hand it
        // out again: its body copy goes, its accessories go back to theirs.
        model->DeleteAllParts();
        model->_accessoriesSystem.DeleteAllAccessories();
        // The base is handed back before its holder is destroyed, since a child still under the
        // holder would be destroyed with it.
        if (model->baseObject && pools) pools->DeSpawn(Category::PartnerParts, &model->baseObject->transform(), 0.0f);
        engine::Destroy(&model->gameObject());
    }
    _characterDict.clear();
}

} // namespace Rivercast
