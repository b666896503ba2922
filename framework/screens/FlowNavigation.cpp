/*
 * Keeps a history of open screens and scenes whose last entry is the top. Opening goes through
 * PlaceView, which obtains a view from OnUiSpawn, parents it to its layer and pushes its entry;
 * the caller then shows it. Closing erases the entry, hides the view and, once hidden, lets
 * OnHidden return it through OnUiDespawn and wake the new top. A scene load empties the history
 * before it pushes its own entry. Both hooks must be set before screens are opened or closed, and
 * the back key does nothing while an opening or scene change is running.
 */
#include "framework/screens/FlowNavigation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "framework/screens/QX_UiManager.h"

namespace Skerry {

namespace {

const char* LayerName(FlowNavigation::UiLayer layer) {
    switch (layer) {
    case FlowNavigation::UiLayer::Page: return "page";
    case FlowNavigation::UiLayer::Popup: return "popup";
    case FlowNavigation::UiLayer::System: return "system";
    case FlowNavigation::UiLayer::Custom: return "custom";
    default: return "screen";
    }
}

// A full-screen child canvas of the navigator.
engine::GameObject* MakeLayerObject(engine::Transform& parent, const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent, false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size offset stretch the layer over its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

// Counts one opening or scene change for as long as it lives.
class WorkScope {
public:
    // The count is shared, not a plain reference to a navigator's field, so a coroutine that is
    // destroyed after the navigator can still lower it.
    explicit WorkScope(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    // A copy would lower the count twice for one raise.
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;
    ~WorkScope() { --*count_; }

private:
    std::shared_ptr<int> count_;
};

} // namespace

// ---- configuration ----

std::shared_ptr<Skerry::Parameters> FlowNavigationConfiguration::Builder::GetParameters() {
    // Falls back to a pooled object, so that the opening code can dereference Parameters without a
    // test. The fallback is not kept in the builder: a second Build asks the pool again.
    return parameters ? parameters : ParametersPool::Get();
}

FlowNavigationConfiguration FlowNavigationConfiguration::Builder::Build() {
    FlowNavigationConfiguration c;
    c.Name = name;
    c.Layer = layer;
    c.IsSingle = isSingle;
    c.HideCallback = hideCallback;
    c.Parameters = GetParameters();
    return c;
}

// ---- set-up ----

void FlowNavigation::Awake() {
    SceneBehaviourSingleton<FlowNavigation>::Awake();
    if (_instance.get() != this) return; // a later copy removes itself
    gameObject().SetName("FlowNavigation");
    MakeMissingGroups();
    // A blind assigned beforehand is skipped by MakeMissingGroups, so its starting state is set
    // here as well.
    _blindCanvasGroup->alpha = 0.0f;
    _blindCanvasGroup->blocksRaycasts = false;
    // The console front lists what the history holds.
    engine::ScreenStack::SetProvider([] {
        // The provider captures no navigator and may be called after it is gone, so it checks at
        // each call.
        if (!HasInstance()) return engine::ScreenStack::DefaultScreens();
        return Instance()->OpenScreens();
    });
}

std::vector<engine::ScreenEntry> FlowNavigation::OpenScreens() const {
    std::vector<engine::ScreenEntry> screens;
    // Screens that belong to a scene or to the overlay (the title page, the
    // consent panels, the top bar) lie below the history.
    for (engine::ScreenMarker* marker : engine::FindObjectsOfType<engine::ScreenMarker>())
        if (marker->gameObject().activeInHierarchy())
            screens.push_back({marker->gameObject().name(), marker->layer, &marker->gameObject()});
    // Oldest first, so the top comes last. Pages hidden under a later page are listed too; scene
    // entries and entries whose view is gone are left out.
    for (const PathPtr& e : _history)
        if (e->type == PathType::Ui && e->uiEntity)
            screens.push_back({e->name, LayerName(e->layer), &e->uiEntity->gameObject()});
    return screens;
}

// Makes just the groups whose reference is empty, so it can be called again after one was
// destroyed.
void FlowNavigation::MakeMissingGroups() {
    // Pages below popups below system popups; the blind above them all.
    if (!_pageGroup) _pageGroup = MakeLayerObject(transform(), "PageGroup", 10)->GetComponent<engine::RectTransform>();
    if (!_popupGroup)
        _popupGroup = MakeLayerObject(transform(), "PopupGroup", 30)->GetComponent<engine::RectTransform>();
    if (!_systemGroup)
        _systemGroup = MakeLayerObject(transform(), "SystemGroup", 40)->GetComponent<engine::RectTransform>();
    if (!_blindCanvasGroup) {
        engine::GameObject* blind = MakeLayerObject(transform(), "Blind", 100);
        // The image is what catches touches; the group's blocksRaycasts switches that on and off,
        // and its alpha the visibility.
        blind->AddComponent<engine::Image>();
        _blindCanvasGroup = blind->AddComponent<engine::CanvasGroup>();
        _blindCanvasGroup->alpha = 0.0f;
        _blindCanvasGroup->blocksRaycasts = false;
    }
}

void FlowNavigation::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ProcessBackKey();
}

// ---- history ----

bool FlowNavigation::HasHistory(const std::string& name) const {
    return std::any_of(_history.begin(), _history.end(), [&](const PathPtr& e) { return e->name == name; });
}

// Compares the entry itself, not its name, so another opening of the same screen is not mistaken
// for this one.
bool FlowNavigation::InHistory(const PathPtr& entry) const {
    return std::find(_history.begin(), _history.end(), entry) != _history.end();
}

engine::Transform* FlowNavigation::GetLayerTransform(UiLayer layer) {
    engine::RectTransform* rect = nullptr;
    switch (layer) {
    case UiLayer::Page: rect = _pageGroup.get(); break;
    case UiLayer::Popup: rect = _popupGroup.get(); break;
    case UiLayer::System: rect = _systemGroup.get(); break;
    // Custom screens hang directly under the navigator, beside the layer canvases.
    case UiLayer::Custom: return &transform();
    default: throw std::invalid_argument("a screen layer has no parent: " + std::to_string(static_cast<int>(layer)));
    }
    if (!rect) {
        MakeMissingGroups(); // something removed a group
        return GetLayerTransform(layer);
    }
    return &rect->transform();
}

// Makes a view and enters it in the history without showing it. A missing hook or an unknown layer
// throws; a view that cannot be made gives null, and as this is settled before other screens are
// touched, they and the history stay as they were.
FlowNavigation::PathPtr FlowNavigation::PlaceView(const std::string& name, UiLayer layer) {
    if (!OnUiSpawn) throw std::invalid_argument("the navigator has no hook that makes views (opening " + name + ")");
    engine::Transform* parent = GetLayerTransform(layer); // an unknown layer fails before anything is made
    ViewController* view = nullptr;
    try {
        view = OnUiSpawn(name);
    } catch (const std::exception& e) {
        engine::Log::Error("[FlowNavigation] the screen " + name + " cannot be made: " + e.what());
        return nullptr;
    }
    if (!view) {
        engine::Log::Error("[FlowNavigation] the screen " + name + " cannot be made: no view of that name");
        return nullptr;
    }
    engine::Transform& t = view->transform();
    t.SetParent(parent, false);
    if (auto* rect = view->GetComponent<engine::RectTransform>()) {
        // With no size offset the view's size comes from its anchors alone, whatever the template
        // held.
        rect->sizeDelta = {0, 0};
        rect->SetAnchoredPosition3D({0, 0, 0});
    } else {
        t.SetLocalPosition({0, 0, 0});
    }
    t.SetLocalScale({1, 1, 1});
    // A popup takes the touches that miss its widgets, as its dimmed
    // background does on a device: what lies under it cannot be pressed.
    if ((layer == UiLayer::Popup || layer == UiLayer::System) && !view->GetComponent<engine::Graphic>()) {
        auto* backdrop = view->gameObject().AddComponent<engine::Image>();
        // Fully transparent: the backdrop is not seen but is still a graphic that touches can hit.
        backdrop->color = engine::Color(0, 0, 0, 0);
    }

    auto entry = std::make_shared<PathDescription>();
    entry->type = PathType::Ui;
    entry->name = name;
    entry->uiEntity = view;
    entry->layer = layer;
    // The new entry is not pushed yet, so the back of the history is still the screen about to be
    // covered; it is told the name of the one that covers it.
    if (!_history.empty() && _history.back()->type == PathType::Ui)
        if (ViewController* top = _history.back()->uiEntity.get()) top->OnBackground(name);
    // A new page or custom screen switches off the pages in the history, while popups leave them
    // visible. This runs before the push, or a new page would switch itself off.
    if (layer == UiLayer::Page || layer == UiLayer::Custom) {
        for (const PathPtr& e : _history)
            if (e->layer == UiLayer::Page)
                if (ViewController* page = e->uiEntity.get()) page->gameObject().SetActive(false);
    }
    _history.push_back(entry);
    return entry;
}

// Opens a screen within the call and returns its transform, or null when it could not be made or
// Show has already closed it.
engine::Transform* FlowNavigation::PushUi(FlowNavigationConfiguration configuration) {
    const WorkScope working(_isWorking);
    // Must come before PlaceView, or the new screen would be closed with the others.
    if (configuration.IsSingle) PopAll();
    PathPtr entry = PlaceView(configuration.Name, configuration.Layer);
    if (!entry) {
        ParametersPool::Release(configuration.Parameters);
        return nullptr;
    }
    ViewController* view = entry->uiEntity.get();
    // Added before Show, because Show may close the view and the callback would then miss the
    // hiding.
    if (configuration.HideCallback) view->AddHideComplete(configuration.HideCallback);
    {
        // The inner scope ends the reader before its parameters go back to the pool, where another
        // opening may take them.
        const ParametersReader reader(*configuration.Parameters);
        view->Show(reader);
    }
    ParametersPool::Release(configuration.Parameters);
    configuration.Parameters.reset();
    // Show may have closed the view again.
    return entry->uiEntity ? &entry->uiEntity->transform() : nullptr;
}

void FlowNavigation::PushUiAsync(FlowNavigationConfiguration configuration) {
    StartCoroutine(PushUiAsyncRoutine(std::move(configuration)));
}

// Opens a screen over several frames: place it transparent, wait a frame, let it prepare, then
// show it. The configuration is taken by value because the coroutine outlives the call that
// started it.
engine::Routine FlowNavigation::PushUiAsyncRoutine(FlowNavigationConfiguration configuration) {
    const WorkScope working(_isWorking);
    if (configuration.IsSingle) {
        PopAll();
        co_await engine::NextFrame();
    }
    PathPtr entry = PlaceView(configuration.Name, configuration.Layer);
    if (!entry) {
        ParametersPool::Release(configuration.Parameters);
        co_return;
    }
    {
        ViewController* view = entry->uiEntity.get();
        engine::CanvasGroup* group = view->gameObject().GetOrAddComponent<engine::CanvasGroup>();
        // PlaceView has already attached the view, so it is made transparent to keep it unseen
        // during the wait and Prepare.
        group->alpha = 0.0f;
    }
    co_await engine::NextFrame();
    // Closed (or taken away) while it was being prepared: it is not shown.
    auto stillOpen = [&] { return InHistory(entry) && entry->uiEntity; };
    if (stillOpen()) {
        if (configuration.HideCallback) entry->uiEntity->AddHideComplete(configuration.HideCallback);
        co_await entry->uiEntity->Prepare();
    }
    // Asked again because Prepare may take several frames, in which the screen can be closed or
    // destroyed.
    if (stillOpen()) {
        const ParametersReader reader(*configuration.Parameters);
        entry->uiEntity->Show(reader);
    }
    // Reached whether or not the screen was shown, so a cancelled opening returns its parameters
    // too.
    ParametersPool::Release(configuration.Parameters);
    configuration.Parameters.reset();
}

// ---- closing ----

void FlowNavigation::Pop() {
    if (!_history.empty()) Pop(_history.back()->name);
}

// Searches from the oldest entry and closes the first match; an unknown name does nothing.
void FlowNavigation::Pop(const std::string& name) {
    for (const PathPtr& e : _history)
        if (e->name == name) {
            // The copy stays valid when the called Pop erases the element that e refers to. The
            // loop must end here, since erasing invalidates its iterators.
            Pop(PathPtr(e));
            return;
        }
}

void FlowNavigation::Pop(UiLayer layer) {
    if (_history.empty()) return;
    // Names are collected first, because closing changes the history and would break a loop over
    // it.
    std::vector<std::string> names;
    for (const PathPtr& e : _history)
        if (e->layer == layer) names.push_back(e->name);
    for (const std::string& name : names) Pop(name);
}

void FlowNavigation::Pop(const ViewController* entity) {
    if (!entity) return;
    for (const PathPtr& e : _history)
        if (e->uiEntity.get() == entity) {
            Pop(e->name);
            return;
        }
}

// Does the closing for the other overloads. The entry leaves the history before the view hides, so
// OnHidden finds the next screen on top and a repeated call for the same entry does nothing.
void FlowNavigation::Pop(const PathPtr& pathDesc) {
    const auto found = std::find(_history.begin(), _history.end(), pathDesc);
    if (found == _history.end()) return;
    const PathPtr entry = *found; // keeps it alive while closing
    _history.erase(found);
    if (entry->type == PathType::Scene) {
        // The controller ends its work before the unloading of its scene starts.
        if (SceneController* controller = entry->sceneController.get()) controller->Finalized();
        // Just an additively loaded scene is unloaded here; isSingle marks one that was loaded in
        // place of the others.
        if (!entry->isSingle) UnloadSceneAsync(entry->name);
        return;
    }
    if (!OnUiDespawn) throw std::invalid_argument("the navigator has no hook that takes views back (closing " + entry->name + ")");
    ViewController* view = entry->uiEntity.get();
    if (!view) return; // destroyed meanwhile: nothing to hide or take back
    // Hiding may finish in a later frame, when the navigator or the view may be gone, so the
    // callback holds references it can test and its own copy of the name.
    engine::Ref<FlowNavigation> self(this);
    engine::Ref<ViewController> viewRef(view);
    const std::string closedName = entry->name;
    // Registered before Hide, so that a hide which completes at once still reaches OnHidden.
    view->AddHideComplete([self, viewRef, closedName] {
        if (self) self->OnHidden(closedName, viewRef);
    });
    view->Hide();
}

// Runs when a closed view has finished hiding: returns the view, then wakes the screen now on top.
// With an empty history or a scene on top there is no screen to wake.
void FlowNavigation::OnHidden(const std::string& closedName, engine::Ref<ViewController> view) {
    if (view && OnUiDespawn) OnUiDespawn(&view->transform());
    if (_history.empty() || _history.back()->type != PathType::Ui) return;
    const PathPtr top = _history.back();
    ViewController* topView = top->uiEntity.get();
    if (!topView) return;
    // Undoes the switching off in PlaceView for a page that is on top again, before it hears
    // OnForeground. Pages further down stay inactive.
    if (top->layer == UiLayer::Page) topView->gameObject().SetActive(true);
    topView->OnForeground(closedName);
    if (OnForegroundUi) OnForegroundUi(top->name);
}

// Closes the entries through Pop, so views are hidden and scene controllers finalized. A hide that
// ends later calls OnHidden with whatever the history holds by then.
void FlowNavigation::PopAll() {
    while (!_history.empty()) {
        const std::size_t before = _history.size();
        Pop();
        if (_history.size() == before) _history.pop_back(); // cannot happen; never loop forever
    }
    _history.clear();
}

// ---- back key ----

void FlowNavigation::ProcessBackKey() {
    // During an opening or scene change the top entry may be a screen that is not shown yet, so
    // the key is dropped.
    if (IsWorking() || _history.empty()) return;
    const PathPtr top = _history.back();
    if (top->type == PathType::Scene) return;
    // While the loading indicator shows, a request is out (or a load runs):
    // the key must not close the screen its answer is for. Only a system
    // popup, drawn above the indicator, still hears it.
    if (top->layer != UiLayer::System && QX_UiManager::HasInstance() && QX_UiManager::Instance()->IsLoadingShown())
        return;
    ViewController* view = top->uiEntity.get();
    if (!view) {
        // Its view was destroyed from outside: the entry goes, so the key
        // works again on what is below.
        engine::Log::Warning("[FlowNavigation] the screen " + top->name + " was gone; its entry is dropped");
        _history.pop_back();
        return;
    }
    // The navigator closes nothing itself here: the view decides whether it hears the key and what
    // the key does.
    if (view->IsCloseableAsBackKey()) view->OnBackKey();
}

// ---- scenes ----

void FlowNavigation::ChangeScene(FlowNavigationConfiguration configuration) {
    StartCoroutine(ChangeSceneRoutine(std::move(configuration)));
}

void FlowNavigation::PushScene(FlowNavigationConfiguration configuration) {
    StartCoroutine(PushSceneRoutine(std::move(configuration)));
}

engine::Routine FlowNavigation::ChangeSceneRoutine(FlowNavigationConfiguration configuration) {
    const WorkScope working(_isWorking);
    // However the change ends (also cut short), the last one lifts the blind.
    struct BlindLift {
        FlowNavigation& navigator;
        ~BlindLift() {
            // This object is declared after the WorkScope and so is destroyed before it: its own
            // change is still counted, and a count of 1 means that no other work is running.
            if (*navigator._isWorking == 1 && navigator._blindCanvasGroup) navigator._blindCanvasGroup->blocksRaycasts = false;
        }
    } const lift{*this};
    if (!_blindCanvasGroup) MakeMissingGroups();
    engine::CanvasGroup& blind = *_blindCanvasGroup;
    blind.blocksRaycasts = true;
    // The blind runs on real time: a pause that stops the game's clock
    // (timeScale 0) in the middle of a change must not leave it blocking.
    engine::DOFade(blind, 1.0f, 0.1f)->SetUpdate(true);
    // As long as the fade, so the blind is opaque before the old scene goes. With the wait inside
    // LoadSceneRoutine, a successful change spends at least 4 x 0.1 = 0.4 seconds in fixed waits.
    co_await engine::WaitForSecondsRealtime(0.1f);
    co_await LoadSceneRoutine(std::move(configuration), engine::LoadSceneMode::Single);
    co_await engine::WaitForSecondsRealtime(0.1f);
    // The blind may have been destroyed during the load, so the reference is tested again instead
    // of using the local taken before the waits.
    if (_blindCanvasGroup) {
        engine::DOFade(*_blindCanvasGroup, 0.0f, 0.1f)->SetUpdate(true);
        _blindCanvasGroup->blocksRaycasts = false;
    }
    // Keeps the change counted as work until the fade-out has ended.
    co_await engine::WaitForSecondsRealtime(0.1f);
    // Memory clean-up: the engine frees a resource as soon as nothing holds
    // it, so there is nothing more to ask for here.
}

engine::Routine FlowNavigation::PushSceneRoutine(FlowNavigationConfiguration configuration) {
    // No blind is used here, and the loaded scenes stay because the mode is additive; the history
    // is still emptied by LoadSceneRoutine.
    const WorkScope working(_isWorking);
    co_await LoadSceneRoutine(std::move(configuration), engine::LoadSceneMode::Additive);
}

engine::Routine FlowNavigation::LoadSceneRoutine(FlowNavigationConfiguration configuration, engine::LoadSceneMode mode) {
    PopAll();
    auto entry = std::make_shared<PathDescription>();
    entry->isSingle = mode == engine::LoadSceneMode::Single;
    entry->type = PathType::Scene;
    entry->name = configuration.Name;
    // Pushed before the load starts, so screens still hiding after PopAll find a scene on top in
    // OnHidden and wake nothing.
    _history.push_back(entry);
    if (ILoadingStepper* stepper = LoadingStepper.get()) {
        stepper->StartLoading();
        // Gives what StartLoading put up a frame to appear. The stepper is fetched anew after each
        // wait, since it may be gone by then.
        co_await engine::NextFrame();
    }
    std::shared_ptr<engine::SceneLoadOperation> load = engine::SceneManager::LoadSceneAsync(configuration.Name, mode);
    if (!load) {
        // An unknown scene (the engine logged it): no entry is left for it.
        engine::Log::Error("[FlowNavigation] the scene " + configuration.Name + " cannot be loaded");
        // Searched for instead of taken from the back, because other entries may have been pushed
        // during the wait above.
        const auto at = std::find(_history.begin(), _history.end(), entry);
        if (at != _history.end()) _history.erase(at);
        ParametersPool::Release(configuration.Parameters);
        if (ILoadingStepper* stepper = LoadingStepper.get()) stepper->FinishLoading();
        co_return;
    }
    load->SetAllowSceneActivation(false);
    bool done = load->isDone();
    while (!done) {
        co_await engine::NextFrame();
        if (ILoadingStepper* stepper = LoadingStepper.get()) stepper->SetLoadingStep(load->progress());
        // Activation is held back until progress passes 0.8: at 0.75 the scene stays inactive, at
        // 0.85 it may start.
        load->SetAllowSceneActivation(load->progress() > 0.8f);
        done = load->isDone();
    }
    engine::Scene scene = engine::SceneManager::GetSceneByName(configuration.Name);
    // If the lookup by name finds nothing, the scene held by the load operation is used.
    if (!scene.IsValid()) scene = load->scene();
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        // Looks at the root objects themselves, not their children, and stops at the first
        // controller. The entry keeps it so that Pop can finalize it later.
        if (SceneController* controller = root->GetComponent<SceneController>()) {
            entry->sceneController = controller;
            {
                const ParametersReader reader(*configuration.Parameters);
                controller->Initialize(reader);
            }
            ParametersPool::Release(configuration.Parameters);
            configuration.Parameters.reset();
            break;
        }
    }
    // Real time, as the blind's waits: a scene that opens paused still ends its loading.
    co_await engine::WaitForSecondsRealtime(0.1f);
    if (ILoadingStepper* stepper = LoadingStepper.get()) stepper->FinishLoading();
}

std::shared_ptr<WaitForTask<>> FlowNavigation::UnloadSceneAsync(const std::string& name) {
    auto task = std::make_shared<WaitForTask<>>(true);
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(name);
    // No operation means there is nothing to wait for, so the task is finished at once and a
    // waiting caller does not hang.
    if (!unload || unload->isDone()) {
        task->Finish();
        return task;
    }
    StartCoroutine(WatchUnload(std::move(unload), task));
    return task;
}

// Checks the operation once a frame and then finishes the task. Both pointers are taken by value,
// so they live as long as the coroutine does, even if the caller drops the task.
engine::Routine FlowNavigation::WatchUnload(std::shared_ptr<engine::AsyncOperation> operation,
                                            std::shared_ptr<WaitForTask<>> task) {
    while (!operation->isDone()) co_await engine::NextFrame();
    task->Finish();
}

} // namespace Skerry
