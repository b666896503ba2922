/*
 * Runs the partner room: a page with the 3D figure, an info panel and a main menu. A button that
 * opens a popup first publishes which parts of the room stay in view and then pushes the popup;
 * the page hears that message and shows or hides its parts. The two panels read the partner view
 * model and subscribe to its changing values at each showing. The page is pooled, so its own
 * message subscriptions last from Awake to OnDestroy and their handlers return early while it is
 * not visible. Whether the full view is on is not kept in a field but read from the button's "on"
 * image.
 */
#include "partners/room/PartnerViewController.h"

#include <algorithm>


#include "data/tables/tb_PartnerInfo.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "partners/room/Popup_InputPartnerName.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/screens/Partner3DObjectViewController.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;
using Skerry::eTextCategory;

std::string Text(const std::string& key, eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// May be null, so the callers check the result; the UI manager itself is expected to exist.
RC_TopInfo* TopBar() { return Skerry::QX_UiManager::Instance()->topInfo.get(); }

// Pushes a popup of the room. One that cannot open (its screen is not
// there) would leave the room's parts hidden with nothing to restore them:
// the room comes back as it was.
void PushFromRoom(ePopupUi popup) {
    // The caller has already published the reduced layout, so after a successful push nothing more
    // is needed here.
    if (FlowNavigationHelper::PushPopup<Skerry::ViewController>(popup)) return;
    engine::Log::Warning("Partner room: " + std::string(engine::EnumName(popup)) + " did not open");
    ActivePartnerMainInteraction::RoomDefault().Publish();
}

// The nickname row of a partner; null (logged) when the tables lack it, so
// that the rename stays shut rather than failing.
std::shared_ptr<tb_PartnerInfo> NicknameRow(int partnerIndex) {
    try {
        // The table lookup reports a missing row by throwing; this is turned into a null that the
        // rename button can test.
        return tb_PartnerInfo::Manager.GetPartnerInfoTypeData(partnerIndex, 1);
    } catch (const std::out_of_range&) {
        engine::Log::Error("Partner room: tb_PartnerInfo has no nickname row for partner " + std::to_string(partnerIndex));
        return nullptr;
    }
}

template <class W>
engine::Ref<W> Widget(engine::GameObject& go, const char* name) {
    return engine::Ref<W>(engine::FindWidget<W>(go, name));
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject& go, const char* name) {
    return engine::Ref<engine::GameObject>(engine::FindChild(go, name));
}

// The node names are the keys by which the page and its two panels find their widgets in Awake.
// Parts marked inactive start hidden until a Show, a button or a new mark turns them on.
void BuildPage(engine::GameObject& root) {
    // A custom page carries its own canvas: above the pages (10), below the
    // top bar (20) and the popups (30).
    ViewNode("Partner_Ui")
        .Stretch()
        .Canvas(15)
        .Group()
        .Add<PartnerViewController>()
        .Children({
            // The room itself: nothing of the page below takes a touch, and
            // a drag across it turns the partner.
            ImageNode("roomBackground", "partner_room_bg")
                .Stretch()
                .Add<engine::EventTrigger>()
                .Add<Partner_TouchRotate>()
                .Then([](engine::GameObject& go) {
                    // Both components come from the Add calls above, so those must stay if this
                    // wiring is to find them.
                    auto* trigger = go.GetComponent<engine::EventTrigger>();
                    const engine::Ref<Partner_TouchRotate> rotate(go.GetComponent<Partner_TouchRotate>());
                    using T = engine::EventTriggerType;
                    // Only the x position is handed on, so a purely vertical drag reports the same
                    // x throughout. The listeners hold a Ref and test it, and so do nothing once
                    // the component is gone.
                    trigger->AddListener(T::BeginDrag, [rotate](engine::PointerEventData& e) {
                        if (rotate) rotate->DragStart(e.position.x);
                    });
                    trigger->AddListener(T::Drag, [rotate](engine::PointerEventData& e) {
                        if (rotate) rotate->DragOn(e.position.x);
                    });
                    trigger->AddListener(T::EndDrag, [rotate](engine::PointerEventData&) {
                        if (rotate) rotate->DragEnd();
                    });
                }),
            Partner3DObjectViewController::Node(),
            ButtonNode("_partnerFullViewBtn", "Full view").At(560, 300).Children({
                ImageNode("_partnerFullViewOnImg", "fullview_on").Inactive(),
                ImageNode("_partnerFullViewOffImg", "fullview_off"),
            }),
            ButtonNode("_partnerShareBtn", "Share").At(560, 220).Inactive(),
            ViewNode("_partnerFreeViewObj").Inactive(),
            ImageNode("_subTip", "partner_room_tip").At(0, -320),
            ViewNode("PartnerInfo").Size(350, 260).At(-450, 200).Add<PartnerInfoViewController>().Children({
                TextNode("_partnerNameText"),
                TextNode("_partnerLevelText"),
                ImageNode("_partnerExpGauge", "exp_gauge"),
                TextNode("_partnerExpText"),
                ButtonNode("_partnerRenameBtn", "Rename"),
                ViewNode("partnerBuffList").Add<AllBuffListViewController>().Children({
                    ViewNode("content"), ImageNode("buffIcon").Inactive(),
                }).Then([](engine::GameObject& go) {
                    // The list is given its container and its icon node from outside, so the
                    // children must already be built when this runs.
                    auto* list = go.GetComponent<AllBuffListViewController>();
                    engine::GameObject* content = engine::FindChild(go, "content");
                    list->_content = content ? &content->transform() : nullptr;
                    list->_buffPrefeb = engine::FindChild(go, "buffIcon");
                }),
            }),
            ViewNode("PartnerMainmenu").Size(350, 160).At(-450, -250).Add<PartnerMainmenuViewController>().Children({
                ButtonNode("_changePartnerBtn", "Change").Children({ImageNode("_changeNewMark", "new_mark").Inactive()}),
                ButtonNode("_statusBtn", "Status"),
                ButtonNode("_inventoryBtn", "Bag").Children({ImageNode("_invenNewMark", "new_mark").Inactive()}),
            }),
        })
        .BuildRoot(root);
}

} // namespace

void PartnerViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Partner_Ui", &BuildPage);
    // The page embeds the figure's node, so its templates are registered along with the page.
    Partner3DObjectViewController::RegisterTemplates();
}

// ---------------------------------------------------------------- the page

void PartnerViewController::Awake() {
    // A second pass would subscribe to the broker again, and the page would then handle each
    // message twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _partner3dObjVc = engine::FindWidget<Partner3DObjectViewController>(go, "Partner3DObject");
    _partnerInfoVc = engine::FindWidget<PartnerInfoViewController>(go, "PartnerInfo");
    _partnerMainmenuVc = engine::FindWidget<PartnerMainmenuViewController>(go, "PartnerMainmenu");
    _fishBowlBind.Open = Widget<engine::Button>(go, "_fishBowlOpenBtn");
    _partnerFullViewBtn = Widget<engine::Button>(go, "_partnerFullViewBtn");
    _partnerShareBtn = Widget<engine::Button>(go, "_partnerShareBtn");
    _partnerFullViewOnImg = ChildObject(go, "_partnerFullViewOnImg");
    _partnerFullViewOffImg = ChildObject(go, "_partnerFullViewOffImg");
    _partnerFreeViewObj = ChildObject(go, "_partnerFreeViewObj");
    _subTip = ChildObject(go, "_subTip");
    using Self = PartnerViewController;
    Skerry::OnClick<Self>(_fishBowlBind.Open.get(), this, &Self::OnClickFishBowl);
    Skerry::OnClick<Self>(_partnerFullViewBtn.get(), this, &Self::ButtonPullView);
    Skerry::OnClick<Self>(_partnerShareBtn.get(), this, &Self::ButtonShare);
    // For the page's whole life: a pooled page keeps listening between showings.
    const engine::Ref<Self> self(this);
    auto& broker = engine::MessageBroker::Default();
    _subscriptions.Add(broker.Receive<ActivePartnerMainInteraction>().Subscribe(
        [self](const ActivePartnerMainInteraction& message) {
            if (self) self->ActivePartnerMainInteractionMethod(message);
        }));
    _subscriptions.Add(broker.Receive<Rivercast::RefreshPartnerInfo>().Subscribe([self](const Rivercast::RefreshPartnerInfo&) {
        if (self) self->RefreshPartnerInfo();
    }));
}

// The page's subscriptions end here and not in Hide, which may be followed by another showing of
// the same object.
void PartnerViewController::OnDestroy() { _subscriptions.Dispose(); }

