#pragma once
// The school of swimming fish models: the kept fish of the selected tank in
// the fish tank scene, the fish of a bowl in the partner room. Each fish is a
// child copied from the school's child template, named by its slot, holding
// the fish model from the Fish pool. Between fills the children roam the
// sphere around the controller (engine::SchoolMotion beside it).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"

namespace engine {
class SchoolMotion;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_FishAni;
class SchoolController;

// One fish of a school: the controller it belongs to and the model it moves.
class SchoolChild : public engine::Component {
public:
    engine::Ref<SchoolController> _spawner;
    engine::Ref<engine::Transform> _model;

    SchoolController* Controller() const { return _spawner.get(); }
    engine::Transform* Model() const { return _model.get(); }
};

class SchoolController : public engine::Component {
public:
    // The object the copies are put under first (found by name at each add).
    static constexpr const char* kFishParentName = "SchoolFishParent";

    // Child templates; the first is copied for each fish. With none the
    // school copies a plain object holding a SchoolChild.
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> _childBlueprint;
    std::vector<engine::Ref<SchoolChild>> _roamers;
    int _childAmount = 0;

    bool _groupChildToNewTransform = false;
    engine::Ref<engine::Transform> _groupTransform;
    std::string _groupName;
    bool _groupChildToSchool = false;

    // The animation of the fish added last.
    engine::Ref<RC_FishAni> fishAni;

    // Destroys every child (with its fish model) and empties the school.
    void XJAllRemoveFish();
    // Adds the fish `fishId` as the child named after `slotId`, its model at
    // `fishScale`. The special flag changes nothing. A fish the pool has no
    // model for adds no child (logged); the return says whether one was added.
    bool XJAddFish(int slotId, int fishId, engine::Vector3 fishScale, bool isSpecialFish);

    // The movement of the children, beside the controller (added when
    // missing); its settings are the school's.
    engine::SchoolMotion& Motion();

    // The plain child template used when `_childBlueprint` is empty.
    static std::shared_ptr<const engine::ObjectTemplate> DefaultChildTemplate();

private:
    engine::Transform* GroupTransform();
};

} // namespace Rivercast
