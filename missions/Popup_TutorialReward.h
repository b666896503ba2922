#pragma once
// The rewards of a tutorial chapter: one line per reward of the chapter's
// TutorialReward row (amounts above 0), under the caller's text. Its close
// button closes it and runs the caller's action.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class Popup_TutorialReward : public Rivercast::PopupViewController {
public:
    int chapterIndex = 0;
    std::function<void()> m_didOk;
    engine::Ref<engine::Text> _infoText;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Button> _closeButton;

    static void RegisterTemplate();

    void Awake() override;
    void Open(int chapter, const std::string& text, std::function<void()> callback);
    void OnBtnClose();

private:
    bool _wired = false;
};