void PartnerViewController::Show(const Skerry::ParametersReader& parameters) {
    Skerry::ViewController::Show(parameters);
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::PartnerRoom);
    SetTitle(Text("Common_Partner", eTextCategory::Common));
    const auto partners = GameIoc::PartnerViewModel();
    // Without a selected partner the theme is skipped, but the page still opens.
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    if (selected) {
        // A partner without a theme of her own plays none (logged) rather than failing.
        const std::string theme = "BGM_Theme_" + std::to_string(selected->PartnerIndex);
        if (const auto sound = engine::ParseEnum<Skerry::QX_Enum::eSound>(theme)) {
            auto& desk = Skerry::QX_Sound::Instance();
            // A theme already playing is left alone, so coming back to the room does not start it
            // over.
            if (!desk.IsPlaying(*sound)) desk.PlayBgm(*sound);
        } else {
            engine::Log::Warning("Partner room: no music is named " + theme);
        }
    }
    if (auto* figure = _partner3dObjVc.get()) figure->Show();
    // Brings back the bowl, the hint, the menu and the info panel together. The panels' own Show
    // reads the partner again, so a reused page does not keep the last showing's data.
    SetPartnerRoomView(true);
    // Puts the page in its normal view whatever the last showing left behind. Since IsFullView
    // reads the "on" image, hiding that image also resets the mode.
    Skerry::SetShown(_partnerFullViewBtn, true);
    Skerry::SetShown(_partnerFullViewOnImg, false);
    Skerry::SetShown(_partnerFullViewOffImg, true);
    Skerry::SetShown(_partnerFreeViewObj, false);
    Skerry::SetShown(_partnerShareBtn, false);
    Skerry::SetShown(_subTip, true);
}

void PartnerViewController::Hide() {
    if (auto* figure = _partner3dObjVc.get()) {
        figure->SetPartnerOptionObj(false);
        // The weapon and the bowl go back to their pools; the model stays
        // under the figure until the next partner change takes it.
        figure->Hide();
    }
    if (IsFullView()) {
        // Leaving from the full view gives the top bar back to the next page.
        if (auto* top = TopBar()) top->SetActive(true);
    }
    // The panels are hidden through their own Hide rather than just with the page, because the
    // info panel releases its buff list and its subscriptions there.
    if (auto* info = _partnerInfoVc.get()) info->Hide();
    if (auto* menu = _partnerMainmenuVc.get()) menu->Hide();
    // The top bar belongs to the UI manager and outlives the page, so the title would otherwise
    // stay on it.
    SetTitle("");
    Skerry::ViewController::Hide();
}

void PartnerViewController::SetTitle(const std::string& title) {
    if (auto* top = TopBar()) top->SetTopMenuTitle(title);
}

// A screen that lay over the room may have put its own title on the shared top bar, so the room's
// title is written again.
void PartnerViewController::OnForeground(const std::string& closedName) {
    Skerry::ViewController::OnForeground(closedName);
    SetTitle(Text("Common_Partner", eTextCategory::Common));
}

// Asks for the image's own active flag, so the answer holds even while the button around it is
// hidden.
bool PartnerViewController::IsFullView() const { return _partnerFullViewOnImg && _partnerFullViewOnImg->activeSelf(); }

// Undoes one layer per press: first the full view, then the figure's options. The base class gets
// the key when neither is open.
void PartnerViewController::OnBackKey() {
    if (IsFullView()) {
        // Goes through the button's toggle, so the key restores the top bar, the share button and
        // the room in the same way as a tap does.
        ButtonPullView();
        return;
    }
    if (auto* figure = _partner3dObjVc.get(); figure && figure->PartnerOptionObj()) {
        // The layout comes back by message, like after a popup, and the figure then returns to its
        // standing loop.
        ActivePartnerMainInteraction::RoomDefault().Publish();
        figure->SetNpcAniValue(static_cast<int>(Skerry::QX_Enum::eNpcAniValue::stand_basic_loop));
        return;
    }
    Skerry::ViewController::OnBackKey();
}

void PartnerViewController::SetPartnerRoomView(bool isActive) {
    if (auto* figure = _partner3dObjVc.get()) figure->SetPartnerBowlObj(isActive);
    SetPartnerMainView(isActive, isActive);
}

