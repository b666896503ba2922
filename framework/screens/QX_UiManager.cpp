/*
 * Keeps one overlay of shared widgets above the pages and decides which of them are visible.
 * Waking builds the parts the scene did not supply, and from then on page changes reach the top
 * bar through PostChangeUI. The state of the loading indicator lives outside the overlay, in
 * file-level statics: a plain switch set by SetInnerLoading and a count raised by
 * LoadingIndicator::Hold, both applied by ShowLoading. The popups bind their buttons in an Awake
 * that does nothing until btnOk is set, so it can be called again once the fields are filled.
 */
#include "framework/screens/QX_UiManager.h"

#include "framework/screens/QX_Localization.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/Statics.h"
#include "framework/screens/LoadingIndicator.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"

namespace Rivercast {

void Popup_NetworkConnectError::Awake() {
    // Returns with _wired still false while btnOk is empty, so MakeMissingParts can add the
    // component, fill its fields and call Awake again. Once wired, a further call adds no second
    // set of listeners, which would run BtnOk twice for one press.
    if (_wired || !btnOk) return;
    _wired = true;
    // The listeners capture a Ref and test it at each press, so a press that comes after the popup
    // is gone does nothing instead of using a dangling pointer.
    engine::Ref<Popup_NetworkConnectError> self(this);
    // The plain and the blind button of a pair share one action; btnCancel and the blind buttons
    // may be absent from the layout.
    for (auto* button : {&btnOk, &btnBlindOk})
        if (*button) (*button)->onClick.AddListener([self] {
            if (self) self->BtnOk();
        });
    for (auto* button : {&btnCancel, &btnBlindCancel})
        if (*button) (*button)->onClick.AddListener([self] {
            if (self) self->BtnCancel();
        });
}

// Fills in the texts and the callback before showing the object, so the new notice is complete
// when it appears. The title argument is ignored.
void Popup_NetworkConnectError::Open(Skerry::ePopupType _type, const std::string& info, const std::string&,
                                     std::function<void()> didOk, bool _isLockBackKey) {
    popupType = _type;
    isLockBackKey = _isLockBackKey;
    _didOk = std::move(didOk);
    Skerry::ArrangeMessageLayout(*this, _type, info, _isLockBackKey);
    // A caller that wants another label sets strTextOk before Open. BtnOk and BtnCancel clear it,
    // so the next Open falls back to the common text.
    if (strTextOk.empty()) strTextOk = Skerry::QX_Localization::Instance().GetTextCommon("Common_Ok");
    if (textOk) textOk->text = strTextOk;
    SetActive(true);
}

void Popup_NetworkConnectError::BtnOk() {
    SetActive(false);
    // Runs a copy, because the callback may call Open again and replace _didOk while the old
    // function is still executing. Hiding comes first for the same reason: done afterwards, it
    // would close a popup the callback had just reopened.
    std::function<void()> didOk = _didOk;
    if (didOk) didOk();
    strTextOk.clear();
}

} // namespace Rivercast

namespace Skerry {

using engine::GameObject;
using engine::ViewNode;

void Popup_EndOfService::Awake() {
    if (_wired || !btnOk) return;
    _wired = true;
    engine::Ref<Popup_EndOfService> self(this);
    if (btnOk) btnOk->onClick.AddListener([self] {
        if (self) self->BtnOk();
    });
}

void Popup_NaverCafe::Awake() {
    // btnOk alone decides whether the popup is ready to wire, so btnClose has to be set before the
    // Awake that finds btnOk; set later, it would get no listener.
    if (_wired || !btnOk) return;
    _wired = true;
    engine::Ref<Popup_NaverCafe> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (self) self->BtnClose();
    });
    if (btnOk) btnOk->onClick.AddListener([self] {
        if (self) self->BtnOk();
    });
}

// Reads the static communityUrl at the press, so a change made while the notice is open still
// counts.
void Popup_NaverCafe::BtnOk() {
    engine::Device::OpenURL(communityUrl);
    SetActive(false);
}

void QX_UiManager::Awake() {
    // The base class settles first which copy is the instance. The test after it relies on that,
    // so a second copy builds no parts and installs no hooks.
    QX_Singleton_SceneBehaviour<QX_UiManager>::Awake();
    if (_instance.get() != this) return; // a later copy removes itself
    MakeMissingParts();
    ScreenHooks::Install();
}

void QX_UiManager::OnEnable() {
    if (topInfo) topInfo->SetActive(false);
}

