#pragma once
// A small pool of copies of one template, made in advance, for list rows (the
// collection book, the partner fishing lists). The template is kept
// inactive; free copies wait, inactive, under the default parent.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class SimpleBlueprintPool {
public:
    // Makes `capacity` copies under the default parent.
    SimpleBlueprintPool(engine::Transform* defaultTransform, engine::GameObject* blueprintObject, int capacity);

    // The copy freed last (a new one when none is free), active under
    // `parent` at its origin, as its last child; with smart names it is named
    // "Item {0}" with the number of copies in use. Null when the template is gone.
    engine::GameObject* Spawn(engine::Transform* parent);
    // A copy this pool did not make is ignored.
    void Despawn(engine::GameObject* copy);
    // Every copy of this pool under parent back to the pool (a list cleared
    // for a new build); other children stay.
    void DespawnChildren(engine::Transform* parent);
    // Every copy ever made free again.
    void ForceDespawnAll();

    bool IsSmartName() const { return _isSmartName; }
    void SetIsSmartName(bool value) { _isSmartName = value; }

    int CountAll() const { return static_cast<int>(_instances.size()); }
    int CountFree() const { return static_cast<int>(_stack.size()); }

private:
    engine::GameObject* Make(engine::Transform* parent);

    engine::Ref<engine::GameObject> _blueprintObject;
    engine::Ref<engine::Transform> _defaultTransform;
    std::vector<engine::Ref<engine::GameObject>> _instances; // every copy, in making order
    std::vector<engine::Ref<engine::GameObject>> _stack;     // free copies, last freed at the back
    bool _isSmartName = false;
};
