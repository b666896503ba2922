/*
 * Builds the language popup from a code-made view template and fills its list by copying one
 * hidden item per language. Opening the popup stores the caller's callback, hides the item
 * template and hands each item its language number and that callback. A tap on an item then
 * changes the application's language, saves it, runs the callback and closes the popup through the
 * item's reference to it. The items live as long as the popup and are only refreshed when it is
 * shown again.
 */
#include "lobby/Popup_LanguageViewController.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"

void Popup_LanguageScrollItemViewController::Awake() {
    // A second wake would add a second click listener, and one tap would then run the whole
    // language change twice.
    if (_wired) return;
    _wired = true;
    if (!button) button = GetComponent<engine::Button>();
    if (!text) {
        auto texts = gameObject().GetComponentsInChildren<engine::Text>(true);
        if (!texts.empty()) text = texts.front();
    }
    // The listener holds an engine reference instead of a bare this, so a click that arrives after
    // the item is gone does nothing.
    const engine::Ref<Popup_LanguageScrollItemViewController> self(this);
    if (button) button->onClick.AddListener([self] { if (self) self->OnClick(); });
}

// The number indexes the language tables directly and has no range check, so it must come from the
// loop over aLanguage. The button of the language in use is disabled here, which is why Set has to
// run again whenever the list is shown.
void Popup_LanguageScrollItemViewController::Set(int languageType, std::function<void()> did) {
    type = languageType;
    didOk = std::move(did);
    if (text) text->text = Skerry::QX_Define::aLanguageName[static_cast<std::size_t>(type)];
    if (button) button->SetInteractable(type != Skerry::QX_App::Instance()->language);
}

void Popup_LanguageScrollItemViewController::OnClick() {
    Skerry::QX_App* app = Skerry::QX_App::Instance();
    app->language = type;
    app->selectLanguage = type;
    // The texts are switched before the callback runs, so a caller that rebuilds its screen in it
    // already reads the new language.
    Skerry::QX_Localization::Instance().SetCurrentLanguage(Skerry::QX_Define::aLanguage[static_cast<std::size_t>(type)]);
    app->SaveLanguage();
    const auto did = didOk; // the popup's close may reset the item
    if (did) did();
    if (auto* list = popup.get()) list->Close();
}

void Popup_LanguageViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Language", [](engine::GameObject& root) {
            engine::ViewNode("Popup_Language")
                .Stretch()
                .Group()
                .Add<Popup_LanguageViewController>()
                .Children({
                    engine::ButtonNode("blindButton").Stretch(),
                    engine::TextNode("title", "Language"),
                    engine::ViewNode("grid"),
                    engine::ButtonNode("itemTemplate", "language").Add<Popup_LanguageScrollItemViewController>(),
                    engine::ButtonNode("closeButton", "Close"),
                })
                .BuildRoot(root);
        });
}

void Popup_LanguageViewController::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!grid) grid = engine::FindChild(go, "grid");
    if (!itemTemplate) itemTemplate = engine::FindChild(go, "itemTemplate");
    if (!closeButton) closeButton = engine::FindWidget<engine::Button>(go, "closeButton");
    if (!blindButton) blindButton = engine::FindWidget<engine::Button>(go, "blindButton");
}

void Popup_LanguageViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    // Only the copies are meant to be seen; SetList activates each one, since it is copied from
    // this inactive object.
    if (itemTemplate) itemTemplate->SetActive(false);
    SetList();
}

// Runs on every Show, so the old listeners are removed first; otherwise each showing would add one
// more Close per tap.
void Popup_LanguageViewController::SetList() {
    const engine::Ref<Popup_LanguageViewController> self(this);
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([self] { if (self) self->Close(); });
    }
    if (blindButton) {
        blindButton->onClick.RemoveAllListeners();
        blindButton->onClick.AddListener([self] { if (self) self->Close(); });
    }
    if (items.empty() && itemTemplate) {
        // Without a grid the copies go directly under the popup.
        engine::Transform* parent = grid ? &grid->transform() : &transform();
        for (int i = 0; i < static_cast<int>(Skerry::QX_Define::aLanguage.size()); ++i) {
            engine::GameObject* copy = engine::Instantiate(*itemTemplate, parent);
            copy->transform().SetLocalPosition({0, 0, 0});
            copy->SetActive(true);
            copy->SetName("language_" + std::to_string(i));
            auto* item = copy->GetComponent<Popup_LanguageScrollItemViewController>();
            if (!item) continue;
            item->popup = self;
            items.emplace_back(item);
        }
    }
    // Also runs for a list built earlier, because the callback and the language in use may have
    // changed since. The position in the list serves as the language number.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].get()) item->Set(static_cast<int>(i), didOk);
}

void Popup_LanguageViewController::Close() { Rivercast::FlowNavigationHelper::Pop(this); }

// The item objects are destroyed before the base class finishes its own teardown, and references
// that are already empty are skipped.
void Popup_LanguageViewController::OnDestroy() {
    for (const auto& item : items)
        if (item) engine::Destroy(&item->gameObject());
    items.clear();
    PopupViewController::OnDestroy();
}
