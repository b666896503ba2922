/*
 * Keeps the table of registered scenes and starts loads and unloads, with all state held in the
 * world object: the registry, the loaded scenes, the active scene's handle and the queue of
 * asynchronous work. A Scene carries just an integer handle, which its queries look up again on
 * each call. Immediate loads find the entry and have the world build it in the same call.
 * Asynchronous loads and unloads push a closure on the queue, which returns true once its work is
 * over.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;

// Handle 0 belongs to a default-made Scene, so it is rejected before any lookup.
bool Scene::IsValid() const { return handle_ != 0 && detail::TheWorld().FindScene(handle_) != nullptr; }

std::string Scene::name() const {
    const detail::SceneData* s = detail::TheWorld().FindScene(handle_);
    return s ? s->name : std::string();
}

// Returns -1 once the scene is gone, but the untitled start scene has that index too, so use
// IsValid() to tell them apart.
int Scene::buildIndex() const {
    const detail::SceneData* s = detail::TheWorld().FindScene(handle_);
    return s ? s->buildIndex : -1;
}

// The list is copied, so later changes to the scene's roots don't disturb a caller's loop over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const detail::SceneData* s = detail::TheWorld().FindScene(handle_);
    return s ? s->roots : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
    const detail::SceneData* s = detail::TheWorld().FindScene(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& registry = detail::TheWorld().registry;
    // Matching on either key keeps both names and indices unique, and one call can drop two
    // entries: with ("A", 0) and ("B", 1) present, registering ("A", 1) removes both and leaves
    // one. This runs before name is moved from below.
    std::erase_if(registry, [&](const detail::SceneEntry& e) { return e.name == name || e.buildIndex == buildIndex; });
    registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) { return detail::TheWorld().FindEntry(name) != nullptr; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(detail::TheWorld().registry.size()); }

namespace {
void ReportUnknown(const std::string& what) {
    Log::Error("Scene '" + what + "' couldn't be loaded because it has not been registered");
}

} // namespace

std::shared_ptr<SceneLoadOperation> SceneManager::StartLoad(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>(name, mode);
    // The closure shares ownership of the operation, so the load goes on even if the caller drops
    // the returned pointer.
    detail::TheWorld().asyncWork.push_back([op]() -> bool { return AdvanceLoad(*op); });
    return op;
}

bool SceneManager::AdvanceLoad(SceneLoadOperation& op) {
    constexpr float kStep = 0.3f, kReady = 0.9f;
    if (op.progress_ < kReady) {
        ++op.steps_;
        op.progress_ = std::min(kReady, kStep * static_cast<float>(op.steps_));
        // Calls one to three give 0.3, 0.6 and 0.9; the third assigns kReady itself, so leaving
        // the branch above doesn't depend on float rounding. The fourth call is the earliest that
        // can build.
        if (op.steps_ >= 3) op.progress_ = kReady;
        return false;
    }
    if (!op.allowActivation_) return false;
    detail::World& w = detail::TheWorld();
    // Looked up again by name because registrations may have changed since the load was queued,
    // and changing the registry vector can invalidate entry pointers.
    const detail::SceneEntry* entry = w.FindEntry(op.sceneName_);
    if (!entry) {
        ReportUnknown(op.sceneName_);
    } else {
        op.scene_ = w.BuildScene(*entry, op.mode_);
    }
    op.progress_ = 1.0f;
    // Set on the failure path as well, so a routine waiting on the operation resumes; scene() is
    // then invalid.
    op.done_ = true;
    return true;
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    detail::World& w = detail::TheWorld();
    const detail::SceneEntry* entry = w.FindEntry(name);
    if (!entry) {
        ReportUnknown(name);
        return {};
    }
    return w.BuildScene(*entry, mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    detail::World& w = detail::TheWorld();
    const detail::SceneEntry* entry = w.FindEntry(buildIndex);
    if (!entry) {
        ReportUnknown("#" + std::to_string(buildIndex));
        return {};
    }
    return w.BuildScene(*entry, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const detail::SceneEntry* entry = detail::TheWorld().FindEntry(name);
    if (!entry) {
        ReportUnknown(name);
        return nullptr;
    }
    return StartLoad(entry->name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const detail::SceneEntry* entry = detail::TheWorld().FindEntry(buildIndex);
    if (!entry) {
        ReportUnknown("#" + std::to_string(buildIndex));
        return nullptr;
    }
    return StartLoad(entry->name, mode);
}

namespace {
class UnloadOperation final : public AsyncOperation {
public:
    bool isDone() const override { return done; }
    bool done = false;
};
} // namespace

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid() || sceneCount() <= 1) return nullptr;
    auto op = std::make_shared<UnloadOperation>();
    // The handle pins down this very scene; another one loaded under the same name before the work
    // runs is not touched.
    const int handle = scene.handle();
    detail::TheWorld().asyncWork.push_back([op, handle]() -> bool {
        detail::World& w = detail::TheWorld();
        // The last loaded scene stays, even when two unloads were queued.
        if (w.FindScene(handle) && sceneCount() > 1) w.UnloadScene(handle);
        // Reached even when the scene was kept or had already gone, so done means the request was
        // dealt with.
        op->done = true;
        return true;
    });
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(detail::TheWorld().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    detail::World& w = detail::TheWorld();
    const detail::SceneData* s = w.FindScene(scene.handle());
    // The kept-objects scene is refused like an unloaded one, and the active scene stays as it
    // was.
    if (!s || s->persistent) return false;
    w.activeScene = s->handle;
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& s : detail::TheWorld().scenes)
        if (!s.persistent && s.name == name) return Scene(s.handle);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& s : detail::TheWorld().scenes)
        if (!s.persistent && s.buildIndex == buildIndex && buildIndex >= 0) return Scene(s.handle);
    return {};
}

int SceneManager::sceneCount() {
    int n = 0;
    for (const auto& s : detail::TheWorld().scenes) n += s.persistent ? 0 : 1;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (const auto& s : detail::TheWorld().scenes) {
        if (s.persistent) continue;
        // n counts non-persistent scenes alone: for A, the kept-objects scene, B, index 1 gives B.
        // A negative or too large index matches nothing.
        if (n++ == index) return Scene(s.handle);
    }
    return {};
}

} // namespace engine
