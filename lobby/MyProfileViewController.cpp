/*
 * Builds the profile popup's view tree and drives it: Awake binds widgets and clicks, Show fills
 * in the player's data, and SetView swaps between grade and status. Player data comes from the
 * shared profile view model, looked up again through Model() on each use. A name change runs
 * PopupEditName, CheckNickName and then SuccessEditNickName, either directly or by way of the
 * server's answer in DidOnServerEditNickName. The stored name has to be updated before
 * SuccessEditNickName, which reads the label text back from the model.
 */
#include "lobby/MyProfileViewController.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "lobby/MyProfileStatusViewController.h"
#include "lobby/MyProfileUserGradeViewController.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "common/Popup_InputNickName.h"
#include "protocol/NetworkService.h"

namespace {

// Looked up per call instead of cached; the result may be null, so callers test it first.
std::shared_ptr<MyProfileViewModel> Model() {
    return Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
}

} // namespace

void MyProfileViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    // Awake finds the widgets by these object names, so a renamed node must be renamed there too;
    // otherwise its field stays empty and the null checks skip it. statusView starts inactive,
    // which matches the grade view that Show selects.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MyProfile", [](engine::GameObject& root) {
            ViewNode("Popup_MyProfile")
                .Stretch()
                .Group()
                .Add<MyProfileViewController>()
                .Children({
                    ButtonNode("blindButton").Stretch(),
                    engine::RawImageNode("thumbnail"),
                    TextNode("nickNameText"),
                    TextNode("levelText"),
                    TextNode("expText"),
                    engine::ImageNode("expBar"),
                    ButtonNode("nickNameButton", "Change name"),
                    ButtonNode("abilityButton", "Ability"),
                    ViewNode("gradeView").Add<MyProfileUserGradeViewController>().Children({
                        TextNode("gradeName"),
                        TextNode("gradeExp"),
                        engine::ImageNode("gradeBar"),
                        engine::RawImageNode("bigPicture"),
                        ButtonNode("gradeShopButton", "Grade shop"),
                        ViewNode("grid"),
                        ButtonNode("itemTemplate")
                            .Add<MyProfileUserGradeScrollItemViewController>()
                            .Children({TextNode("name"), engine::RawImageNode("picture"), ViewNode("lock"),
                                       ViewNode("select")}),
                    }),
                    ViewNode("statusView").Inactive().Add<MyProfileStatusViewController>().Children({
                        ViewNode("grid"),
                        ViewNode("itemTemplate")
                            .Add<MyProfileStatusScrollItemViewController>()
                            .Children({TextNode("name"), TextNode("value")}),
                    }),
                    ButtonNode("closeButton", "Close"),
                })
                .BuildRoot(root);
        });
}

void MyProfileViewController::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!nickNameText) nickNameText = engine::FindWidget<engine::Text>(go, "nickNameText");
    if (!levelText) levelText = engine::FindWidget<engine::Text>(go, "levelText");
    if (!expText) expText = engine::FindWidget<engine::Text>(go, "expText");
    if (!expBar) expBar = engine::FindWidget<engine::Image>(go, "expBar");
    if (!thumbnail) thumbnail = engine::FindWidget<engine::RawImage>(go, "thumbnail");
    if (!gradeView) gradeView = engine::FindChild(go, "gradeView");
    if (!statusView) statusView = engine::FindChild(go, "statusView");
    // The two controllers sit on the view objects, so these lookups have to come after gradeView
    // and statusView are found.
    if (!gradeViewController && gradeView) gradeViewController = gradeView->GetComponent<MyProfileUserGradeViewController>();
    if (!statusViewController && statusView) statusViewController = statusView->GetComponent<MyProfileStatusViewController>();
    if (!nickNameButton) nickNameButton = engine::FindWidget<engine::Button>(go, "nickNameButton");
    if (!closeButton) closeButton = engine::FindWidget<engine::Button>(go, "closeButton");
    if (!blindButton) blindButton = engine::FindWidget<engine::Button>(go, "blindButton");
    if (!abilityButton) abilityButton = engine::FindWidget<engine::Button>(go, "abilityButton");

    // The listeners hold a Ref and test it at click time, rather than capturing a bare this
    // pointer that could outlive the popup.
    const engine::Ref<MyProfileViewController> self(this);
    if (nickNameButton) {
        // Renaming is disabled when isObt is set; the flag is read here and not at each Show.
        nickNameButton->SetInteractable(!Skerry::QX_App::Instance()->isObt);
        nickNameButton->onClick.AddListener([self] { if (self) self->PopupEditName(); });
    }
    if (closeButton) closeButton->onClick.AddListener([self] { if (self) self->Close(); });
    if (blindButton) blindButton->onClick.AddListener([self] { if (self) self->Close(); });
    if (abilityButton)
        abilityButton->onClick.AddListener([self] {
            if (!self) return;
            // SetView doesn't write viewState, so the flip is stored first and then shown: from
            // Grade (0) a click gives Status (1), and the next gives Grade again.
            self->viewState = self->viewState == eView::Grade ? eView::Status : eView::Grade;
            self->SetView(self->viewState);
        });
}

void MyProfileViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    SetDefault();
    // The popup may have been left on the status view, so state and display are both reset. With
    // just one of them reset, the next ability click would pick the view already on screen.
    viewState = eView::Grade;
    SetView(eView::Grade);
}

// Copies the model's values into the widgets once and doesn't follow later changes, which is why
// SuccessEditNickName rewrites the name label itself. Without a model the widgets keep what they
// had.
void MyProfileViewController::SetDefault() {
    const auto model = Model();
    if (!model) return;
    if (nickNameText) nickNameText->text = model->GetPlayerNickName();
    if (levelText) levelText->text = model->GetPlayerLevel();
    if (expText) expText->text = model->GetPlayerExp();
    if (expBar) expBar->SetFillAmount(model->GetPlayerExpPercent());
    if (auto* picture = thumbnail.get()) {
        picture->texture = model->GetPlayerThumbnail();
        // With no texture the image is made fully transparent, so no blank box shows in its place.
        // White is set again for a real picture because the colour may still be clear from an
        // earlier fill.
        picture->color = picture->texture ? engine::Color::white() : engine::Color::clear();
    }
}

void MyProfileViewController::SetView(eView view) {
    // Both views go off first, so at most one of them is active whatever was shown before. The
    // chosen one is switched on before its controller fills it.
    if (gradeView) gradeView->SetActive(false);
    if (statusView) statusView->SetActive(false);
    if (view == eView::Status) {
        if (statusView) statusView->SetActive(true);
        if (auto* status = statusViewController.get()) status->Set();
    } else {
        if (gradeView) gradeView->SetActive(true);
        if (auto* grade = gradeViewController.get()) grade->SetGrade();
    }
}

// Runs from the rename button and again from the error path of CheckNickName, so a refused name
// leads back to a new input.
void MyProfileViewController::PopupEditName() {
    auto* input = Rivercast::FlowNavigationHelper::PushPopup<Rivercast::Popup_InputNickName>(
        Rivercast::ePopupUi::Popup_InputNickName);
    if (!input) return;
    const engine::Ref<MyProfileViewController> self(this);
    input->Open(true, [self](const std::string& name) {
        if (self) self->CheckNickName(name);
    });
}

void MyProfileViewController::CheckNickName(const std::string& name) {
    // Without a server connection the name goes straight into playerData and counts as accepted;
    // no request is made and nickName stays as it was.
    if (!Skerry::QX_App::Instance()->IsConnectServer()) {
        if (const auto player = Skerry::QX_DataManager::Instance().playerData) player->SetUserNickName(name);
        SuccessEditNickName();
        return;
    }
    // Kept for the time the request is under way, as DidOnServerEditNickName takes the name from
    // this field and not from the answer.
    nickName = name;
    const auto model = Model();
    if (!model) return;
    const engine::Ref<MyProfileViewController> self(this);
    model->RequestChangeNickname(name)
        ->OnSuccess([self](const Rivercast::Service::NicknameChangeService::ResponseContext& answer) {
            if (self) self->DidOnServerEditNickName(answer);
        })
        ->OnError([self](const Rivercast::Service::NicknameChangeService::ResponseContext& answer) {
            Rivercast::NetworkService::DefaultErrorHandler(answer, [self] {
                if (self) self->PopupEditName();
            });
        });
}

void MyProfileViewController::DidOnServerEditNickName(const Rivercast::Service::NicknameChangeService::ResponseContext& answer) {
    Skerry::QX_App::AnalyseTracklet("player_nick_edit");
    // Both stores are brought up to date, the player view model from the answer and playerData
    // from the sent name, before SuccessEditNickName reads the name back.
    if (const auto player = Rivercast::GameIoc::PlayerViewModel()) player->UpdatePlayer(answer.player);
    if (const auto data = Skerry::QX_DataManager::Instance().playerData) data->SetUserNickName(nickName);
    SuccessEditNickName();
}

void MyProfileViewController::SuccessEditNickName() {
    if (const auto model = Model(); model && nickNameText) nickNameText->text = model->GetPlayerNickName();
    Skerry::QX_PopupManager::Open(
        Skerry::ePopupType::ButtonType0,
        Skerry::QX_Localization::Instance().GetText("Popup_ChangeNickName_Complete", Skerry::eTextCategory::Popup), "",
        nullptr);
}

void MyProfileViewController::Close() { Rivercast::FlowNavigationHelper::Pop(this); }
