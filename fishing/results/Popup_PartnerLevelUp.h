#pragma once
// The partner level-up popup in its least form: the partner's jingle and new
// level; closing it (OK or the back key) runs its "did_ok" once.
#include <functional>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Text;
}

namespace Rivercast {

class Popup_PartnerLevelUp : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Text> textLevel;
    std::function<void()> m_didOk;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBtnOk();
};

} // namespace Rivercast
