/*
 * Runs the two title widgets that ask about and show the content update, and registers the view
 * templates they are built from. The update reports in through SetUpdateBarMaxCount, which resets
 * the count, and then through AddUpdateCount once per stored file; the call that reaches the
 * maximum hides the widget and hands control to the loading stepper. Downloads wait for the
 * isStartUpdateData flag of QX_App: the popup raises it in SetStartUpdateData, the loading bar as
 * soon as it is opened. Button presses go through stored callbacks, which a later opening
 * replaces.
 */
#include "data/update/Popup_UpdateData.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"

using Skerry::SetShown;

namespace {

void StartLoading(const engine::Ref<Skerry::ILoadingStepper>& stepper) {
    if (auto* s = stepper.get()) s->StartLoading();
}

std::string Kb(float value) { return sys::Format("{0:f1}", value); }

} // namespace

// ---------------------------------------------------------------- Popup_UpdateData

void Popup_UpdateData::Awake() {
    // The listeners hold a Ref and test it on each press, so a press that comes after the popup is
    // gone does nothing.
    engine::Ref<Popup_UpdateData> self(this);
    if (btnOk) btnOk->onClick.AddListener([self] {
        if (self) self.get()->OnBtnOk();
    });
    if (btnCancel) btnCancel->onClick.AddListener([self] {
        if (self) self.get()->OnBtnCancel();
    });
}

void Popup_UpdateData::SetActive(bool _isActive) { gameObject().SetActive(_isActive); }

void Popup_UpdateData::OpenPopup(const std::string& info, std::function<void()> _didOk) {
    // The two-action opening shows both buttons, so Cancel has to be hidden after it, not before.
    OpenPopup(info, std::move(_didOk), nullptr);
    SetShown(btnCancel, false);
}

void Popup_UpdateData::OpenPopup(const std::string& info, std::function<void()> _didOk,
                                 std::function<void()> _didCancel) {
    if (txtInfo) txtInfo->text = info;
    m_didOk = std::move(_didOk);
    m_didCancel = std::move(_didCancel);
    SetShown(btnOk, true);
    SetShown(btnCancel, true);
    if (barObj) barObj->SetActive(false);
    SetActive(true);
}

// Reads totalUpdateDataKbyteSize for its message, so SetUpdateBarMaxCount has to run first; before
// that the size reads 0.0KB.
void Popup_UpdateData::Open(engine::Ref<Skerry::ILoadingStepper> loadingStepper, std::function<void()> _didOk) {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Pop_Open);
    _loadingStepper = std::move(loadingStepper);
    m_didOk = std::move(_didOk);
    if (txtInfo)
        txtInfo->text = sys::Format(Skerry::QX_Localization::Instance().GetText("Update_DownloadFile", "Update"),
                                    Kb(totalUpdateDataKbyteSize) + "KB");
    if (barObj) barObj->SetActive(false);
    SetShown(btnOk, true);
}

void Popup_UpdateData::SetUpdateBarMaxCount(int _max, float _totalUpdateDataByteSize) {
    nowUpdateCount = 0;
    maxUpdateCount = static_cast<float>(_max);
    // Sizes are shown in units of 1000 bytes, not 1024: 2500000 bytes become 2500.0KB.
    totalUpdateDataKbyteSize = _totalUpdateDataByteSize / 1000.0f;
}

void Popup_UpdateData::AddUpdateCount() {
    ++nowUpdateCount;
    const float filled = bar ? bar->fillAmount() : 0.0f;
    if (txtBarProgressInfo)
        txtBarProgressInfo->text = sys::Format("({0}KB / {1}KB)", Kb(totalUpdateDataKbyteSize * filled),
                                               Kb(totalUpdateDataKbyteSize));
    // The maximum must be above 0 here. With 4 files the third call fills 0.75; the fourth fills 1
    // and ends the download phase.
    if (bar) bar->SetFillAmount(static_cast<float>(nowUpdateCount) / maxUpdateCount);
    if (maxUpdateCount <= static_cast<float>(nowUpdateCount)) {
        SetActive(false);
        StartLoading(_loadingStepper);
    }
}

// Raising the flag releases XUpdate::SaveUpdateFile, which polls it once a frame before it starts
// a download. OK is hidden since the choice is made, and the bar is shown instead.
void Popup_UpdateData::SetStartUpdateData() {
    Skerry::QX_App::Instance()->isStartUpdateData = true;
    SetShown(btnOk, false);
    if (barObj) barObj->SetActive(true);
    if (txtInfo) txtInfo->text = Skerry::QX_Localization::Instance().GetText("Update_Downloading", "Update");
}