void PartnerViewController::SetFullViewObj(bool isActive) { Skerry::SetShown(_partnerFullViewBtn, isActive); }

// The hint follows the menu's flag, while the info panel has its own, so a message can keep one
// panel without the other. Show may reach a panel that is already shown; both panels drop their
// earlier subscriptions when they fill themselves, so repeated calls do not pile them up.
void PartnerViewController::SetPartnerMainView(bool isMainActive, bool isInfoActive) {
    Skerry::SetShown(_subTip, isMainActive);
    if (auto* menu = _partnerMainmenuVc.get()) {
        if (isMainActive)
            menu->Show();
        else
            menu->Hide();
    }
    if (auto* info = _partnerInfoVc.get()) {
        if (isInfoActive)
            info->Show();
        else
            info->Hide();
    }
}

// Swaps between two layouts. Turning the full view on shows the share button and the free view
// object and hides the room's parts, the hint and the top bar; turning it off does the reverse.
void PartnerViewController::ButtonPullView() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // Read before the images change, because IsFullView looks at one of them. From here on the
    // local value is the one to use.
    const bool on = !IsFullView();
    Skerry::SetShown(_partnerFullViewOnImg, on);
    Skerry::SetShown(_partnerFullViewOffImg, !on);
    Skerry::SetShown(_partnerShareBtn, on);
    SetPartnerRoomView(!on);
    // After the room view: its main menu brings the hint back with it.
    Skerry::SetShown(_subTip, !on);
    Skerry::SetShown(_partnerFreeViewObj, on);
    if (auto* top = TopBar()) top->SetActive(!on);
}

void PartnerViewController::ButtonShare() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Skerry::QX_App::Instance()->ActiveShare(1);
}

void PartnerViewController::OnClickFishBowl() {
    // Published before the push on purpose: if the popup does not open, PushFromRoom publishes the
    // default layout, and this message coming after it would hide the room again.
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromRoom(ePopupUi::Popup_PartnerFishBowl);
}

// Applies a whole layout at once: every flag of the message is written, so a sender has to state
// the parts it wants kept as well as those it wants hidden.
void PartnerViewController::ActivePartnerMainInteractionMethod(const ActivePartnerMainInteraction& message) {
    // A pooled page hears the room's messages while it waits in the pool too.
    if (!IsVisible) return;
    if (auto* figure = _partner3dObjVc.get()) {
        figure->SetPartnerClickBtn(message.isPartnerClick);
        figure->SetPartnerOptionObj(message.isPartnerOtion);
        figure->SetPartnerBowlObj(message.isPartnerbowl);
    }
    SetPartnerMainView(message.isMainmenu, message.isInfo);
    // Shows or hides the button alone; the full view itself stays as it is.
    SetFullViewObj(message.isPullView);
}

void PartnerViewController::RefreshPartnerInfo() {
    // A page that is not visible can skip this, since its next Show fills the info panel anew.
    if (!IsVisible) return;
    // A hidden panel (a popup covers the room) reads the new partner now and
    // shows when the popup's close brings the room back.
    if (auto* info = _partnerInfoVc.get()) {
        if (info->IsVisible)
            info->Show();
        else
            info->SetPartnerInfo();
    }
}

// ---------------------------------------------------------------- info panel

void PartnerInfoViewController::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _partnerNameText = Widget<engine::Text>(go, "_partnerNameText");
    _partnerLevelText = Widget<engine::Text>(go, "_partnerLevelText");
    _partnerExpText = Widget<engine::Text>(go, "_partnerExpText");
    _partnerExpGauge = Widget<engine::Image>(go, "_partnerExpGauge");
    _partnerRenameBtn = Widget<engine::Button>(go, "_partnerRenameBtn");
    _allBuffListVc = engine::FindWidget<AllBuffListViewController>(go, "partnerBuffList");
    Skerry::OnClick<PartnerInfoViewController>(_partnerRenameBtn.get(), this, &PartnerInfoViewController::ButtonPopupReName);
}

void PartnerInfoViewController::OnDestroy() { _subscriptions.Dispose(); }

void PartnerInfoViewController::Show(const Skerry::ParametersReader& parameters) {
    gameObject().SetActive(true);
    Skerry::ViewController::Show(parameters);
    // Fetched again at each showing, whereas SetPartnerInfo fetches it just when there is none
    // yet.
    _partnerVm = GameIoc::PartnerViewModel();
    SetPartnerInfo();
    // Paired with the Release in Hide.
    if (auto* buffs = _allBuffListVc.get()) buffs->Setup();
}

