#pragma once
// One tutorial chapter row: the chapter's label and title, its start button
// (usable once the chapter is reached), its reward button or its clear
// label.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class SelectMapTutorialInfo;

class SelectMapTutorilInfo_ButtonListUnit : public engine::Component {
public:
    int chapterIndex = 0;
    engine::Ref<SelectMapTutorialInfo> panel;

    engine::Ref<engine::Text> _chapterLabel;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::GameObject> _clearLabel;
    engine::Ref<engine::CanvasGroup> _group;

    void Awake() override;

    void SetData(int chapter);
    void OnBtnReward();
    void OnBtnSelect();

private:
};
