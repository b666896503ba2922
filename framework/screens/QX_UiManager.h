#pragma once
// The overlay above every page: the top bar, the loading indicator (the
// navigator's loading display), the mission toast and the message banner,
// and the popups it holds itself outside the navigation history (network
// error, end of service, community page). It is
// kept across scenes; when the scene gives it no parts it makes its own.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/QX_Singleton_SceneBehaviour.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/ILoadingStepper.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/ScreenNames.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace Rivercast {

// The network error notice of the title, shown by activating its own object
// (outside the history; the back key does not reach it).
class Popup_NetworkConnectError : public engine::Component {
public:
    void Awake() override;
    void Open(Skerry::ePopupType _type, const std::string& info, const std::string& title, std::function<void()> didOk,
              bool _isLockBackKey = false);
    // Hides it, then runs the OK callback.
    void BtnOk();
    // Only forgets the OK label; the popup stays open.
    void BtnCancel() { strTextOk.clear(); }
    void SetActive(bool _isActive) { gameObject().SetActive(_isActive); }

    engine::Ref<engine::Button> btnBlindCancel;
    engine::Ref<engine::Button> btnBlindOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Text> textInfoCenter;
    engine::Ref<engine::Text> textOk;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnOk;
    Skerry::ePopupType popupType = Skerry::ePopupType::ButtonType1;
    std::function<void()> _didOk;
    std::string strTextOk;
    bool isLockBackKey = false;

private:
    bool _wired = false;
};

} // namespace Rivercast

namespace Skerry {

// Held by the overlay; nothing in the game shows it.
class Popup_EndOfService : public Rivercast::PopupViewController {
public:
    void Awake() override;
    void SetActive(bool active) { gameObject().SetActive(active); }
    bool IsActive() const { return gameObject().activeSelf(); }
    void BtnOk() { SetActive(false); }
    void OnBackKey() override {
        if (!isLockBackKey) SetActive(false);
    }

    engine::Ref<engine::Button> btnOk;
    bool isLockBackKey = false;

private:
    bool _wired = false;
};

// Held by the overlay: the community page notice (the lobby's back key
// closes it first when it is open).
class Popup_NaverCafe : public Rivercast::PopupViewController {
public:
    // The community board page; a setting.
    inline static std::string communityUrl = "https://cafe.naver.com/";

    void Awake() override;
    void SetActive(bool active) { gameObject().SetActive(active); }
    bool IsActive() const { return gameObject().activeSelf(); }
    void BtnClose() { SetActive(false); }
    // Opens the community page in the browser and hides the notice.
    void BtnOk();
    void OnBackKey() override {
        if (!isLockBackKey) SetActive(false);
    }

    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnClose;
    bool isLockBackKey = false;

private:
    bool _wired = false;
};

class QX_UiManager : public QX_Singleton_SceneBehaviour<QX_UiManager>, public ILoadingStepper {
public:
    void Awake() override;
    // Hides the top bar.
    void OnEnable() override;

    // The top bar for the page that opens or comes back on top; the object,
    // when given, moves to the local position (0, 0, 100) on the lobby and
    // in-game pages.
    void PostChangeUI(Rivercast::ePageUi _eUI, engine::GameObject* activeObject);
    void SetInnerLoading(bool _isActive, bool _isActiveBg = false);
    void SetLoading(bool _isActive) { SetInnerLoading(_isActive); }
    bool IsLoadingShown() const;

    void StartLoading() override { SetInnerLoading(true); }
    void SetLoadingStep(float) override {} // no progress is displayed
    void FinishLoading() override { SetInnerLoading(false); }

    void ExtendScreenFullSize(engine::Image* _image);
    void ExtendScreenFullSize(engine::GameObject* _go);
    engine::Vector2 GetScreenFullSize();
    // Drawn just below the top bar.
    void SetUiCanvasChild(engine::Transform* _trans);

    // This overlay as the navigator's loading display.
    engine::Ref<ILoadingStepper> AsLoadingStepper() { return engine::Ref<ILoadingStepper>(this, *this); }

    engine::Ref<engine::RectTransform> uiRectTransform;
    engine::Ref<Rivercast::RC_TopInfo> topInfo;
    engine::Ref<engine::GameObject> innerLoading;
    // The finished-missions toast and the system-message banner: the overlay
    // makes their objects, hidden; the missions and events features attach
    // their components (NotifyCompleteMissionObj::Of, NotifyMessage::Of).
    engine::Ref<engine::GameObject> notifyCompleteMissionRoot;
    engine::Ref<engine::GameObject> notifyMessageRoot;
    engine::Ref<Rivercast::Popup_NetworkConnectError> popupNetworkConnectError;
    engine::Ref<Popup_EndOfService> popupEndOfService;
    engine::Ref<Popup_NaverCafe> popupCafe;
    std::vector<engine::Ref<engine::Image>> imageBI;
    engine::Ref<engine::Transform> LodingTrans;

private:
    engine::RectTransform* UiRect();
    void MakeMissingParts();
};

} // namespace Skerry

// A full-screen blind image: when it starts, the overlay gives its image
// named "Blind" the size of the UI root.
class QX_ExtendBlind : public Skerry::IBaseUi {
public:
    void Awake() override { InitInternalSprite(); }
    void Start() override;
};
