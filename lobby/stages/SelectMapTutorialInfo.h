#pragma once
// The tutorial chapters shown instead of the fish and reward panels when the
// tutorial stage is selected; a chapter's button starts it in the fishing
// scene.
#include <memory>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

class SelectMap_Ui;
class SelectMapTutorilInfo_ButtonListUnit;

class SelectMapTutorialInfo : public Skerry::IBaseUi {
public:
    std::shared_ptr<tb_Stage> tbStage;
    engine::Ref<SelectMap_Ui> ui;
    // One row per chapter, chapter 1 first.
    std::vector<engine::Ref<SelectMapTutorilInfo_ButtonListUnit>> _chapters;

    void Awake() override;
    void SetActive(bool active, const std::shared_ptr<tb_Stage>& stage);
    // Starts a chapter: the guided first run moves on to its next step;
    // otherwise the chapter is armed at its first playable step group.
    void OnBtnStartTutorial(int chapterIndex);
};
