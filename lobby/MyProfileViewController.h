#pragma once
// The profile popup: nickname, level and experience, the profile picture and
// two views, the user grade (default at every show) and the status. The
// nickname button opens the nickname input with cancel allowed; an accepted
// name goes to "/user/nick/chng" when the game talks to the server (an
// error shows the code's text and its OK reopens the input), else it is
// taken at once.
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "protocol/services/AccountLobbyServices.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

class MyProfileStatusViewController;
class MyProfileUserGradeViewController;

class MyProfileViewController : public Rivercast::PopupViewController {
public:
    enum class eView { Grade = 0, Status = 1 };

    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_MyProfile".
    static void RegisterTemplate();

    engine::Ref<engine::Text> nickNameText, levelText, expText;
    engine::Ref<engine::Image> expBar;
    engine::Ref<engine::RawImage> thumbnail;
    engine::Ref<engine::GameObject> gradeView, statusView;
    engine::Ref<MyProfileUserGradeViewController> gradeViewController;
    engine::Ref<MyProfileStatusViewController> statusViewController;
    engine::Ref<engine::Button> nickNameButton, closeButton, blindButton, abilityButton;
    eView viewState = eView::Grade;
    std::string nickName; // the name being sent

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;

    void SetDefault();
    void SetView(eView view);
    void PopupEditName();
    void CheckNickName(const std::string& name);
    void DidOnServerEditNickName(const Rivercast::Service::NicknameChangeService::ResponseContext& answer);
    void SuccessEditNickName();
    void Close();
};