// Tests each part on its own, so a scene may supply some and leave the rest to be made here, and a
// repeated call does not duplicate parts already held.
void QX_UiManager::MakeMissingParts() {
    if (!GetComponent<engine::RectTransform>()) {
        auto* rect = gameObject().AddComponent<engine::RectTransform>();
        // Anchors on opposite corners with no extra size make the root fill its parent;
        // GetScreenFullSize reports this rect as the screen size.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
    }
    // Above the pages, below the popups.
    if (!GetComponent<engine::Canvas>()) {
        gameObject().AddComponent<engine::Canvas>()->sortingOrder = 20;
        gameObject().AddComponent<engine::CanvasScaler>();
    }
    auto child = [this](const ViewNode& node) {
        GameObject* go = GameObject::Create(node.name());
        go->transform().SetParent(&transform(), false);
        node.BuildInto(*go);
        return go;
    };
    if (!topInfo) {
        // The contents layout: the back button and the page title; the
        // player's picture and its button to the profile on every layout.
        GameObject* bar = child(ViewNode("TopInfo").Anchors({0, 1}, {1, 1}).Size(0, 100).Children({
            ViewNode("Contents").Inactive().Children({
                engine::ButtonNode("_backButton", "Back").At(-560, 0).Size(120, 80),
                engine::TextNode("_titleLabel").At(-380, 0).Size(240, 80),
            }),
            engine::RawImageNode("_playerImage").At(-200, 0).Size(80, 80),
            engine::ButtonNode("_btnPlayerInfo", "Profile").At(-200, 0).Size(80, 80),
            ViewNode("StatusBar"),
            ViewNode("Lobby").Inactive(),
            ViewNode("InGame").Inactive(),
            engine::ImageNode("BackText").Stretch().Inactive(),
        }));
        // Listed above the screens (the console front shows it beside the top one).
        bar->AddComponent<engine::ScreenMarker>()->layer = engine::ScreenMarker::kBarLayer;
        auto* top = bar->AddComponent<Rivercast::RC_TopInfo>();
        top->_titleLabel = engine::FindWidget<engine::Text>(*bar, "_titleLabel");
        top->_playerImage = engine::FindWidget<engine::RawImage>(*bar, "_playerImage");
        top->_backButton = engine::FindWidget<engine::Button>(*bar, "_backButton");
        top->_btnPlayerInfo = engine::FindWidget<engine::Button>(*bar, "_btnPlayerInfo");
        // Has to follow both button lookups: BindButtons counts as done once either button is
        // present, and one set later would stay unbound.
        top->BindButtons(); // its fields were set after its creation notice
        top->SetPlayerImage(nullptr); // no picture until the login brings one
        top->objStatusBar = engine::FindChild(*bar, "StatusBar");
        top->objLobby = engine::FindChild(*bar, "Lobby");
        top->objContents = engine::FindChild(*bar, "Contents");
        top->objInGame = engine::FindChild(*bar, "InGame");
        top->imgBackText = engine::FindChild(*bar, "BackText");
        topInfo = top;
        // Stays hidden until PostChangeUI shows it for a lobby or contents page.
        bar->SetActive(false);
    }
    // The brand images laid over the screen while it is captured for a
    // share, one per position (0 the fishing result, 1 the partner room and
    // the fish tank).
    if (imageBI.empty())
        for (int position = 0; position < 2; ++position) {
            // The position is also the index into imageBI, so the images are appended in this
            // order: position 0 becomes BI_0 at index 0.
            const std::string name = "BI_" + std::to_string(position);
            GameObject* go = child(engine::ImageNode(name, name).Anchors({0, 0}, {0, 0}).Size(240, 80).At(140, 60));
            go->SetActive(false);
            imageBI.emplace_back(go->GetComponent<engine::Image>());
        }
    if (!innerLoading) {
        // A layer of its own above the popups (the overlay's canvas lies
        // below them); its full-screen backdrop takes the touches.
        innerLoading = child(ViewNode("InnerLoading")
                                 .Stretch()
                                 .Canvas(LoadingIndicator::kSortingOrder)
                                 .Add<engine::Image>([](engine::Image& backdrop) { backdrop.color = engine::Color(0, 0, 0, 0); })
                                 .Children({engine::ImageNode("imgLoading", "loading").Size(120, 120)}));
        // Without this the nested canvas would follow the overlay's order, and kSortingOrder would
        // not lift it above the popups.
        if (auto* canvas = innerLoading->GetComponent<engine::Canvas>()) canvas->overrideSorting = true;
        innerLoading->SetActive(false);
    }
    // The toast and the banner wait hidden until their features show them.
    if (!notifyCompleteMissionRoot) {
        GameObject* go = child(ViewNode("NotifyCompleteMissionObj").Anchors({0, 1}, {1, 1}).Size(0, 120).Children({
            ViewNode("infoTrans").Stretch().Children({
                engine::TextNode("textTitle"),
                engine::TextNode("textMissionInfo"),
            }),
        }));
        // Listed above the screens while it shows (the console front).
        go->AddComponent<engine::ScreenMarker>()->layer = engine::ScreenMarker::kBarLayer;
        notifyCompleteMissionRoot = go;
        go->SetActive(false);
    }
    if (!notifyMessageRoot) {
        GameObject* go =
            child(ViewNode("NotifyMessage").Anchors({0, 1}, {1, 1}).Size(0, 80).Children({engine::TextNode("textMessage")}));
        // Slides in, and out again; the end of the way out hides it.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "NotifyMessage";
        engine::AnimationClip on{"notifymessage_on", 0.3f, false, {}};
        engine::AnimationClip off{"notifymessage_off", 0.3f, false, {}};
        // The event time equals the clip's length of 0.3, so it fires as the way out ends; a new
        // length must move both. It is added before the clips are copied into the controller,
        // since a later push would change only the local clip.
        off.events.push_back(engine::AnimationEvent{0.3f, "CallBackEventCheckNextNotify", {}, 0.0f, 0});
        controller->clips = {on, off};
        controller->states = {engine::AnimatorState{on.name, on.name, 1.0f}, engine::AnimatorState{off.name, off.name, 1.0f}};
        controller->defaultState = on.name;
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(std::move(controller));
        // Listed above the screens while it shows (the console front).
        go->AddComponent<engine::ScreenMarker>()->layer = engine::ScreenMarker::kBarLayer;
        notifyMessageRoot = go;
        go->SetActive(false);
    }
    if (!popupNetworkConnectError) {
        GameObject* go = child(ScreenTemplates::MessageLayout("Popup_NetworkConnectError"));
        go->SetActive(false);
        auto* popup = go->AddComponent<Rivercast::Popup_NetworkConnectError>();
        // Must come before the Awake call below, which leaves without wiring anything while btnOk
        // is empty.
        ScreenTemplates::WireMessageFields(*popup, *go);
        popup->Awake(); // its fields were set after its creation notice
        popupNetworkConnectError = popup;
    }
    if (!popupEndOfService) {
        GameObject* go = child(ViewNode("Popup_EndOfService").Stretch().Group().Children({
            engine::ButtonNode("btnOk", "OK"),
        }));
        go->SetActive(false);
        auto* popup = go->AddComponent<Popup_EndOfService>();
        popup->btnOk = engine::FindWidget<engine::Button>(*go, "btnOk");
        popup->Awake();
        popupEndOfService = popup;
    }
    if (!popupCafe) {
        GameObject* go = child(ViewNode("Popup_NaverCafe").Stretch().Group().Children({
            engine::ButtonNode("btnClose", "Close").At(-140, -120),
            engine::ButtonNode("btnOk", "OK").At(140, -120),
        }));
        go->SetActive(false);
        auto* popup = go->AddComponent<Popup_NaverCafe>();
        popup->btnOk = engine::FindWidget<engine::Button>(*go, "btnOk");
        popup->btnClose = engine::FindWidget<engine::Button>(*go, "btnClose");
        popup->Awake();
        popupCafe = popup;
    }
}

