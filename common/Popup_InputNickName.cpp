/*
 * Asks for a nickname in one of two modes chosen by Open: a first name without a way out, or a
 * paid rename that can be cancelled. Awake must have bound the widgets before Open, because Open
 * configures only those already found. On confirmation the typed text passes through RefusalOf,
 * and only an accepted name reaches the stored callback and closes the popup. Nothing is charged
 * here; the callback receives the name alone.
 */
#include "common/Popup_InputNickName.h"

#include "data/TableData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"

namespace Rivercast {

namespace {

// Text units of the name as the game counts them (UTF-16).
std::size_t TextUnits(const std::string& text) {
    // Counts from the UTF-8 lead bytes without decoding. A Hangul syllable takes three bytes but
    // counts 1, and a four-byte character such as an emoji counts 2, as it needs a surrogate pair
    // in UTF-16. An empty string gives 0.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if ((ch & 0xC0) == 0x80) continue; // continuation byte
        // A lead byte of 0xF0 or more starts a four-byte sequence, which lies outside the range
        // that one UTF-16 unit can hold.
        units += ch >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string PopupText(const std::string& key) { return Skerry::QX_Localization::Instance().GetText(key, "Popup"); }

} // namespace

void Popup_InputNickName::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_InputNickName",
                                        [](engine::GameObject& root) {
                                            // Both confirming buttons are built here; Open later
                                            // leaves just one of them active.
                                            engine::ViewNode("Popup_InputNickName")
                                                .Stretch()
                                                .Group()
                                                .Add<Popup_InputNickName>()
                                                .Children({
                                                    engine::ButtonNode("_backCloseButton").Stretch(),
                                                    engine::TextNode("_guideText"),
                                                    engine::InputNode("_inputField", "", 0),
                                                    engine::ButtonNode("_okButton", "OK"),
                                                    engine::ButtonNode("_changeButton", "Change"),
                                                    engine::ButtonNode("_closeButton", "Close"),
                                                    engine::ImageNode("_costIcon"),
                                                    engine::TextNode("_costText"),
                                                })
                                                .BuildRoot(root);
                                        });
}

void Popup_InputNickName::Awake() {
    PopupViewController::Awake();
    // A second wake must not add the listeners again, or one click would run its handler twice.
    if (_wired) return;
    engine::GameObject& go = gameObject();
    if (!_guideText) _guideText = engine::FindWidget<engine::Text>(go, "_guideText");
    if (!_inputField) _inputField = engine::FindWidget<engine::InputField>(go, "_inputField");
    if (!_okButton) _okButton = engine::FindWidget<engine::Button>(go, "_okButton");
    if (!_changeButton) _changeButton = engine::FindWidget<engine::Button>(go, "_changeButton");
    if (!_closeButton) _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    if (!_backCloseButton) _backCloseButton = engine::FindWidget<engine::Button>(go, "_backCloseButton");
    if (!_costIcon) _costIcon = engine::FindWidget<engine::Image>(go, "_costIcon");
    if (!_costText) _costText = engine::FindWidget<engine::Text>(go, "_costText");
    // The handlers keep a Ref and test it before use, so a click that arrives after the popup is
    // gone does nothing. OK and Change lead to the same handler; they differ only in which mode
    // shows them.
    const engine::Ref<Popup_InputNickName> self(this);
    if (_okButton) _okButton->onClick.AddListener([self] { if (self) self->OnBtnOk(); });
    if (_changeButton) _changeButton->onClick.AddListener([self] { if (self) self->OnBtnOk(); });
    if (_closeButton) _closeButton->onClick.AddListener([self] { if (self) self->OnBtnClose(); });
    if (_backCloseButton) _backCloseButton->onClick.AddListener([self] { if (self) self->OnBtnClose(); });
    _wired = true;
}

