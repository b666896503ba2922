#pragma once
// The rewards of a tutorial chapter after its first clear (and from the stage
// list's reward buttons): the title "Chapter N" in yellow and the caller's
// text, one cell per reward of the chapter's TutorialReward row whose count
// is at least 1. OK runs the caller's action, then closes; the back key
// closes it only outside the tutorial.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One reward cell: the item icon and "x N".
class TutorialRewardListUnit : public engine::Component {
public:
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Text> textRewradInfo;

    TutorialRewardListUnit() = default;
    TutorialRewardListUnit(const TutorialRewardListUnit& other) : engine::Component(other) {}
    void Awake() override;
};

class Popup_TutorialReward : public Rivercast::PopupViewController {
public:
    static constexpr int kRewardCells = 4;

    int chapterIndex = 0;
    std::function<void()> m_didOk;
    engine::Ref<engine::Text> textInfo;
    std::vector<engine::Ref<TutorialRewardListUnit>> tutorialRewardList;
    engine::Ref<engine::Button> btnOk;

    static void RegisterTemplate();

    Popup_TutorialReward() = default;
    Popup_TutorialReward(const Popup_TutorialReward& other) : PopupViewController(other) {}

    void Awake() override;
    void Open(int chapter, const std::string& text, std::function<void()> callback);
    void OnBtnOk();
    bool IsCloseableAsBackKey() override;

private:
    bool _wired = false;
};
