#pragma once
// Popup_Lobby: the lobby's message popup (popup "Popup_Lobby"): an OK
// callback, no Cancel callback, no back-key lock, a title. SystemPopup: a
// titled system popup with OK and, optionally, Cancel callbacks (template
// "SystemPopup"). Popup_ScrollInfo: a title and a long explanation with a
// confirm button. None of them sets a result value.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/BasePopup.h"

namespace Rivercast {

class Popup_Lobby : public PopupViewController {
public:
    // An empty title shows the common "Common_Notify" text.
    void Open(Skerry::ePopupType _type, const std::string& _info, const std::string& _title,
              std::function<void()> _didOk);
    void OnBtnOk();
    void OnBtnCancel();
    // OK for ButtonType0, Cancel for the others.
    void OnBackKey() override;

    engine::Ref<engine::Button> btnBlindCancel;
    engine::Ref<engine::Button> btnBlindOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Text> textInfoCenter;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnOk;
    Skerry::ePopupType popupType = Skerry::ePopupType::ButtonType1;
    std::function<void()> m_didOk;
};

class Popup_ScrollInfo : public Skerry::ViewController {
public:
    void Awake() override;
    void OnClickConfirm() { Hide(); }
    // The title only when not empty; the explanation always.
    void Open(const std::string& title, const std::string& explain);

    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _explainLabel;
    engine::Ref<engine::Button> _confirmButton;
};

} // namespace Rivercast

class SystemPopup : public Skerry::ViewController {
public:
    void Start() override;
    // Pushes the template "SystemPopup" on the system layer at once.
    static SystemPopup* Spawn();
    std::shared_ptr<Skerry::WaitForTask<int>> Popup(const std::string& title, const std::string& explain,
                                                    std::function<void()> okCallback);
    std::shared_ptr<Skerry::WaitForTask<int>> Popup(const std::string& title, const std::string& explain,
                                                    std::function<void()> okCallback,
                                                    std::function<void()> cancelCallback);
    void OnClickOk();
    void OnClickCancel();
    // Cancel while the Cancel button is shown, else OK.
    void OnBackKey() override;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _explain;
    engine::Ref<engine::Button> _ok;
    engine::Ref<engine::Button> _cancel;
    std::function<void()> _okCallback;
    std::function<void()> _cancelCallback;

private:
    bool _wired = false;
};
