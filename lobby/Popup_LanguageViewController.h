#pragma once
// The language list of the options: the eight languages by their native
// names, in eLanguage order. Choosing one switches the texts, stores the
// choice and runs the caller's "did_ok" before the popup closes; the current
// language cannot be chosen again. The list is built once per popup.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class Popup_LanguageViewController;

class Popup_LanguageScrollItemViewController : public engine::Component {
public:
    Popup_LanguageScrollItemViewController() = default;
    // A copy of the list's template finds its own widgets when it wakes.
    Popup_LanguageScrollItemViewController(const Popup_LanguageScrollItemViewController& other)
        : engine::Component(other) {}

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    engine::Ref<Popup_LanguageViewController> popup;
    int type = 0;
    std::function<void()> didOk;

    void Awake() override;
    void Set(int languageType, std::function<void()> did);
    void OnClick();

private:
    bool _wired = false;
};

class Popup_LanguageViewController : public Rivercast::PopupViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_Language".
    static void RegisterTemplate();

    engine::Ref<engine::GameObject> grid, itemTemplate;
    engine::Ref<engine::Button> closeButton, blindButton;
    std::vector<engine::Ref<Popup_LanguageScrollItemViewController>> items;
    std::function<void()> didOk;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnDestroy() override;
    void SetList();
    void Close();
};