void Popup_UpdateData::OnBtnOk() {
    // Runs a copy, because the action may open the popup again and so replace m_didOk while it is
    // still running. The popup stays open; closing it is left to the action or its owner.
    const auto action = m_didOk;
    if (action) action();
}

void Popup_UpdateData::OnBtnCancel() {
    const auto action = m_didCancel;
    // Cleared before the action runs, so a second press finds nothing left to run.
    m_didCancel = nullptr;
    if (action) action();
    ClosePopup();
}

void Popup_UpdateData::ClosePopup() {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Pop_Close);
    SetActive(false);
}

// ---------------------------------------------------------------- Popup_UpdateDataLoadingBar

void Popup_UpdateDataLoadingBar::SetActive(bool _isActive) { gameObject().SetActive(_isActive); }

void Popup_UpdateDataLoadingBar::Open(engine::Ref<Skerry::ILoadingStepper> loadingStepper,
                                      std::function<void()> _didOk) {
    _loadingStepper = std::move(loadingStepper);
    m_didOk = std::move(_didOk);
    SetStartUpdateData();
}

void Popup_UpdateDataLoadingBar::SetStartUpdateData() { Skerry::QX_App::Instance()->isStartUpdateData = true; }

void Popup_UpdateDataLoadingBar::SetUpdateBarMaxCount(int _max, float _totalUpdateDataByteSize) {
    nowUpdateCount = 0;
    maxUpdateCount = static_cast<float>(_max);
    totalUpdateDataKbyteSize = _totalUpdateDataByteSize / 1000.0f;
}

void Popup_UpdateDataLoadingBar::AddUpdateCount() {
    ++nowUpdateCount;
    if (sliderBar) sliderBar->SetValue(static_cast<float>(nowUpdateCount) / maxUpdateCount);
    if (maxUpdateCount <= static_cast<float>(nowUpdateCount)) {
        SetActive(false);
        StartLoading(_loadingStepper);
    }
}

// The action runs before the flag goes up, so whatever it prepares is in place before the
// downloads leave their wait.
void Popup_UpdateDataLoadingBar::OnBtnOk() {
    const auto action = m_didOk;
    if (action) action();
    SetStartUpdateData();
}

void Popup_UpdateDataLoadingBar::OnBtnCancel() { ClosePopup(); }
void Popup_UpdateDataLoadingBar::ClosePopup() { SetActive(false); }

// ---------------------------------------------------------------- templates

void UpdateWidgets::RegisterTemplates() {
    using engine::ButtonNode;
    using engine::GameObject;
    using engine::TextNode;
    using engine::ViewNode;
    // The button captions are looked up while the templates are registered, so the localization
    // needs its texts by then.
    auto& text = Skerry::QX_Localization::Instance();
    engine::ViewTemplates::Register(
        "Popup_UpdateData",
        ViewNode("Popup_UpdateData")
            .Stretch()
            .Add<Popup_UpdateData>()
            .Children({
                TextNode("txtInfo"),
                ButtonNode("btnOk", text.GetTextCommon("Common_Ok")),
                ButtonNode("btnCancel", text.GetTextCommon("Common_Cancel")),
                ViewNode("barObj").Children({
                    engine::ImageNode("bar"),
                    TextNode("txtBarProgressInfo"),
                }),
            })
            .Then([](GameObject& root) {
                // Add put the component on the root, so it can be dereferenced here. The names
                // searched for below must match those given to the nodes above.
                auto& popup = *root.GetComponent<Popup_UpdateData>();
                popup.btnOk = engine::FindWidget<engine::Button>(root, "btnOk");
                popup.btnCancel = engine::FindWidget<engine::Button>(root, "btnCancel");
                popup.barObj = engine::FindChild(root, "barObj");
                popup.bar = engine::FindWidget<engine::Image>(root, "bar");
                // Progress is drawn through the fill amount, so the image has to be of the Filled
                // type.
                if (popup.bar) popup.bar->type = engine::Image::Type::Filled;
                popup.txtBarProgressInfo = engine::FindWidget<engine::Text>(root, "txtBarProgressInfo");
                popup.txtInfo = engine::FindWidget<engine::Text>(root, "txtInfo");
            }));
    engine::ViewTemplates::Register(
        "Popup_UpdateDataLoadingBar",
        ViewNode("Popup_UpdateDataLoadingBar")
            .Stretch()
            .Add<Popup_UpdateDataLoadingBar>()
            .Children({engine::SliderNode("sliderBar")})
            .Then([](GameObject& root) {
                root.GetComponent<Popup_UpdateDataLoadingBar>()->sliderBar =
                    engine::FindWidget<engine::Slider>(root, "sliderBar");
            }));
}
