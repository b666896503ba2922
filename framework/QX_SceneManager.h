#pragma once
// The older scene changer with its own history of scenes. The game's screens
// change scenes through the navigation; this manager is initialised at
// start-up and keeps the main object of the current scene.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton_SceneBehaviour.h"
#include "framework/SceneController.h"

#include <functional>
#include <vector>

namespace Skerry {

class QX_SceneManager : public QX_Singleton_SceneBehaviour<QX_SceneManager> {
public:
    using eGameScene = QX_Enum::eGameScene;
    using eGameUi = QX_Enum::eGameUi;

    // Once: the empty history.
    void Init();
    // Despawns the current scene's pooled objects, records the scene and loads it.
    void ChangeScene(eGameScene scene, eGameUi ui, bool bLoadedScene);
    // Lobby empties the history first.
    void AddSceneHistory(eGameScene scene);
    void LoadScene(bool bLoadedScene);
    engine::Routine CreateScene(bool bLoadedScene);
    // Back to the scene before the current one, which then ends the history;
    // std::out_of_range (and no change) when the history has no earlier scene.
    void BackChangeScene();
    // The last scene of the history; std::out_of_range when it is empty.
    eGameScene LoadBeforeScene() const;
    void RemoveSceneHistory(eGameScene scene);

    // The overlay's inner loading indicator, installed by the screen layer.
    static void SetLoadingIndicator(std::function<void(bool)> show);

    bool bInit = false;
    engine::Ref<IBaseSceneMain> baseSceneMain;
    eGameScene sceneType = static_cast<eGameScene>(0);
    std::vector<eGameScene> sceneHistory;
    eGameUi activeUi = eGameUi::Null;
};

} // namespace Skerry
