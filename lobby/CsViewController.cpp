/*
 * Builds the support popup from a template and runs it: the template makes named widgets, Awake
 * finds them by those names and wires the buttons, and Show fills in the localized title and body.
 * Both the close button and the blind button lead to Close, which pops the popup through the flow
 * navigator. The question button hands over to the option view model, which is looked up at the
 * click.
 */
#include "lobby/CsViewController.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "lobby/OptionViewModel.h"

// The node names here are the keys Awake searches by; a node renamed in one place alone leaves its
// field empty, and the null tests then pass over it without a word.
void CsViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Cs",
                                        [](engine::GameObject& root) {
                                            engine::ViewNode("Popup_Cs")
                                                .Stretch()
                                                .Group()
                                                .Add<CsViewController>()
                                                .Children({
                                                    engine::ButtonNode("blindButton").Stretch(),
                                                    engine::TextNode("title"),
                                                    engine::TextNode("body"),
                                                    engine::ButtonNode("questionButton", "Ask a question"),
                                                    engine::ButtonNode("closeButton", "Close"),
                                                })
                                                .BuildRoot(root);
                                        });
}

void CsViewController::Awake() {
    ViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!title) title = engine::FindWidget<engine::Text>(go, "title");
    if (!body) body = engine::FindWidget<engine::Text>(go, "body");
    if (!closeButton) closeButton = engine::FindWidget<engine::Button>(go, "closeButton");
    if (!blindButton) blindButton = engine::FindWidget<engine::Button>(go, "blindButton");
    if (!questionButton) questionButton = engine::FindWidget<engine::Button>(go, "questionButton");
    // The listeners hold a handle and test it at the click, so a click after the controller is
    // gone does nothing.
    const engine::Ref<CsViewController> self(this);
    if (closeButton) closeButton->onClick.AddListener([self] { if (self) self->Close(); });
    if (blindButton) blindButton->onClick.AddListener([self] { if (self) self->Close(); });
    if (questionButton)
        questionButton->onClick.AddListener([] {
            if (const auto model = Rivercast::GameIoc::OptionViewModel()) model->ZantrelCsUrl();
        });
}

// The texts are looked up at each display, so a popup shown again takes the wording the
// localization holds then.
void CsViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    auto& texts = Skerry::QX_Localization::Instance();
    if (title) title->text = texts.GetText("Option_Popup_Title", Skerry::eTextCategory::Option);
    if (body) body->text = texts.GetText("Option_Popup_text", Skerry::eTextCategory::Option);
}

// The base closes it through the navigator already; the second close finds
// it gone and does nothing.
void CsViewController::OnBackKey() {
    ViewController::OnBackKey();
    Close();
}

void CsViewController::Close() { Rivercast::FlowNavigationHelper::Pop(this); }