void QX_UiManager::PostChangeUI(Rivercast::ePageUi _eUI, GameObject* activeObject) {
    using Rivercast::ePageUi;
    using Rivercast::eTopInfoMode;
    Rivercast::RC_TopInfo* top = topInfo.get();
    switch (_eUI) {
    case ePageUi::Title_Ui:
        if (top) top->SetActive(false);
        return;
    case ePageUi::InGame_Ui:
        // Changes the layout only, not the bar's own active state: a bar hidden on the title stays
        // hidden, and one shown by the lobby stays visible.
        if (top) top->SetMode(eTopInfoMode::InGame);
        if (activeObject) activeObject->transform().SetLocalPosition({0, 0, 100});
        return;
    case ePageUi::Lobby_Ui:
        if (top) {
            top->SetActive(true);
            top->SetMode(eTopInfoMode::Lobby);
        }
        if (activeObject) activeObject->transform().SetLocalPosition({0, 0, 100});
        return;
    default:
        // The remaining pages share the contents layout, and their object keeps its position.
        if (top) {
            top->SetActive(true);
            top->SetMode(eTopInfoMode::Contents);
        }
        return;
    }
}

namespace {

// The indicator's switch and the holds on it, for the one overlay.
struct LoadingState {
    // The indicator shows while the switch is on or at least one hold is out. With the switch on
    // and two holds, switching off leaves it visible, and dropping the first hold does too;
    // dropping the second hides it.
    bool switchOn = false;
    int holds = 0;
};

LoadingState& Loading() {
    static LoadingState state;
    // The static initializer registers the reset callback once, on the first call; the comma
    // expression only gives the variable a value.
    static const bool registered = (engine::Statics::Register([] { state = LoadingState{}; }), true);
    (void)registered;
    return state;
}

// Made when missing only on the way up: a release (also one during a reset
// of the world) never makes an overlay.
void ShowLoading(bool makeOverlay = false) {
    if (!makeOverlay && !QX_UiManager::HasInstance()) return;
    // Works out the visibility from both sources each time, so callers change the state first and
    // call this after.
    if (auto& go = QX_UiManager::Instance()->innerLoading) go->SetActive(Loading().switchOn || Loading().holds > 0);
}

// One hold; dropping it releases it. A hold made before a reset of the
// statics releases nothing of the state after it.
class LoadingHold {
public:
    explicit LoadingHold(std::shared_ptr<bool> current) : current_(std::move(current)) {}
    // A copy would run the destructor once more and give back a hold that was counted only once.
    LoadingHold(const LoadingHold&) = delete;
    LoadingHold& operator=(const LoadingHold&) = delete;
    ~LoadingHold() {
        // Say one hold is out when the statics are reset: the count returns to 0 and this flag
        // turns false. If a new hold then raises the count to 1, dropping the old one leaves here
        // and the count rightly stays 1.
        if (!*current_) return;
        if (Loading().holds > 0) --Loading().holds;
        ShowLoading();
    }

private:
    std::shared_ptr<bool> current_;
};

// True until the statics are reset: then every older hold is void.
std::shared_ptr<bool>& Generation() {
    static auto generation = std::make_shared<bool>(true);
    static const bool registered = (engine::Statics::Register([] {
                                        *generation = false;
                                        // Older holds share the previous flag, which was just
                                        // lowered, while holds taken from now on get this new one.
                                        // Raising the same flag again instead would make the older
                                        // holds count once more.
                                        generation = std::make_shared<bool>(true);
                                    }),
                                    true);
    (void)registered;
    return generation;
}

} // namespace

