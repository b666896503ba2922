#pragma once
// Engine-internal: the world's state and the frame stages. Only engine
// sources include this header.
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"

namespace engine::detail {

class World;

// What the routine stage reads and writes of every routine comes first (the
// flags, the world, the waiting frame, the wait's kind, stamp and times), on
// one cache line.
struct alignas(64) RoutineRecord {
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool ending = false;
    bool cutPending = false; // a frame's component was removed while it ran
    World* world = nullptr;
    Routine::Handle leaf; // the frame that is waiting
    Wait wait;
    Component* owner = nullptr;
    Routine::Handle root;
    std::size_t slot = 0;
    std::string name; // set when started by name
};

struct TimedCall {
    Component* owner;
    std::string name;
    std::size_t method;
    double due;
    float rate; // > 0 repeats
    unsigned long long seq;
    bool cancelled;
};

struct SceneData {
    int handle;
    std::string name;
    int buildIndex;
    std::vector<GameObject*> roots;
    bool persistent = false;
};

struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct PendingDestroy {
    Object* target;
    bool isObject;
    std::shared_ptr<Liveness> life;
    double due;
};

class World {
public:
    explicit World(std::unique_ptr<Clock> clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Frame();

    // Time.
    std::unique_ptr<Clock> clock;
    double startReal = 0, lastReal = 0;
    float delta = 0, unscaledDelta = 0, timeScale = 1;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    int frameCount = 0;
    int targetFrameRate = 45;
    bool inFrame = false, inFixed = false;
    unsigned long long fixedEpoch = 0, endEpoch = 0;
    double Now() const { return inFixed ? fixedTime : time; }
    double Realtime() const { return clock->Now() - startReal; }

    Event<> pollers;
    bool paused = false, quit = false;

    // Objects.
    GameObject* NewObject(std::string name, Transform* parent);
    void Attach(GameObject& go, std::unique_ptr<Component> c, CloneFn cloner, unsigned char lifecycle);
    void SetActive(GameObject& go, bool active);
    void RefreshActive(GameObject& go);
    void SetEnabled(Component& c, bool enabled);
    void OnReparented(GameObject& go, Transform* oldParent);
    void DestroyLater(Object* target, bool isObject, float delay);
    void RemoveObject(GameObject& go);
    void RemoveComponent(Component& c);
    GameObject* Clone(const GameObject& original, Transform* parent);
    GameObject* InstantiateTemplate(const ObjectTemplate& t, Transform* parent);
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    int SceneOf(const GameObject& go) const;
    void KeepOnLoad(GameObject& go);
    // Recomputes the flag the per-frame loops read.
    static void Refresh(Component& c) {
        c.updatable_ = c.started_ && c.enabled_ && !c.destroying_ && c.gameObject_->activeInHierarchy_;
    }
    // False also for a component not yet on an object.
    static bool Findable(const Component& c, bool includeInactive) {
        return c.gameObject_ && c.alive() && !c.destroying_ && (includeInactive || c.gameObject_->activeInHierarchy_);
    }

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components; // creation order; null where removed
    // Per stage (fixed, update, late), the components that declare the call.
    std::vector<Component*> stageLists[3];
    bool componentsHoles = false;
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingAwake;
    int buildDepth = 0;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<PendingDestroy> pendingDestroy;

    // Scenes.
    std::vector<SceneData> scenes;
    std::vector<SceneEntry> registry;
    int activeScene = 0;
    int buildingScene = 0;
    int nextSceneHandle = 1;
    SceneData* FindScene(int handle);
    const SceneData* FindScene(int handle) const;
    int PersistentScene();
    const SceneEntry* FindEntry(const std::string& name) const;
    const SceneEntry* FindEntry(int buildIndex) const;
    Scene BuildScene(const SceneEntry& entry, LoadSceneMode mode);
    void UnloadScene(int handle);
    static Scene MakeScene(int handle);

    // Asynchronous work advanced in the input stage; true when finished.
    std::vector<std::function<bool()>> asyncWork;

    // Routines.
    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineRecord& rec);
    void StopAll(Component& owner, const std::string* name);
    void Resume(RoutineRecord& rec);
    void End(RoutineRecord& rec, std::exception_ptr error);
    bool Ready(RoutineRecord& rec);
    void ReportRoutineException(const RoutineRecord& rec, std::exception_ptr error);
    // Ends the frames of removed components in the routine; true if any.
    bool CutGone(RoutineRecord& rec);
    void CutFramesOf(Component& c);
    static bool Gone(const Component& c) { return c.destroying_ || !c.alive(); }
    // A frame of `p.self` joined a routine of another component.
    static void NoteFrame(Routine::promise_type& p, const RoutineRecord& rec) {
        if (!p.self || p.self == rec.owner || p.counted) return;
        p.counted = true;
        ++p.self->framesElsewhere_;
    }
    static void ForgetFrame(Component& c) { --c.framesElsewhere_; }
    std::vector<std::shared_ptr<RoutineRecord>> routines;
    bool routineHoles = false;
    int waiting[static_cast<int>(WaitKind::Other) + 1] = {}; // routines per wait kind
    void EndWait(RoutineRecord& rec) {
        if (rec.wait.kind != WaitKind::None) --waiting[static_cast<int>(rec.wait.kind)];
        rec.wait.Clear();
    }

    // Timed calls.
    void Schedule(Component& owner, const std::string& name, float delay, float rate);
    void Cancel(Component& owner, const std::string* name);
    bool Invoking(const Component& owner, const std::string* name) const;
    std::vector<TimedCall> timed;
    std::vector<std::size_t> dueScratch;
    unsigned long long timedSeq = 0;
    bool timedCancelled = false;

    // Resources registered in code.
    std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> templates;
    std::unordered_map<std::string, std::shared_ptr<const Texture2D>> images;

private:
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void Deactivated(Component& c);
    void Release(Component& c);
    void CollectActivation(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
    static void SnapshotComponents(const GameObject& go, std::vector<Component*>& out);
    void RunStarts();
    static bool Doomed(const Component& c);
    template <int stage>
    void RunUpdates();
    void RunFixedSteps();
    void RunRoutines();
    void RunWaits(WaitKind kind, unsigned long long epoch);
    void RunTimedCalls();
    void RunDestroys();
    void RunAsyncWork();
    void Compact();
    void ReleaseDead();
};

// Calls a component callback; an escaping exception is logged as an error.
void CallSafely(Component& c, void (Component::*call)(), const char* what);
std::string DescribeComponent(const Component& c);
// The message of a caught exception, for the log.
std::string WhatOf(std::exception_ptr error);

World& TheWorld();

} // namespace engine::detail
