#pragma once
// Scenes: named, numbered content that a builder function fills when the scene
// is loaded. Game code registers its scenes at start-up; loading one singly
// removes every object of the open scenes except those kept with
// DontDestroyOnLoad, which live in a scene of their own ("DontDestroyOnLoad",
// never the active one). Before any load an empty untitled scene (build index
// -1) is active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace engine {

class GameObject;
namespace detail {
class World;
}

enum class LoadSceneMode { Single, Additive };

// A handle to a loaded scene (or an invalid one); copying it is cheap and it
// never dangles: after the scene is unloaded it reads as invalid.
class Scene {
public:
    Scene() = default;
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    std::string name() const;
    int buildIndex() const;
    int handle() const { return handle_; }
    // Root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class SceneManager;
    friend class detail::World;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

// An asynchronous scene load. Its progress rises by 0.3 in each frame's input
// stage up to 0.9; while allowSceneActivation is false it stays at 0.9; in the
// first input stage that finds it at 0.9 and allowed, the scene is built and
// activated, progress becomes 1 and isDone true.
class SceneLoadOperation final : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }
    // The loaded scene once done.
    Scene scene() const { return scene_; }

    // Made by SceneManager.
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : sceneName_(std::move(sceneName)), mode_(mode) {}

private:
    friend class SceneManager;
    friend class detail::World;
    std::string sceneName_;
    LoadSceneMode mode_;
    Scene scene_;
    int steps_ = 0;
    float progress_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    // Registering a name or build index again replaces the earlier entry.
    static void Register(std::string name, int buildIndex, Builder builder);
    static bool IsRegistered(const std::string& name);
    static int sceneCountInBuildSettings();

    // Loads at once: builds the scene (Awake of its objects after the builder
    // has finished), then, for Single, removes the other scenes' objects and
    // makes it the active scene. Unknown names log an error and return an
    // invalid scene.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (after an error log) for an unknown scene.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Removes the loaded scene of that name (its objects are destroyed) in the
    // next frame's input stage. Null when no such scene is loaded or it is the
    // only loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);       // invalid when not loaded
    static Scene GetSceneByBuildIndex(int buildIndex);          // invalid when not loaded
    static int sceneCount();                                    // loaded scenes, the kept-objects scene excluded
    static Scene GetSceneAt(int index);                         // in load order

    // After each load (sync or async), with the scene and the mode.
    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;

private:
    friend class detail::World;
    // One input-stage step of an asynchronous load; true when finished.
    static bool AdvanceLoad(SceneLoadOperation& op);
    static std::shared_ptr<SceneLoadOperation> StartLoad(const std::string& name, LoadSceneMode mode);
};

} // namespace engine
