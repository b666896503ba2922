#pragma once
// Asks the player to confirm an action that costs a currency: title,
// explanation, the currency's icon and amount, OK and Cancel labelled by the
// caller. OK is usable only while the player holds enough, unless the caller
// hides the currency row; OK closes the popup and runs the caller's action.
// The popup itself charges nothing.
//
// Parameters: "title" (optional text), "desc", "ok", "cancel" (texts),
// "currency_index", "currency_amount" (ints), "currecy" (bool: the currency
// row shown and OK following the balance) and "did_ok" (the action, optional).
#include <functional>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class Popup_ConfirmConsumption : public Rivercast::PopupViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_ConfirmConsumption".
    static void RegisterTemplate();

    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _explain;
    engine::Ref<engine::Image> _currencyIcon;
    engine::Ref<engine::Text> _currencyAmount;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _blindCancelButton;
    engine::Ref<engine::GameObject> _currecyRoot;
    std::function<void()> _didOk;

    void Awake() override;
    void Start() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;

    void OnClickOk();
    void OnClickCancel();

private:
    void Close();
};