void PartnerInfoViewController::Hide() {
    Skerry::ViewController::Hide();
    if (auto* buffs = _allBuffListVc.get()) buffs->Release();
    // Clear and not Dispose, because SetPartnerInfo adds to the same container again at the next
    // showing; Dispose is left to OnDestroy.
    _subscriptions.Clear();
    gameObject().SetActive(false);
}

// The player's nickname wins; an empty one falls back to the localized default,
// "PartnerName_70001" for partner 70001. Without a selected partner the key ends in 0.
std::string PartnerInfoViewController::DisplayName(const PartnerViewModel& partners) {
    const std::string nickname = partners.GetPartnerName();
    if (!nickname.empty()) return nickname;
    const auto selected = partners.GetSelectedPartner();
    return Text(sys::Format("PartnerName_{0}", selected ? selected->PartnerIndex : 0), eTextCategory::Partner);
}

void PartnerInfoViewController::SetName() {
    if (_partnerNameText && _partnerVm) _partnerNameText->text = DisplayName(*_partnerVm);
}

void PartnerInfoViewController::SetPartnerInfo() {
    // The page can call this on a hidden panel, perhaps before its first Show, so the view model
    // is fetched here if it is missing.
    if (!_partnerVm) _partnerVm = GameIoc::PartnerViewModel();
    if (!_partnerVm) return;
    SetName();
    // This runs again at each refresh and after a rename, so the earlier subscriptions go first;
    // otherwise every call would add another set writing to the same texts.
    _subscriptions.Clear();
    const engine::Ref<PartnerInfoViewController> self(this);
    _subscriptions.Add(_partnerVm->SelectedPartnerExp().Subscribe([self](float exp) {
        if (!self) return;
        // The model's share may leave the level's span (a record whose
        // experience lies below the level's start, or past its end before the
        // top level): the gauge and its percentage stay within the level.
        exp = std::clamp(exp, 0.0f, 100.0f);
        // The value is a percentage while the gauge takes a fraction: 42.5 reads "42.5%" and fills
        // 0.425. A value of 130 has been cut to 100 by now and gives "100.0%" and a full gauge.
        if (self->_partnerExpText) self->_partnerExpText->text = sys::Format("{0:f1}%", exp);
        if (self->_partnerExpGauge) self->_partnerExpGauge->SetFillAmount(exp * 0.01f);
    }));
    _subscriptions.Add(_partnerVm->SelectedPartnerLevel().Subscribe([self](int level) {
        if (self && self->_partnerLevelText) self->_partnerLevelText->text = "Lv " + std::to_string(level);
    }));
    // The name is not among the values subscribed to above, so it is written again when the
    // partner change is announced.
    _subscriptions.Add(engine::MessageBroker::Default()
                           .Receive<Partner3DObjectViewController::ChangePartnerMessage>()
                           .Subscribe([self](const Partner3DObjectViewController::ChangePartnerMessage&) {
                               if (self) self->SetName();
                           }));
}

// Opens the name popup once the partner's level reaches the row's PartnerLvCond, and shows a
// notice with that level otherwise. With a condition of 10, level 10 opens the popup and level 9
// gets the notice. Without a selected partner or a nickname row nothing opens.
void PartnerInfoViewController::ButtonPopupReName() {
    if (!_partnerVm) _partnerVm = GameIoc::PartnerViewModel();
    const auto selected = _partnerVm ? _partnerVm->GetSelectedPartner() : nullptr;
    if (!selected) return;
    const auto row = NicknameRow(selected->PartnerIndex);
    if (!row) return;
    if (selected->Level >= row->PartnerLvCond) {
        const engine::Ref<PartnerInfoViewController> self(this);
        // Taken when the popup opens, so the name goes to the partner it was typed for even if the
        // selection changes meanwhile.
        const int partnerIndex = selected->PartnerIndex;
        if (auto* popup = FlowNavigationHelper::PushPopup<Popup_InputPartnerName>(ePopupUi::Popup_InputPartnerName))
            popup->Open([self, partnerIndex](const std::string& nickname) {
                // The callback may run long after this method has returned, so the panel is
                // reached through a Ref and the request is dropped if the panel is gone.
                if (auto* info = self.get()) info->StartCoroutine(info->DespawnPopupInputPartnerName(nickname, partnerIndex));
            });
        return;
    }
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                  sys::Format(Text("Partner_Name_Change_Error", eTextCategory::Partner), row->PartnerLvCond),
                                  "", nullptr);
}

