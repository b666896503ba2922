#pragma once
// The fish panel of the stage selection: the selected stage's information
// view or its fish list (one cell per fish record of the last stage-select
// answer, in the server's order), and the start button, which sets up the
// stage and opens the fishing scene.
#include <memory>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

class SelectMap_Ui;
class SelectMapFishListUnit;

class SelectMapFishInfo : public Skerry::IBaseUi {
public:
    enum class eMode { bossInfo = 0, fishList = 1 };

    std::shared_ptr<tb_Stage> tbStage;
    std::vector<engine::Ref<SelectMapFishListUnit>> listItem;
    eMode mode = eMode::bossInfo;

    engine::Ref<SelectMap_Ui> ui;
    engine::Ref<engine::RectTransform> _content; // the fish list content
    engine::Ref<engine::GameObject> _slotTemplate;
    // One view per mode, by the mode's value.
    std::vector<engine::Ref<engine::GameObject>> _modeViews;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _fishListButton;
    engine::Ref<engine::Button> _stageInfoButton;

    void Awake() override;

    void SetInfo(const std::shared_ptr<tb_Stage>& stage);
    void DictionaryToList();
    void SetMode(eMode value);
    void OnBtnFishList();
    void OnBtnStageInfo();
    // Starts the selected stage: music off, the start sound, the stage set
    // up with the intro when it differs from the last one started in this
    // process, the list index stored, the attribution events outside the
    // tutorial, then the fishing scene.
    void OnBtnStartGame();
    void SetActive(bool active);

private:
    bool _initialised = false;
    engine::Vector2 _contentStart;
};
