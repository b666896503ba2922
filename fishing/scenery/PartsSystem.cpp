/*
 * Dresses a model by copying skinned meshes from pooled templates onto its own skeleton. Equip
 * turns a Parts index into a row, a slot and a pool, spawns the template, copies its meshes with
 * their bones looked up by name, gives the template back and records the result in the slot. The
 * texture and material methods then work on that record through Find, so they affect this model's
 * copies and not the template.
 */
#include "fishing/scenery/PartsSystem.h"

#include <string>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/MeshRenderer.h"
#include "fishing/scenery/ModelSearch.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

// An inactive object ends the search of its whole branch. As this includes the start, a model that
// is itself inactive yields no bones at all, so it has to be active before parts are put on.
engine::GameObject* FindActive(engine::Transform& at, std::string_view name) {
    engine::GameObject& go = at.gameObject();
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    for (engine::Transform* child : at.children())
        if (engine::GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

// Null entries in the material list are passed over. The match is on any part of the name, so the
// order of the materials decides when several fit.
std::shared_ptr<engine::Material> FirstMaterialNamed(const engine::Renderer& renderer, std::string_view part) {
    for (const auto& m : renderer.materials)
        if (m && m->name.find(part) != std::string::npos) return m;
    return nullptr;
}
} // namespace

engine::GameObject* FindActiveByName(engine::Transform& root, std::string_view name) { return FindActive(root, name); }

engine::GameObject* PartsSystem::Equip(engine::Transform& parent, int partsIndex) {
    const auto row = tb_Parts::Manager.GetItemByIndex(partsIndex);
    if (!row) {
        engine::Log::Error("PartsSystem: no Parts row " + std::to_string(partsIndex));
        return nullptr;
    }
    const auto slot = static_cast<ePartsType>(row->Type);
    // Asking again for the part already worn costs no spawn and keeps the textures set on it. The
    // record is compared as well as the slot, because a deleted part leaves an entry with no
    // record.
    if (const PartsDesc* held = Find(slot); held && held->Record && held->Record->Index == partsIndex)
        return held->Instance.get();

    auto* pools = Skerry::QX_PoolManager::Instance();
    const Category category =
        row->Name.find(kPartnerMark) != std::string::npos ? Category::PartnerParts : Category::PlayerParts;
    engine::Transform* spawned = pools ? pools->SpawnParts(category, row->Name, true) : nullptr;
    // Leaving here, as with a missing row above, happens before the slot is touched, so the model
    // goes on wearing its former part.
    if (!spawned) {
        engine::Log::Error("PartsSystem: no part template " + row->Name + " for Parts row " + std::to_string(partsIndex));
        return nullptr;
    }
    engine::GameObject* last = nullptr;
    for (engine::SkinnedMeshRenderer* source : spawned->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        engine::GameObject* copy = engine::GameObject::Create(source->gameObject().name());
        copy->transform().SetParent(&parent, false);
        copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetLayer(source->gameObject().layer());
        auto* skin = copy->AddComponent<engine::SkinnedMeshRenderer>();
        skin->sharedMesh = source->sharedMesh;
        // The mesh is shared but each material is cloned, so texturing or tinting one figure does
        // not colour the pooled template or other figures. A null material keeps its place, which
        // holds the indices in step with the source.
        for (const auto& m : source->materials) skin->materials.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
        skin->bones.reserve(source->bones.size());
        for (const auto& bone : source->bones) {
            engine::GameObject* found = bone ? FindActive(parent, bone->gameObject().name()) : nullptr;
            if (bone && !found)
                engine::Log::Error("PartsSystem: the skeleton has no bone " + bone->gameObject().name() + " for " +
                                   row->Name);
            // A bone that was not found is still added, as an empty entry. Skipping it would shift
            // the later bones, and the mesh would follow the wrong ones.
            skin->bones.emplace_back(found ? &found->transform() : nullptr);
        }
        if (const auto& root = source->rootBone)
            if (engine::GameObject* found = FindActive(parent, root->gameObject().name())) skin->rootBone = &found->transform();
        last = copy;
    }
    // Given back only now, since the loop above reads meshes, materials and bones from the spawned
    // object. `pools` cannot be null here: without it nothing would have been spawned.
    pools->DeSpawn(category, spawned, 0.0f);
    // The old part goes before the new one is recorded. The other way round, DeleteParts would
    // destroy the copy just made and empty its record.
    DeleteParts(slot);
    _partsDict[slot] = PartsDesc{row, last};
    return last;
}

void PartsSystem::Equip(engine::Transform& parent, const std::vector<int>& partsIndexes) {
    for (int index : partsIndexes) Equip(parent, index);
}

void PartsSystem::DeleteParts(ePartsType slot) {
    auto it = _partsDict.find(slot);
    if (it == _partsDict.end()) return;
    if (it->second.Instance) engine::Destroy(it->second.Instance.get());
    // The key stays in the map with an empty description, which Find reports as an empty slot.
    it->second = PartsDesc{};
}

void PartsSystem::DeleteAllParts() {
    for (auto& [slot, part] : _partsDict)
        if (part.Instance) engine::Destroy(part.Instance.get());
    _partsDict.clear();
}

const PartsSystem::PartsDesc* PartsSystem::Find(ePartsType slot) const {
    auto it = _partsDict.find(slot);
    // Either half is enough to count as filled: a part whose template had no skinned mesh has a
    // record but no instance. Callers must therefore still check Instance.
    if (it == _partsDict.end() || (!it->second.Record && !it->second.Instance)) return nullptr;
    return &it->second;
}

void PartsSystem::SetTexture(ePartsType slot, std::shared_ptr<const engine::Texture2D> texture) {
    const PartsDesc* part = Find(slot);
    engine::GameObject* instance = part ? part->Instance.get() : nullptr;
    auto* skin = instance ? instance->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!skin) return;
    // Slots other than the reel take the front material, which may be null or missing; then the
    // call changes nothing.
    std::shared_ptr<engine::Material> target =
        slot == ePartsType::Reel ? FirstMaterialNamed(*skin, "Reel")
                                 : (skin->materials.empty() ? nullptr : skin->materials.front());
    if (target) target->mainTexture = std::move(texture);
}

// The vector is a copy, but its pointers lead to the materials the reel is drawn with, so a colour
// set through them shows on the figure.
std::vector<std::shared_ptr<engine::Material>> PartsSystem::GetReelMeterial() const {
    const PartsDesc* part = Find(ePartsType::Reel);
    engine::GameObject* instance = part ? part->Instance.get() : nullptr;
    auto* skin = instance ? instance->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return skin ? skin->materials : std::vector<std::shared_ptr<engine::Material>>{};
}

} // namespace Rivercast
