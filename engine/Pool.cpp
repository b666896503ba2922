/*
 * Spawns copies of templates and takes them back for reuse. Take moves a copy's entry to the back
 * of its template's spawned_ list, the spawn forms then place and activate the object, and Return
 * moves the entry to the back of despawned_. Take and Return each raise the entry's generation,
 * which is how a delayed despawn learns that the spawn it was armed for is over.
 */
#include "engine/Pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Transform.h"
#include "engine/reactive/FrameTimers.h"

namespace engine {

Pool::Pool(std::string name) : name_(std::move(name)) { MakeGroup(); }

GameObject* Pool::MakeGroup() {
    GameObject* group = GameObject::Create(name_);
    DontDestroyOnLoad(group);
    group_ = Ref<GameObject>(group);
    return group;
}

// The group object is left to the world: at a reset it is gone already, and
// PoolRegistry::Remove destroys it before it drops the pool.
Pool::~Pool() = default;

Transform* Pool::group() {
    GameObject* g = group_.get();
    if (!g) g = MakeGroup();
    return &g->transform();
}

PoolTemplate& Pool::Add(std::unique_ptr<PoolTemplate> t) {
    if (HasTemplate(t->name())) throw std::invalid_argument("pool " + name_ + " already has a template " + t->name());
    PoolTemplate& added = *templates_.emplace_back(std::move(t));
    // A limitAmount of 4 cuts a preloadAmount of 10 to 4 copies; zero or less makes none.
    int preload = added.settings().preloadAmount;
    if (added.settings().limitInstances) preload = std::min(preload, added.settings().limitAmount);
    for (int i = 0; i < preload; ++i)
        if (auto copy = added.Make(*group())) added.despawned_.push_back(copy);
    return added;
}

PoolTemplate& Pool::AddTemplate(const std::string& name, std::shared_ptr<const ObjectTemplate> source,
                                PoolTemplateSettings settings) {
    if (!source) throw std::invalid_argument("pool " + name_ + ": template " + name + " is missing");
    return Add(std::make_unique<PoolTemplate>(name, std::move(source), settings));
}

PoolTemplate& Pool::AddTemplate(GameObject& original, PoolTemplateSettings settings) {
    return Add(std::make_unique<PoolTemplate>(original.name(), Ref<GameObject>(&original), settings));
}

PoolTemplate* Pool::FindTemplate(const std::string& name) const {
    for (const auto& t : templates_)
        if (t->name() == name) return t.get();
    return nullptr;
}

Transform* Pool::Take(PoolTemplate& t) {
    Transform* g = group();
    // Entries of destroyed objects must go first: one at the front of despawned_ would be handed
    // out, and those in spawned_ would count against the cap.
    t.Prune();
    std::shared_ptr<PoolTemplate::Copy> copy;
    if (!t.despawned_.empty()) {
        copy = t.despawned_.front();
        t.despawned_.erase(t.despawned_.begin());
    } else if (t.settings().limitInstances && static_cast<int>(t.spawned_.size()) >= t.settings().limitAmount) {
        // With a cap of 2 and A, B spawned in that order, the next spawn takes A and leaves the
        // order B, A. With a cap of 0 there is nothing to recycle, so the result is null even with
        // limitFIFO.
        if (!t.settings().limitFIFO || t.spawned_.empty()) return nullptr;
        copy = t.spawned_.front();
        t.spawned_.erase(t.spawned_.begin());
        copy->object->SetActive(false);
    } else {
        copy = t.Make(*g);
        if (!copy) return nullptr;
    }
    // A recycled copy does not pass through Return, so this step alone outdates a delayed despawn
    // still pending from its earlier spawn.
    ++copy->generation;
    t.spawned_.push_back(copy);
    return &copy->object->transform();
}

Transform* Pool::Spawn(const std::string& name) {
    PoolTemplate* t = FindTemplate(name);
    if (!t) throw std::out_of_range("pool " + name_ + " has no template " + name);
    Transform* x = Take(*t);
    if (!x) return nullptr;
    // Take has just put the entry at the back, so back() is the copy being placed.
    const auto& copy = *t->spawned_.back();
    x->SetParent(group(), true);
    x->SetPosition(copy.position);
    x->SetRotation(copy.rotation);
    x->SetLocalScale(copy.scale);
    x->gameObject().SetActive(true);
    return x;
}

Transform* Pool::Spawn(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent) {
    PoolTemplate* t = FindTemplate(name);
    if (!t) throw std::out_of_range("pool " + name_ + " has no template " + name);
    Transform* x = Take(*t);
    if (!x) return nullptr;
    x->SetParent(parent ? parent : group(), true);
    x->SetPosition(position);
    x->SetRotation(rotation);
    x->SetLocalScale(t->spawned_.back()->scale);
    x->gameObject().SetActive(true);
    return x;
}

PoolTemplate* Pool::Owner(const GameObject* copy) const {
    if (!copy) return nullptr;
    for (const auto& t : templates_)
        if (t->IsSpawned(*copy)) return t.get();
    return nullptr;
}

bool Pool::IsSpawned(const GameObject* copy) const { return Owner(copy) != nullptr; }

void Pool::Return(PoolTemplate& t, std::shared_ptr<PoolTemplate::Copy> copy) {
    // The parameter is a shared_ptr by value because callers pass an element of spawned_, which
    // this erase destroys; the parameter keeps the entry alive for the steps below.
    std::erase(t.spawned_, copy);
    ++copy->generation;
    if (GameObject* go = copy->object.get()) {
        go->SetActive(false);
        go->transform().SetParent(group(), true);
        t.despawned_.push_back(std::move(copy));
    }
}

bool Pool::Despawn(GameObject* copy) {
    PoolTemplate* t = Owner(copy);
    if (!t) return false;
    for (const auto& c : t->spawned_)
        if (c->object.get() == copy) {
            Return(*t, c);
            return true;
        }
    return false;
}

bool Pool::Despawn(GameObject* copy, float seconds) {
    if (seconds <= 0) return Despawn(copy);
    PoolTemplate* t = Owner(copy);
    if (!t) return false;
    std::shared_ptr<PoolTemplate::Copy> entry;
    for (const auto& c : t->spawned_)
        if (c->object.get() == copy) entry = c;
    std::weak_ptr<PoolTemplate::Copy> weak = entry;
    std::weak_ptr<int> poolAlive = alive_;
    const std::uint64_t generation = entry->generation;
    FrameTimers::Add(
        seconds, std::nullopt, TimerTime::Scaled,
        [this, t, weak, poolAlive, generation](std::int64_t) {
            auto c = weak.lock();
            // The pool check must pass before this and t are used, as both die with the pool. If
            // the timer was armed at generation 1, a despawn makes it 2 and the next spawn 3, so
            // the timer finds 3 and leaves the copy alone.
            if (poolAlive.expired() || !c || c->generation != generation) return;
            Return(*t, c);
        },
        nullptr);
    return true;
}

void Pool::DespawnAll() {
    for (const auto& t : templates_) {
        // Return erases from spawned_, so the loop walks a copy of the list.
        auto spawned = t->spawned_;
        for (const auto& c : spawned) Return(*t, c);
        t->Prune();
    }
}

} // namespace engine
