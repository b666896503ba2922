#pragma once
// The popup that tells every mission of the stage is done. It keeps the
// opener's continuation but never calls it: the stage mission story flow
// that opened it keeps its own. OK, the back key and the auto-play close pop
// it.
#include <functional>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ResultPopups.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace Rivercast {

class Popup_StageClear : public PopupViewController, public IStageClearPopup {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Text> textExplain;
    std::function<void()> m_didOk;

    void Awake() override;
    void Open(std::function<void()> didOk) override;
    void OnBtnOk();
    void OnBtnOkForAuto();
    void OnBackKey() override { OnBtnOk(); }
};

} // namespace Rivercast