// The flag also drives IsCloseableAsBackKey, so the back key, the backdrop and the close button
// are allowed or refused together. Change replaces OK when cancelling is allowed.
void Popup_InputNickName::Open(bool isActiveCancel, std::function<void(const std::string&)> did) {
    _isActiveCancel = isActiveCancel;
    if (_backCloseButton) _backCloseButton->SetInteractable(isActiveCancel);
    if (_closeButton) _closeButton->gameObject().SetActive(isActiveCancel);
    if (_changeButton) _changeButton->gameObject().SetActive(isActiveCancel);
    if (_okButton) _okButton->gameObject().SetActive(!isActiveCancel);
    if (_guideText)
        _guideText->text = sys::Format(PopupText("Popup_InputNickName_Guide"), Skerry::QX_Define::PLAYER_NAME_MIN_CHAR,
                                       Skerry::QX_Define::PLAYER_NAME_MAX_CHAR);
    if (_costIcon) _costIcon->gameObject().SetActive(isActiveCancel);
    if (_costText) _costText->gameObject().SetActive(isActiveCancel);
    if (isActiveCancel) {
        const auto [currency, amount] = RenameCost();
        const auto player = GameIoc::PlayerViewModel();
        // A missing player model counts as not enough, whatever the cost.
        const bool enough = player && player->GetConsumeItemCount(currency) >= amount;
        if (_costIcon) _costIcon->sprite = sys::Format("Item_{0}", currency);
        if (_costText) {
            _costText->text = std::to_string(amount);
            _costText->color = enough ? costColor : engine::Color::red();
        }
        // The second test keeps a free rename possible when there is no player model: the balance
        // check fails then, but an amount of 0 still enables Change.
        if (_changeButton) _changeButton->SetInteractable(enough || amount <= 0);
        const auto data = Skerry::QX_DataManager::Instance().playerData;
        if (_inputField) _inputField->SetText(data ? data->nickName : std::string());
    } else if (_inputField) {
        _inputField->SetText("");
    }
    _didOk = std::move(did);
}

// Field1 is the currency item and Field2 the amount. With Field1 = 3 and Field2 = 100 the result
// is {3, 0} before the first rename and {3, 100} afterwards. Absent player data counts as never
// renamed.
std::pair<int, int> Popup_InputNickName::RenameCost() {
    const auto row = tb_Definedvalue::Manager.GetItemByIndex(16);
    if (!row) {
        engine::Log::Warning("Definedvalue row 16 (the rename cost) is missing: renaming costs nothing");
        // The zero amount keeps the Change button usable in Open, so a missing row does not block
        // renaming.
        return {0, 0};
    }
    const auto data = Skerry::QX_DataManager::Instance().playerData;
    const bool renamedBefore = data && data->GetPlayerNameCheck();
    return {row->Field1, renamedBefore ? row->Field2 : 0};
}

// Changes no state and needs no open popup. Length is tested before content, so a name that breaks
// several rules reports only the first. A single Hangul syllable is three bytes long but one unit,
// and is refused as too short; thirteen Latin letters are refused as too long.
std::optional<std::string> Popup_InputNickName::RefusalOf(const std::string& name) {
    const std::size_t units = TextUnits(name);
    if (units < static_cast<std::size_t>(Skerry::QX_Define::PLAYER_NAME_MIN_CHAR))
        return sys::Format(PopupText("Popup_InputNickName_ErrorTooShort"), Skerry::QX_Define::PLAYER_NAME_MIN_CHAR);
    if (units > static_cast<std::size_t>(Skerry::QX_Define::PLAYER_NAME_MAX_CHAR))
        return sys::Format(PopupText("Popup_InputNickName_ErrorTooLong"), Skerry::QX_Define::PLAYER_NAME_MAX_CHAR);
    // Both content checks share one message, so the player is not told which of them failed.
    if (!QX_Util::CheckHangul(name) || QX_Util::ExistSpecialChar(name)) return PopupText("Popup_InputNickName_ErrorNotAllowWord");
    return std::nullopt;
}

// Has a visible effect besides its result: a refusal opens the message popup. A missing input
// field is treated as an empty name, which then fails the minimum length.
bool Popup_InputNickName::IsApplyInputNickName() {
    const std::string name = _inputField ? _inputField->text() : std::string();
    if (const auto refusal = RefusalOf(name)) {
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, *refusal, "", nullptr);
        return false;
    }
    return true;
}

// A refusal returns before the pop, so the typed text stays available for correction. Otherwise
// the callback runs first and the popup is removed after it, meaning this popup is still open
// during the callback. The name is passed exactly as typed, without trimming.
void Popup_InputNickName::OnBtnOk() {
    if (!IsApplyInputNickName()) return;
    const std::string name = _inputField ? _inputField->text() : std::string();
    if (_didOk) _didOk(name);
    FlowNavigationHelper::Pop(this);
}

// Leaves without calling the stored callback, so the caller gets no notice of a cancel.
void Popup_InputNickName::OnBtnClose() { FlowNavigationHelper::Pop(this); }

} // namespace Rivercast
