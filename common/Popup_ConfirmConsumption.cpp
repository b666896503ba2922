/*
 * Shows a cost confirmation filled wholly from the caller's parameters. Awake binds the widgets by
 * name, Start connects the clicks, and Show then writes the texts, compares the cost with the
 * balance and stores the caller's action. OnClickOk hands that action on, while the cancel button
 * and the backdrop share a path that drops it. The labels and the balance are written only in
 * Show, so a balance that changes while the popup is open does not alter the OK button.
 */
#include "common/Popup_ConfirmConsumption.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/ScreenTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "player/PlayerViewModel.h"

namespace {

// The first label under a button carries its caption.
engine::Text* Caption(engine::Button* button) {
    if (!button) return nullptr;
    auto found = button->gameObject().GetComponentsInChildren<engine::Text>(true);
    return found.empty() ? nullptr : found.front();
}

// Writes even an empty text. A caller that leaves out "ok" or "cancel" therefore blanks the
// template's "OK" or "Cancel" caption instead of keeping it.
void SetCaption(engine::Button* button, const std::string& text) {
    if (auto* label = Caption(button)) label->text = text;
}

} // namespace

void Popup_ConfirmConsumption::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_ConfirmConsumption", [](engine::GameObject& root) {
            // The node names must match the strings in Awake exactly, including the spelling of
            // "_currecyRoot", or the lookup finds no widget.
            engine::ViewNode("Popup_ConfirmConsumption")
                .Stretch()
                .Group()
                .Add<Popup_ConfirmConsumption>()
                .Children({
                    ButtonNode("_blindCancelButton").Stretch(),
                    TextNode("_titleLabel"),
                    TextNode("_explain"),
                    engine::ViewNode("_currecyRoot").Children({engine::ImageNode("_currencyIcon"), TextNode("_currencyAmount")}),
                    ButtonNode("_okButton", "OK"),
                    ButtonNode("_cancelButton", "Cancel"),
                })
                .BuildRoot(root);
        });
}

// A layout that names its widgets: they are found by name.
void Popup_ConfirmConsumption::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    // A field that is already set is kept; only empty ones are searched for.
    if (!_titleLabel) _titleLabel = engine::FindWidget<engine::Text>(go, "_titleLabel");
    if (!_explain) _explain = engine::FindWidget<engine::Text>(go, "_explain");
    if (!_currencyIcon) _currencyIcon = engine::FindWidget<engine::Image>(go, "_currencyIcon");
    if (!_currencyAmount) _currencyAmount = engine::FindWidget<engine::Text>(go, "_currencyAmount");
    if (!_okButton) _okButton = engine::FindWidget<engine::Button>(go, "_okButton");
    if (!_cancelButton) _cancelButton = engine::FindWidget<engine::Button>(go, "_cancelButton");
    if (!_blindCancelButton) _blindCancelButton = engine::FindWidget<engine::Button>(go, "_blindCancelButton");
    if (!_currecyRoot) _currecyRoot = engine::FindChild(go, "_currecyRoot");
}

void Popup_ConfirmConsumption::Start() {
    if (auto* ok = _okButton.get()) ok->onClick.AddListener([this] { OnClickOk(); });
    if (auto* cancel = _cancelButton.get()) cancel->onClick.AddListener([this] { OnClickCancel(); });
    if (auto* blind = _blindCancelButton.get()) blind->onClick.AddListener([this] { OnClickCancel(); });
}

void Popup_ConfirmConsumption::Show(const Skerry::ParametersReader& parameters) {
    Rivercast::PopupViewController::Show(parameters);
    auto& texts = Skerry::QX_Localization::Instance();
    // The fallback title depends on the key being absent. A "title" passed as an empty string
    // stays empty.
    const std::string title = parameters.ContainsKey("title")
                                  ? parameters.GetValue<std::string>("title")
                                  : texts.GetText("Common_Notify", Skerry::eTextCategory::Common);
    if (auto* label = _titleLabel.get()) label->text = title;
    if (auto* explain = _explain.get()) explain->text = parameters.GetValueOrDefault<std::string>("desc", "");
    SetCaption(_okButton.get(), parameters.GetValueOrDefault<std::string>("ok", ""));
    SetCaption(_cancelButton.get(), parameters.GetValueOrDefault<std::string>("cancel", ""));

    // These three values are read without a default, so the caller supplies them even when the
    // currency row is hidden.
    const int currency = parameters.GetValue<int>("currency_index");
    const int amount = parameters.GetValue<int>("currency_amount");
    const bool showCurrency = parameters.GetValue<bool>("currecy");
    if (auto* icon = _currencyIcon.get()) icon->sprite = sys::Format("Item_{0}", currency);
    const auto player = Rivercast::GameIoc::PlayerViewModel();
    // Without a player model the balance counts as 0, so any positive cost is out of reach. For
    // example, holding 30 against a cost of 50 gives a red amount, while a cost of 0 still passes.
    const int held = player ? player->GetConsumeItemCount(currency) : 0;
    const bool enough = held >= amount;
    if (auto* amountText = _currencyAmount.get()) {
        amountText->text = std::to_string(amount);
        amountText->color = enough ? engine::Color::white() : engine::Color::red();
    }
    if (auto* root = _currecyRoot.get()) root->SetActive(showCurrency);
    // With the row hidden the balance does not matter: OK stays usable even when 30 is held
    // against 50.
    if (auto* ok = _okButton.get()) ok->SetInteractable(enough || !showCurrency);
    // Replaces the action of an earlier Show, or clears it when none is passed.
    _didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
}

void Popup_ConfirmConsumption::OnClickOk() {
    // The action is copied first so that it does not depend on this object once Close has popped
    // it. Running it after the pop also lets it open another screen without this popup being on
    // top.
    auto action = _didOk;
    Close();
    if (action) action();
}

void Popup_ConfirmConsumption::OnClickCancel() { Close(); }

void Popup_ConfirmConsumption::Close() { Rivercast::FlowNavigationHelper::Pop(this); }
