/*
 * Switches between scenes and records the ones visited, so that a back step can return to an
 * earlier one. A change despawns the old scene's pooled objects, updates the history and
 * sceneType, and starts a coroutine that loads the scene named by sceneType. The coroutine shows
 * the loading indicator around the load and then replaces baseSceneMain. Going back trims the
 * history and runs the same change.
 */
#include "framework/QX_SceneManager.h"

#include "engine/EnumText.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"

#include <algorithm>
#include <stdexcept>

namespace Skerry {

namespace {

std::function<void(bool)> g_loading;
const bool g_registered = (engine::Statics::Register([] { g_loading = {}; }), true);

void ShowLoading(bool show) {
    if (g_loading) g_loading(show);
}

} // namespace

void QX_SceneManager::SetLoadingIndicator(std::function<void(bool)> show) { g_loading = std::move(show); }

void QX_SceneManager::Init() {
    if (bInit) return;
    sceneHistory.clear();
    bInit = true;
}

void QX_SceneManager::ChangeScene(eGameScene scene, eGameUi ui, bool bLoadedScene) {
    // baseSceneMain still refers to the outgoing scene here, because CreateScene replaces it only
    // after the load.
    if (IBaseSceneMain* main = baseSceneMain.get()) main->AllDespawn();
    activeUi = ui;
    AddSceneHistory(scene);
    sceneType = scene;
    LoadScene(bLoadedScene);
}

void QX_SceneManager::AddSceneHistory(eGameScene scene) {
    if (scene == eGameScene::Lobby) sceneHistory.clear();
    sceneHistory.push_back(scene);
}

void QX_SceneManager::LoadScene(bool bLoadedScene) { StartCoroutine(CreateScene(bLoadedScene)); }

engine::Routine QX_SceneManager::CreateScene(bool bLoadedScene) {
    if (!bLoadedScene) {
        ShowLoading(true);
        const auto load = engine::SceneManager::LoadSceneAsync(engine::EnumName(sceneType));
        if (!load) {
            // An unknown scene (already reported by the engine): nothing loads.
            ShowLoading(false);
            co_return;
        }
        while (!load->isDone()) {
            // Activation is withheld up to and including 0.8 and allowed above it, say at 0.85;
            // the test runs again each frame until the load is done.
            load->SetAllowSceneActivation(load->progress() > 0.8f);
            co_await engine::NextFrame();
        }
    }
    baseSceneMain = engine::FindObjectOfType<IBaseSceneMain>();
    co_await engine::WaitForSeconds(0.1f);
    ShowLoading(false);
}

void QX_SceneManager::BackChangeScene() {
    if (sceneHistory.size() < 2) throw std::out_of_range("QX_SceneManager: no earlier scene to return to");
    sceneHistory.pop_back(); // the current scene
    // The change records the earlier scene again; taken off here first, it
    // stays in the history once, so each back step reaches an earlier scene.
    const eGameScene before = LoadBeforeScene();
    // With three scenes recorded, the two pops leave one and ChangeScene appends the middle one
    // again, giving two.
    sceneHistory.pop_back();
    ChangeScene(before, eGameUi::Null, false);
}

QX_SceneManager::eGameScene QX_SceneManager::LoadBeforeScene() const {
    if (sceneHistory.empty()) throw std::out_of_range("QX_SceneManager: the scene history is empty");
    return sceneHistory.back();
}

void QX_SceneManager::RemoveSceneHistory(eGameScene scene) {
    // Only the earliest matching entry goes; later duplicates stay.
    const auto found = std::find(sceneHistory.begin(), sceneHistory.end(), scene);
    if (found != sceneHistory.end()) sceneHistory.erase(found);
}

} // namespace Skerry
