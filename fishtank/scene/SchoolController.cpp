/*
 * Fills a school one fish at a time and empties it as a whole. XJAddFish copies a child object,
 * hangs a pooled fish model under it and enters the child in _roamers, _childAmount and the
 * SchoolMotion component; XJAllRemoveFish clears all three again. These records change together,
 * so code that adds or drops a child elsewhere has to keep them in step.
 */
#include "fishtank/scene/SchoolController.h"

#include <string>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/SchoolMotion.h"
#include "fishing/scenery/RC_FishAni.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {

using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

void BuildPlainChild(engine::GameObject& root) { root.AddComponent<SchoolChild>(); }

} // namespace

std::shared_ptr<const engine::ObjectTemplate> SchoolController::DefaultChildTemplate() {
    // Built at the first call and shared by every controller from then on.
    static const auto plain = std::make_shared<const engine::ObjectTemplate>("SchoolChild", &BuildPlainChild);
    return plain;
}

engine::Transform* SchoolController::GroupTransform() {
    // The container is made on first need, at the controller's position, and kept in
    // _groupTransform. With the flag off the result is whatever was assigned there, possibly null.
    // An unnamed group on an object called "Tank" becomes "Tank Fish Container".
    if (_groupChildToNewTransform && !_groupTransform) {
        engine::GameObject* group =
            engine::GameObject::Create(_groupName.empty() ? gameObject().name() + " Fish Container" : _groupName);
        group->transform().SetPosition(transform().position());
        _groupTransform = &group->transform();
    }
    return _groupTransform.get();
}

engine::SchoolMotion& SchoolController::Motion() { return *gameObject().GetOrAddComponent<engine::SchoolMotion>(); }

void SchoolController::XJAllRemoveFish() {
    Skerry::QX_PoolManager* pools = Skerry::QX_PoolManager::Instance();
    for (const engine::Ref<SchoolChild>& roamer : _roamers) {
        SchoolChild* child = roamer.get();
        if (!child) continue;
        // The model goes back to its pool rather than down with the child,
        // so that the next fill reuses it.
        if (engine::Transform* model = child->Model(); model && model->IsChildOf(child->transform()))
            pools->DeSpawn(Category::Fish, model, 0.0f);
        engine::Destroy(&child->gameObject());
    }
    _roamers.clear();
    _childAmount = 0;
    Motion().ClearMembers();
}

bool SchoolController::XJAddFish(int slotId, int fishId, engine::Vector3 fishScale, bool /*isSpecialFish*/) {
    engine::Transform* group = GroupTransform();

    // An empty first entry counts as having no template.
    const auto& blueprint = !_childBlueprint.empty() && _childBlueprint.front() ? _childBlueprint.front()
                                                                                : DefaultChildTemplate();
    engine::GameObject* copy = engine::Instantiate(*blueprint);
    SchoolChild* child = copy->GetOrAddComponent<SchoolChild>();
    child->_spawner = this;

    // Read before the parent is set and written back afterwards, so that the template's own local
    // scale survives this move.
    const engine::Vector3 scale = copy->transform().localScale();
    if (engine::GameObject* parent = engine::GameObject::Find(kFishParentName)) {
        copy->transform().SetParent(&parent->transform(), true);
    } else {
        engine::Log::Warning(std::string("[SchoolController] no scene object ") + kFishParentName +
                             ": the fish stays where it was made");
    }
    copy->transform().SetLocalScale(scale);

    engine::Transform* model = Skerry::QX_PoolManager::Instance()->SpawnFish(fishId, true);
    if (!model) {
        engine::Log::Error("[SchoolController] no model for the fish " + std::to_string(fishId) + " of slot " +
                           std::to_string(slotId));
        // The child is not yet in _roamers or in the motion, so destroying it is enough to leave
        // the school as it was.
        engine::Destroy(copy);
        return false;
    }
    model->SetParent(&copy->transform(), false);
    model->SetLocalPosition(engine::Vector3::zero());
    model->SetLocalRotation(engine::Quaternion::identity());
    model->SetLocalScale(fishScale);

    RC_FishAni* animation = model->gameObject().GetOrAddComponent<RC_FishAni>();
    fishAni = animation;
    // A fish without a table row skips this step but still joins the school and plays the swim
    // animation.
    if (const auto row = TableData::Instance().GetFish(fishId)) animation->SetFishAni(row->FishType);
    animation->PlayAni(eFishAni::f_swim);

    child->_model = model;
    copy->SetName(std::to_string(slotId));

    _roamers.emplace_back(child);
    ++_childAmount;
    // _groupChildToSchool wins when both flags are set. With neither, the child stays under the
    // object found by name above, or unparented if there was none.
    if (_groupChildToSchool)
        copy->transform().SetParent(&transform(), true);
    else if (_groupChildToNewTransform && group)
        copy->transform().SetParent(group, true);
    Motion().AddMember(copy->transform());
    return true;
}

} // namespace Rivercast
