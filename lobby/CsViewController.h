#pragma once
// The support popup: its text and the button to the publisher's support site.
#include "engine/Ref.h"
#include "framework/screens/ViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class CsViewController : public Skerry::ViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_Cs".
    static void RegisterTemplate();

    engine::Ref<engine::Text> title, body;
    engine::Ref<engine::Button> closeButton, blindButton, questionButton;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override;
    void Close();
};
