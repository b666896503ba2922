#pragma once
// The nickname input: a first name at the account creation (no cancel: the
// back key and the backdrop do nothing) or a new name from the profile
// (cancel allowed). A name is 2 to 12 text units long and holds no lone
// Hangul letter and none of the 32 refused characters; a refused name keeps
// the popup open with the reason in the lobby message popup.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/screens/PopupViewController.h"

#include <functional>
#include <optional>
#include <string>

namespace Rivercast {

class Popup_InputNickName : public PopupViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_InputNickName".
    static void RegisterTemplate();

    engine::Ref<engine::Text> _guideText;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _okButton, _changeButton, _closeButton, _backCloseButton;
    engine::Ref<engine::Image> _costIcon;
    engine::Ref<engine::Text> _costText;
    engine::Color costColor = engine::Color::white();
    bool _isActiveCancel = false;
    std::function<void(const std::string&)> _didOk;

    void Awake() override;
    // Renaming (cancel allowed) shows the cost of a new name (Definedvalue
    // 16; nothing while the player has never renamed) and starts with the
    // current name; a first name starts empty.
    void Open(bool isActiveCancel, std::function<void(const std::string&)> did);
    // The currency item and amount a new name costs the player now.
    static std::pair<int, int> RenameCost();
    void OnBtnOk();
    void OnBtnClose();
    bool IsCloseableAsBackKey() override { return _isActiveCancel; }

    // The first rule the name breaks, as the message text; nullopt when it passes.
    static std::optional<std::string> RefusalOf(const std::string& name);
    bool IsApplyInputNickName();

private:
    bool _wired = false;
};

} // namespace Rivercast
