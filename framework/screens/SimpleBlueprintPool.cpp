/*
 * Lends out copies of one template and takes them back instead of destroying them. _instances
 * lists the copies the pool made and _stack the free ones among them, so a copy in use is in the
 * first and not in the second. Spawn pops from the stack, making a copy when it is empty, and
 * Despawn pushes back.
 */
#include "framework/screens/SimpleBlueprintPool.h"

#include <algorithm>

#include "framework/NetFormat.h"

SimpleBlueprintPool::SimpleBlueprintPool(engine::Transform* defaultTransform, engine::GameObject* blueprintObject,
                                         int capacity)
    : _blueprintObject(blueprintObject), _defaultTransform(defaultTransform) {
    // A negative capacity counts as 0; cast directly, -1 would become a huge size and reserve
    // would throw.
    _instances.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    _stack.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    // Switched off before the loop, which does not deactivate the copies itself.
    if (blueprintObject) blueprintObject->SetActive(false);
    for (int i = 0; i < capacity; ++i)
        if (engine::GameObject* copy = Make(defaultTransform)) _stack.emplace_back(copy);
}

engine::GameObject* SimpleBlueprintPool::Make(engine::Transform* parent) {
    if (!_blueprintObject) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*_blueprintObject, parent);
    _instances.emplace_back(copy);
    return copy;
}

engine::GameObject* SimpleBlueprintPool::Spawn(engine::Transform* parent) {
    // Copies destroyed by others are gone from the pool.
    std::erase_if(_stack, [](const auto& ref) { return !ref; });
    // Both lists are pruned before the empty check, so back() below yields a live copy and the
    // counts in the name are right.
    std::erase_if(_instances, [](const auto& ref) { return !ref; });
    if (_stack.empty()) {
        engine::GameObject* made = Make(parent);
        if (!made) return nullptr;
        _stack.emplace_back(made);
    }
    engine::GameObject* copy = _stack.back().get();
    _stack.pop_back();
    // Counted after the pop, so this copy is included: with 3 copies and none in use, 3 - 2 gives
    // "Item 1". The number can repeat after a Despawn, so it identifies nothing.
    if (_isSmartName) copy->SetName(sys::Format("Item {0}", CountAll() - CountFree()));
    copy->SetActive(true);
    copy->transform().SetParent(parent, false);
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    copy->transform().SetLocalScale(engine::Vector3::one());
    copy->transform().SetAsLastSibling();
    return copy;
}

void SimpleBlueprintPool::Despawn(engine::GameObject* copy) {
    const engine::Ref<engine::GameObject> ref(copy);
    if (!copy || std::find(_instances.begin(), _instances.end(), ref) == _instances.end()) return; // not ours
    copy->SetActive(false);
    copy->transform().SetParent(_defaultTransform.get(), false);
    // Freed once: a copy already free is not handed out twice.
    if (std::find(_stack.begin(), _stack.end(), ref) == _stack.end()) _stack.push_back(ref);
}

// Looks at direct children only.
void SimpleBlueprintPool::DespawnChildren(engine::Transform* parent) {
    if (!parent) return;
    // Collected first: each despawn takes its copy out of parent.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(&parent->GetChild(i).gameObject());
    for (auto* child : children) Despawn(child);
}

// With the stack emptied first, each live copy is pushed again in making order, so the next Spawn
// returns the newest one.
void SimpleBlueprintPool::ForceDespawnAll() {
    _stack.clear();
    const auto copies = _instances;
    for (const auto& copy : copies)
        if (copy) Despawn(copy.get());
}