// The returned shared_ptr<void> still runs the LoadingHold destructor, so a caller releases simply
// by dropping the last copy. Copies of one token share a single count; each call adds another.
std::shared_ptr<void> LoadingIndicator::Hold() {
    auto hold = std::make_shared<LoadingHold>(Generation());
    ++Loading().holds;
    ShowLoading(true);
    return hold;
}

int LoadingIndicator::Holds() { return Loading().holds; }

// Asks HasInstance first, so that a mere query does not bring an overlay into being.
bool LoadingIndicator::IsShown() { return QX_UiManager::HasInstance() && QX_UiManager::Instance()->IsLoadingShown(); }

// The switch is a flag, not a count: two calls with true are undone by one with false. Switching
// off leaves the indicator up while holds remain. The second argument has no effect.
void QX_UiManager::SetInnerLoading(bool _isActive, bool) {
    Loading().switchOn = _isActive;
    ShowLoading();
}

// Reads the object itself, so the answer is false without an indicator object, whatever the switch
// and the count say.
bool QX_UiManager::IsLoadingShown() const { return innerLoading && innerLoading->activeSelf(); }

engine::RectTransform* QX_UiManager::UiRect() {
    if (!uiRectTransform) uiRectTransform = GetComponent<engine::RectTransform>();
    return uiRectTransform.get();
}

engine::Vector2 QX_UiManager::GetScreenFullSize() {
    engine::RectTransform* rect = UiRect();
    if (!rect) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

void QX_UiManager::ExtendScreenFullSize(engine::Image* _image) {
    if (_image) ExtendScreenFullSize(&_image->gameObject());
}

void QX_UiManager::ExtendScreenFullSize(GameObject* _go) {
    if (!_go) return;
    // sizeDelta is the full size only for a target whose anchors meet in one point; with stretched
    // anchors it is added to the parent's share.
    if (auto* rect = _go->GetComponent<engine::RectTransform>()) rect->sizeDelta = GetScreenFullSize();
}

void QX_UiManager::SetUiCanvasChild(engine::Transform* _trans) {
    if (!_trans) return;
    // Parenting comes first, because the local position and scale and the sibling index below all
    // refer to the new parent.
    _trans->SetParent(&transform(), false);
    _trans->SetLocalPosition({0, 0, 0});
    _trans->SetLocalScale({1, 1, 1});
    // Takes the bar's place and pushes the bar up by one: with the bar at index 3 and the new
    // child last at 8, the child moves to 3 and the bar to 4.
    if (topInfo) _trans->SetSiblingIndex(topInfo->GetSiblingIndex());
}

} // namespace Skerry

void QX_ExtendBlind::Start() {
    if (!Sprites) return;
    const auto found = Sprites->find("Blind");
    // Without a "Blind" entry, or with an empty one, the overlay is not asked for at all.
    if (found != Sprites->end() && found->second) Skerry::QX_UiManager::Instance()->ExtendScreenFullSize(found->second.get());
}