// The nickname is taken by value because the coroutine outlives the callback that starts it: a
// reference would dangle after the first co_await.
engine::Routine PartnerInfoViewController::DespawnPopupInputPartnerName(std::string nickname, int partnerIndex) {
    if (!_partnerVm) co_return;
    const auto handle = _partnerVm->RequestChangeName(nickname, partnerIndex);
    co_await handle;
    // A failed request leaves the panel as it is, with the old name still showing. The handle is
    // kept in a local so that its result can be read after the wait.
    if (handle->IsSuccess()) SetPartnerInfo();
}

// ---------------------------------------------------------------- main menu

void PartnerMainmenuViewController::Awake() {
    // Keeps the three buttons from being wired again by a repeated Awake.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _changePartnerBtn = Widget<engine::Button>(go, "_changePartnerBtn");
    _statusBtn = Widget<engine::Button>(go, "_statusBtn");
    _inventoryBtn = Widget<engine::Button>(go, "_inventoryBtn");
    _changeNewMark = ChildObject(go, "_changeNewMark");
    _invenNewMark = ChildObject(go, "_invenNewMark");
    using Self = PartnerMainmenuViewController;
    Skerry::OnClick<Self>(_changePartnerBtn.get(), this, &Self::ButtonShowPartnerChange);
    Skerry::OnClick<Self>(_statusBtn.get(), this, &Self::ButtonShowStatus);
    Skerry::OnClick<Self>(_inventoryBtn.get(), this, &Self::ButtonShowInventory);
}

void PartnerMainmenuViewController::OnDestroy() {
    _partnerInvenDispose.Dispose();
    _partnerChangeDispose.Dispose();
}

void PartnerMainmenuViewController::Show(const Skerry::ParametersReader& parameters) {
    gameObject().SetActive(true);
    Skerry::ViewController::Show(parameters);
    Init();
}

// Leaves the two new mark subscriptions running, so the marks stay current while the menu is
// hidden. Init replaces them at the next showing and OnDestroy ends them.
void PartnerMainmenuViewController::Hide() {
    Skerry::ViewController::Hide();
    gameObject().SetActive(false);
}

void PartnerMainmenuViewController::Init() {
    // Init runs at every Show, so the former subscriptions are ended before new ones take their
    // place. This also happens when there is no view model, in which case the menu has none.
    _partnerInvenDispose.Dispose();
    _partnerChangeDispose.Dispose();
    _partnerVm = GameIoc::PartnerViewModel();
    if (!_partnerVm) return;
    const engine::Ref<PartnerMainmenuViewController> self(this);
    _partnerInvenDispose = _partnerVm->InventoryNewIcon().Subscribe([self](bool isNew) {
        if (self) Skerry::SetShown(self->_invenNewMark, isNew);
    });
    _partnerChangeDispose = _partnerVm->PartnerChangeNewIcon().Subscribe([self](bool isNew) {
        if (self) Skerry::SetShown(self->_changeNewMark, isNew);
    });
    // The checks come after the subscriptions, so whatever they change in the two icon values
    // reaches the marks at once.
    _partnerVm->CheckNewItemInBag();
    _partnerVm->CheckNewPartner();
}

void PartnerMainmenuViewController::ButtonShowPartnerChange() {
    // Same order as for the fish bowls: the layout first, then the push, so that a failed push can
    // restore the room last.
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromRoom(ePopupUi::Popup_PartnerChange);
}

void PartnerMainmenuViewController::ButtonShowStatus() {
    ActivePartnerMainInteraction::AllHidden().Publish();
    PushFromRoom(ePopupUi::Popup_PartnerStatus);
}

void PartnerMainmenuViewController::ButtonShowInventory() {
    // The bag asks for a different layout from the change and status popups, InfoOnly in place of
    // AllHidden; a failed push brings back the default room all the same.
    ActivePartnerMainInteraction::InfoOnly().Publish();
    PushFromRoom(ePopupUi::Popup_PartnerInventory);
}

} // namespace Rivercast
