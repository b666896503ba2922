#pragma once
// The navigator: one ordered history of everything that is open, scene
// entries and UI entries (pages, popups, system popups, custom pages). It
// opens a scene or a view by name, closes entries, hands the opened view or
// scene controller its parameter bag, gives the back key to the newest
// entry, tells the entry below when something opens above it or closes again,
// and runs every scene change behind a full-screen blind.
//
// It does not make views itself: the navigation facade installs the hooks
// that make a view by name and take it back. The navigator lives in the
// bootstrap scene and is kept across scene changes; when the scene gives it
// no layer groups or blind it makes its own.
//
// Bags: the navigator takes the configuration's bag and returns it to the
// pool, emptied, right after the view's Show or the controller's Initialize;
// they read it through a ParametersReader and copy what they need.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/ScreenStack.h"
#include "framework/Parameters.h"
#include "framework/SceneBehaviourSingleton.h"
#include "framework/SceneController.h"
#include "framework/WaitForTask.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/ViewController.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace Skerry {

class FlowNavigationConfiguration;

class FlowNavigation : public SceneBehaviourSingleton<FlowNavigation> {
public:
    enum class PathType { Ui = 0, Scene = 1 };
    enum class UiLayer { None = 0, Page = 1, Popup = 2, System = 3, Custom = 4 };

    // One history entry. The bag given at opening is not kept: it is back in
    // the pool once the entry has been shown or initialised.
    struct PathDescription {
        bool isSingle = false;
        std::string name;
        UiLayer layer = UiLayer::None;
        PathType type = PathType::Ui;
        engine::Ref<ViewController> uiEntity;
        engine::Ref<SceneController> sceneController;
    };
    using PathPtr = std::shared_ptr<PathDescription>;

    void Awake() override;
    void Update() override;

    int GetHistoryCount() const { return static_cast<int>(_history.size()); }
    bool HasHistory(const std::string& name) const;
    // The view of the oldest entry with the name as a T; null when none.
    template <class T>
    T* GetHistoryUiEntity(const std::string& name) const {
        for (const PathPtr& entry : _history)
            if (entry->name == name) return dynamic_cast<T*>(entry->uiEntity.get());
        return nullptr;
    }
    // The history, oldest first.
    const std::vector<PathPtr>& History() const { return _history; }
    // The UI entries with their views, oldest first, as the console front
    // lists them.
    std::vector<engine::ScreenEntry> OpenScreens() const;

    // Opens a view at once and returns its transform. Null, with an error in
    // the log naming the screen, when no view could be made: nothing is
    // pushed then.
    engine::Transform* PushUi(FlowNavigationConfiguration configuration);
    template <class T>
    T* PushUi(FlowNavigationConfiguration configuration);
    // The prepared opening as a step-wise routine on the navigator.
    void PushUiAsync(FlowNavigationConfiguration configuration);
    // The scene change behind the blind, as a step-wise routine.
    void ChangeScene(FlowNavigationConfiguration configuration);
    // An additive scene load, without the blind.
    void PushScene(FlowNavigationConfiguration configuration);

    void Pop();
    // Closes the oldest entry with this name; nothing when none.
    void Pop(const std::string& name);
    void Pop(UiLayer layer);
    void Pop(const ViewController* entity);
    void Pop(const PathPtr& pathDesc);
    void PopAll();

    // Finishes in the first frame that finds the unload done.
    std::shared_ptr<WaitForTask<>> UnloadSceneAsync(const std::string& name);
    void ProcessBackKey();
    // The parent of the layer's views; std::invalid_argument for None or an
    // unknown layer.
    engine::Transform* GetLayerTransform(UiLayer layer);

    // An opening or a scene change is under way: the back key is dropped.
    bool IsWorking() const { return *_isWorking > 0; }


    engine::Ref<engine::RectTransform> _pageGroup;
    engine::Ref<engine::RectTransform> _popupGroup;
    engine::Ref<engine::RectTransform> _systemGroup;
    engine::Ref<engine::CanvasGroup> _blindCanvasGroup;

    std::function<ViewController*(const std::string& name)> OnUiSpawn;
    std::function<void(engine::Transform* view)> OnUiDespawn;
    std::function<void(const std::string& name)> OnForegroundUi;
    // The loading display driven by scene loading (made with its component
    // as owner), or none.
    engine::Ref<ILoadingStepper> LoadingStepper;

private:
    // Makes, places and records the view; null (and nothing recorded) when
    // no view could be made.
    PathPtr PlaceView(const std::string& name, UiLayer layer);
    void OnHidden(const std::string& closedName, engine::Ref<ViewController> view);
    engine::Routine PushUiAsyncRoutine(FlowNavigationConfiguration configuration);
    engine::Routine ChangeSceneRoutine(FlowNavigationConfiguration configuration);
    engine::Routine PushSceneRoutine(FlowNavigationConfiguration configuration);
    engine::Routine LoadSceneRoutine(FlowNavigationConfiguration configuration, engine::LoadSceneMode mode);
    engine::Routine WatchUnload(std::shared_ptr<engine::AsyncOperation> operation, std::shared_ptr<WaitForTask<>> task);
    bool InHistory(const PathPtr& entry) const;
    void MakeMissingGroups();

    std::vector<PathPtr> _history;
    // Openings and scene changes under way. A count, not a flag, so that an
    // opening that ends inside a scene change does not give the back key
    // back before the blind has gone.
    // Each opening or scene change holds one while it runs (also when it ends
    // by an exception or is stopped).
    std::shared_ptr<int> _isWorking = std::make_shared<int>(0);
};

// One request to open something; made by its Builder. A configuration always
// carries a bag.
class FlowNavigationConfiguration {
public:
    class Builder {
    public:
        Builder& SetName(std::string name) { this->name = std::move(name); return *this; }
        Builder& SetLayer(FlowNavigation::UiLayer layer) { this->layer = layer; return *this; }
        Builder& SetParameters(std::shared_ptr<Skerry::Parameters> parameters) {
            this->parameters = std::move(parameters);
            return *this;
        }
        Builder& SetHideCallback(ViewController::HideCompleteDelegate hideCallback) {
            this->hideCallback = std::move(hideCallback);
            return *this;
        }
        // There is no way back to false.
        Builder& SetSingleMode() { isSingle = true; return *this; }
        const std::string& GetName() const { return name; }
        FlowNavigation::UiLayer GetUiLayer() const { return layer; }
        bool IsSingle() const { return isSingle; }
        const ViewController::HideCompleteDelegate& GetHideCallback() const { return hideCallback; }
        // The bag set, else a fresh empty one from the pool.
        std::shared_ptr<Skerry::Parameters> GetParameters();
        FlowNavigationConfiguration Build();

        std::string name;
        FlowNavigation::UiLayer layer = FlowNavigation::UiLayer::Page;
        bool isSingle = false;
        std::shared_ptr<Skerry::Parameters> parameters;
        ViewController::HideCompleteDelegate hideCallback;
    };

    std::string Name;
    FlowNavigation::UiLayer Layer = FlowNavigation::UiLayer::Page;
    bool IsSingle = false;
    std::shared_ptr<Skerry::Parameters> Parameters;
    ViewController::HideCompleteDelegate HideCallback;
};

template <class T>
T* FlowNavigation::PushUi(FlowNavigationConfiguration configuration) {
    engine::Transform* view = PushUi(std::move(configuration));
    return view ? view->gameObject().GetComponent<T>() : nullptr;
}

} // namespace Skerry
