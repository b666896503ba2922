/*
 * Dresses a model with pooled accessories and remembers in _partsDict what is worn, one entry per
 * item type. Equip resolves the item row, then the bone, then the pooled object, and only when all
 * three exist does it hang the new accessory and return the old one to the pool. An entry may be
 * present but empty, so read the dictionary through Find, which treats such an entry as nothing
 * worn.
 */
#include "fishing/scenery/AccessoriesSystem.h"

#include <string>

#include "data/TableData.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/SpringBone.h"
#include "fishing/scenery/ModelSearch.h"
#include "framework/QX_Enum.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using Bone = Skerry::QX_Enum::eAccessoriesBone;
} // namespace

engine::Transform* AccessoriesSystem::Equip(engine::Transform& parent, int accessoriesIndex) {
    const auto row = tb_PartnerItem::Manager.GetItemByIndex(accessoriesIndex);
    if (!row) {
        engine::Log::Error("AccessoriesSystem: no PartnerItem row " + std::to_string(accessoriesIndex));
        return nullptr;
    }
    const PartnerItemType key = row->ItemType;
    // The same item asked for again costs no pool traffic, so callers can repeat a whole outfit.
    if (const PartsDesc* held = Find(key); held && held->Record && held->Record->Index == accessoriesIndex)
        return held->Instance.get();

    // The row's part number is read as a bone enum value, and that value's name is the name of the
    // node searched for under the model.
    const auto boneValue = static_cast<Bone>(static_cast<int>(row->ItemPartsType));
    const std::string boneName(engine::EnumName(boneValue));
    engine::GameObject* bone = boneName.empty() ? nullptr : FindActiveByName(parent, boneName);
    if (!bone) {
        engine::Log::Error("AccessoriesSystem: the skeleton has no bone " + boneName + " for the partner item " +
                           std::to_string(accessoriesIndex));
        return nullptr;
    }
    auto* pools = Skerry::QX_PoolManager::Instance();
    engine::Transform* accessory =
        pools ? pools->SpawnAccessories(Category::PartnerAccessories, kNameFormat + std::to_string(accessoriesIndex), false)
              : nullptr;
    // Up to here nothing worn has been touched, so a failed Equip leaves the previous accessory of
    // this type in place.
    if (!accessory) return nullptr; // the pool logged the missing template
    if (boneValue == Bone::DM_Hair_Root) {
        accessory->SetParent(&bone->transform(), false);
        accessory->SetLocalPosition({0.0f, 0.0f, 0.0f});
        accessory->SetLocalRotation(engine::Quaternion::identity());
        accessory->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        // The placement it comes out of the pool with is its offset from the bone.
        const engine::Vector3 offset = accessory->position();
        // Position and angles are both read before SetParent and written back after it; once under
        // the bone, position() would include the bone's own placement.
        const engine::Vector3 angles = accessory->localEulerAngles();
        accessory->SetParent(&bone->transform(), false);
        accessory->SetLocalScale({1.0f, 1.0f, 1.0f});
        accessory->SetLocalPosition(offset);
        accessory->SetLocalEulerAngles(angles);
    }
    SetSpringBone(parent, *accessory);
    // The old accessory goes only now that its replacement is ready. This must precede the store
    // below, or the new accessory would be the one sent back.
    DeleteAccessories(key);
    _partsDict[key] = PartsDesc{row, accessory};
    return accessory;
}

void AccessoriesSystem::Equip(engine::Transform& parent, const std::vector<int>& accessoriesIndexes) {
    for (int index : accessoriesIndexes) Equip(parent, index);
}

void AccessoriesSystem::SetSpringBone(engine::Transform& model, engine::Transform& accessory) {
    const auto bones = accessory.gameObject().GetComponentsInChildren<engine::SpringBone>(true);
    if (bones.empty()) return;
    auto* manager = model.gameObject().GetComponentInChildren<engine::SpringManager>(true);
    if (!manager) return;
    // The list is replaced, not extended. An accessory without spring bones returned earlier and
    // leaves the list as it was.
    manager->springBones.clear();
    for (engine::SpringBone* bone : bones) manager->springBones.emplace_back(bone);
}

void AccessoriesSystem::DeleteAccessories(PartnerItemType type) {
    auto it = _partsDict.find(type);
    if (it == _partsDict.end()) return;
    if (engine::Transform* old = it->second.Instance.get())
        if (auto* pools = Skerry::QX_PoolManager::Instance()) pools->DeSpawn(Category::PartnerAccessories, old, 0.0f);
    // Emptied instead of erased: DeleteAllAccessories calls this while iterating over the same
    // map, and an erase would invalidate its loop.
    it->second = PartsDesc{};
}

void AccessoriesSystem::DeleteAllAccessories() {
    for (auto& [type, held] : _partsDict) DeleteAccessories(type);
    _partsDict.clear();
}

// Does nothing when the type is not worn or its object has no skinned renderer with a material.
void AccessoriesSystem::SetTexture(PartnerItemType type, std::shared_ptr<const engine::Texture2D> texture) {
    const PartsDesc* held = Find(type);
    engine::Transform* instance = held ? held->Instance.get() : nullptr;
    auto* skin = instance ? instance->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    if (skin && skin->material()) skin->material()->mainTexture = std::move(texture);
}

const AccessoriesSystem::PartsDesc* AccessoriesSystem::Find(PartnerItemType type) const {
    auto it = _partsDict.find(type);
    if (it == _partsDict.end() || (!it->second.Record && !it->second.Instance)) return nullptr;
    return &it->second;
}

} // namespace Rivercast
