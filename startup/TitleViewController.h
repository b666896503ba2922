#pragma once
// The title scene. Its page runs the start-up to the login in a fixed order:
// installs the view models, shows the version, asks Korean-language players
// once to accept the terms, checks the network, asks the live server for the
// game server's address ("/status") and every server for the client set-up
// ("/ci"), then runs the content update and the application's loading
// sequence side by side (its loading bar shows their progress) and opens the
// login. The handshakes' failures reach the title itself (the pools are not
// loaded yet) and show in its own message popup.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/QX_ProjectInformation.h"
#include "framework/SceneController.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/ViewController.h"

#include <memory>
#include <string>
#include <vector>

class Popup_UpdateData;
class Popup_UpdateDataLoadingBar;
class XUpdate;

namespace Rivercast {

class CertificationViewController;
class Popup_AgreeInfoObj;

// One page of the terms popup: its check mark is the page's state.
class Popup_AgreeInfoNew : public engine::Component {
public:
    engine::Ref<Popup_AgreeInfoObj> agreeInfoObj;
    engine::Ref<engine::GameObject> agreeContent;
    engine::Ref<engine::Text> _titleLabel, _explainLabel, _explainLabel2;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::GameObject> _checkMark;

    void Awake() override;
    void Open(const std::string& title, const std::string& explain, const std::string& explain2);
    // Toggles the mark; 0.2 s later the owner checks every page.
    void OnConfirm();
    void InvokeCheckAllAgree();
    void InitScrollContentPos();
    bool IsChecked() const { return _checkMark && _checkMark->activeSelf(); }

private:
    bool _wired = false;
};

class Popup_AgreeInfoObj : public Skerry::ViewController {
public:
    std::vector<engine::Ref<Popup_AgreeInfoNew>> agreeInfos;
    std::vector<std::string> titles{"개인정보취급방침", "이용약관 수집 안내"};
    std::vector<std::string> fileNames{"agree_person", "agree_use"};

    void Open();
    // Hides the popup (its task ends) once every page is checked.
    void CheckAllAgree();
    void SetActive(bool active) { gameObject().SetActive(active); }
};

class Popup_AgreeCompleteInfo : public Skerry::ViewController {
public:
    engine::Ref<engine::Text> _explainLabel;
    engine::Ref<engine::Button> _confirmButton;

    void Awake() override;
    void Open(const std::string& title, const std::string& explain);

private:
    bool _wired = false;
};

class TitleViewController : public Skerry::ViewController, public Skerry::ILoadingStepper {
public:
    engine::Ref<Popup_AgreeInfoObj> agreeInfoObj;
    engine::Ref<Popup_AgreeCompleteInfo> completeAgreeInfo;
    engine::Ref<engine::GameObject> TitleInfo;
    engine::Ref<engine::GameObject> agreeContent;
    engine::Ref<engine::Slider> loadingBar;
    engine::Ref<engine::Text> _versionLbl;
    engine::Ref<Popup_UpdateData> popupUpdateData;
    engine::Ref<Popup_UpdateDataLoadingBar> popupUpdateDataLoadingBar;
    engine::Ref<CertificationViewController> _certificationVc;
    engine::Ref<engine::GameObject> gdprPopObj;
    engine::Ref<engine::Text> gdprWithDrawIdText;
    std::shared_ptr<const QX_ProjectInformation> projectInformation;

    void Awake() override;
    // The first step of the start-up.
    void Initialize();

    void StartLoading() override;
    void SetLoadingStep(float value) override;
    void FinishLoading() override;
    void PlatformLogin();
    void OpenGDPR(const std::string& nickname);
    void OpenWeb();
    std::shared_ptr<Skerry::WaitForTask<int>> OpenAgreeInfo2();

    // The steps, public for the scene's buttons and the tests.
    engine::Routine Terms();
    void CheckNetwork();
    void CheckServerKind();
    void RequestStatus();
    void RequestClientInit();
    engine::Routine StartUpdateAndLoading();
    engine::Routine CheckUpdate();

private:
    engine::Ref<Skerry::ILoadingStepper> AsStepper() { return engine::Ref<Skerry::ILoadingStepper>(this, *this); }
    void Message(const std::string& text, std::function<void()> action);
    // Files to download and no download bar to start them from: an error in
    // the log and the update popup's try again (the title anew) or quit.
    void NoDownloadBar(int files);
    bool _wired = false;
};

class TitleSceneController : public Skerry::SceneController {
public:
    engine::Ref<TitleViewController> _titleViewController;
    void Initialize(const Skerry::ParametersReader& parameters) override;

private:
    engine::Routine WaitForApp();
};

} // namespace Rivercast
