/*
 * Builds a small one-button popup and drives it from opening to close. Open plays the jingle,
 * fills the text and, in auto play, starts a timer that calls a method by the name registered in
 * Awake. Button, back key and timer all end in OnBtnOk, which acts only while the popup is
 * visible.
 */
#include "fishing/results/Popup_StageClear.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"

namespace Rivercast {

using Skerry::QX_Enum;

void Popup_StageClear::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_StageClear", [](engine::GameObject& root) {
            ViewNode("Popup_StageClear")
                .Stretch()
                .Group()
                .Add<Popup_StageClear>()
                .Children({TextNode("textExplain"), ButtonNode("btnOk", "OK")})
                .Then([](engine::GameObject& go) {
                    // The listener keeps a Ref and tests it at click time, so a click without a
                    // living component does nothing.
                    const engine::Ref<Popup_StageClear> self(go.GetComponent<Popup_StageClear>());
                    if (auto* ok = engine::FindWidget<engine::Button>(go, "btnOk")) ok->onClick.AddListener([self] {
                        if (self) self->OnBtnOk();
                    });
                })
                .BuildRoot(root);
        });
}

void Popup_StageClear::Awake() {
    PopupViewController::Awake();
    if (!textExplain) textExplain = engine::FindWidget<engine::Text>(gameObject(), "textExplain");
    // Invoke and CancelInvoke refer to the method by this string, so the three spellings must stay
    // the same.
    RegisterMethod("OnBtnOkForAuto", &Popup_StageClear::OnBtnOkForAuto);
}

void Popup_StageClear::Open(std::function<void()> didOk) {
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::Jingle_Levelup_Player);
    if (auto* text = textExplain.get())
        text->text = Skerry::QX_Localization::Instance().GetText("InGame_StageClear_Text", Skerry::eTextCategory::InGame);
    m_didOk = std::move(didOk); // kept, never called: the opener runs its own continuation
    if (Skerry::QX_DataManager::Instance().isAutoPlay)
        Invoke("OnBtnOkForAuto", Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME));
    Show();
}

void Popup_StageClear::OnBtnOk() {
    // Whichever close comes second, say the timer after a tap, stops here, so the popup is not
    // popped twice. The first one also cancels the pending timer.
    if (!IsVisible) return;
    CancelInvoke("OnBtnOkForAuto");
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void Popup_StageClear::OnBtnOkForAuto() { OnBtnOk(); }

} // namespace Rivercast
