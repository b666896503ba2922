/*
 * Builds the fish tank page as a tree of named nodes and steers its views. Awake finds the views
 * by name and subscribes to the broker; from then on a tap in a cell arrives as a message, and the
 * page answers it by calling the strip, the slot list and the detail in a fixed order. Sales, slot
 * purchases and moves go through popups whose callbacks return here and end in ChangeFishList,
 * which drops the fish selection and rebuilds from the model. Those callbacks can come late, so
 * they hold a Ref to the page and test it, and several also test IsVisible.
 */
#include "fishtank/scene/FishTank_Ui.h"

#include <string>

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTankCamMove.h"
#include "fishtank/scene/FishTankFishStage.h"
#include "fishtank/scene/FishTankMessages.h"
#include "fishtank/scene/FishTankPopups.h"
#include "fishtank/scene/FishTankScene.h"
#include "fishtank/scene/FishTankViews.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/DisposableManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/JX_AdsManager.h"

namespace Rivercast {

namespace M = FishTankMessages;
using engine::ButtonNode;
using engine::FindChild;
using engine::FindWidget;
using engine::ImageNode;
using engine::SliderNode;
using engine::TextNode;
using engine::ViewNode;
using Skerry::SetShown;
using eSound = Skerry::QX_Enum::eSound;

namespace {

// Subscribes the page to one message type and files the subscription under the page, so that
// OnDestroy can end them all with one Dispose. The handler holds a Ref, not the bare pointer, and
// the action gets the live page as an argument, so the lambdas passed in need no capture.
template <class Msg>
void Listen(FishTank_Ui* page, std::function<void(FishTank_Ui&, const Msg&)> action) {
    const engine::Ref<FishTank_Ui> self(page);
    Skerry::DisposableManager::Add(page, engine::MessageBroker::Default().Receive<Msg>().Subscribe([self, action](const Msg& m) {
        if (auto* p = self.get()) action(*p, m);
    }));
}

// May be null, so callers test the result before they use it.
RC_TopInfo* TopInfo() { return Skerry::QX_UiManager::Instance()->topInfo.get(); }

// Template for a cell of the tank strip, inactive because it serves only as a pattern. The node
// names are the lookup keys, so renaming one here means changing its lookup too. The four buttons
// are 30 high and 35 apart (60, 25, -10, -45), which leaves a gap of 5 when several are on
// together. Enter, buy and add slots start inactive, so the cell has to turn on the ones that
// apply to its tank.
ViewNode TankCellNode() {
    return ViewNode("slotFishTankTemplate").Inactive().Size(200, 160).Children({
        ViewNode("iconFishTank").Add<AtlasImage>(),
        TextNode("textFishTankName"),
        ViewNode("fishCountInfo").Children({TextNode("textFishCount")}),
        ViewNode("iconMaxFishGrowth").Inactive(),
        ViewNode("selectMark").Inactive(),
        ViewNode("representMark_0").Inactive(),
        ViewNode("representMark_1").Inactive(),
        ButtonNode("_representButton", "Representative").At(0, 60).Size(180, 30),
        ButtonNode("_addSlotButton", "Add slots").At(0, 25).Size(180, 30).Inactive(),
        ButtonNode("_enterButton", "Enter").At(0, -10).Size(180, 30).Inactive(),
        ButtonNode("_buyButton", "Buy").At(0, -45).Size(180, 30).Inactive().Children({
            ViewNode("iconBuyItem").Add<AtlasImage>(),
            TextNode("textBuyCost"),
        }),
        ViewNode("fishTankBuffInfo").Children({TextNode("textFishTankBuff")}),
        ViewNode("MaxRewardIcon").Add<AtlasImage>(),
        TextNode("MaxRewardValue"),
    });
}

// Template for a row of the slot list. One cell carries all three faces, fish, empty and add slot,
// each inactive, so a row changes its kind by switching a face on and needs no new object.
ViewNode SlotCellNode() {
    ViewNode fish("slotType_Fish");
    fish.Inactive().Children({
        ViewNode("iconFish").Add<AtlasImage>(),
        TextNode("textName"),
        ViewNode("iconLock").Inactive(),
        ViewNode("iconTextMax").Inactive(),
        ImageNode("growthBar").Do([](engine::GameObject& go) {
            // Growth is drawn as a share of the bar, which needs the Filled type.
            if (auto* image = go.GetComponent<engine::Image>()) image->type = engine::Image::Type::Filled;
        }),
        ViewNode("growthBarMax").Inactive(),
    });
    // Adds rarity_0 to rarity_4. This has to come before `fish` is put into the cell below.
    for (int i = 0; i < 5; ++i) fish.Child(ViewNode("rarity_" + std::to_string(i)).Inactive());
    // The cell is its own select button, so that it is tapped by its name.
    return ButtonNode("slotTemplate").Inactive().Size(300, 100).Children({
        fish,
        ViewNode("slotType_Empty").Inactive().Children({TextNode("textEmpty", "Empty slot")}),
        ViewNode("slotType_AddSlot").Inactive().Children({ButtonNode("_addSlotButton", "Add slots").Stretch()}),
        ViewNode("_highlightImage").Inactive().Children({TextNode("textSelected", "Selected")}),
    });
}

// The detail starts inactive, and so does the stage inside it, so no model is on view until a fish
// is chosen. The detail component sits on the group's own node and finds its parts beneath it.
ViewNode DetailNode() {
    ViewNode detail("_fishDetailVc");
    detail.Inactive().Group().At(-300, 0).Size(400, 600).Add<FishTank_FishDetailViewController>().Children({
        ViewNode("_fishParent").Inactive().At(0, 100).Size(360, 240).Add<FishTank_FishScrollViewController>(),
        TextNode("_fishNameLabel"),
        ViewNode("_bossMark").Inactive(),
        ViewNode("_predatorMark").Inactive(),
        TextNode("_remainTimeLabel"),
        SliderNode("_fishGrowthBar"),
        ViewNode("_fishCoinInfoObject").Children({ViewNode("_nowGrowthPriceImage").Add<AtlasImage>(), TextNode("_nowGrowthPriceLabel")}),
        TextNode("_maxGrowthPriceLabel"),
        ButtonNode("_lockButton", "Lock").At(0, -150).Size(160, 60).Children({
            ViewNode("_iconLockImage").Inactive(), ViewNode("_iconUnlockImage"),
        }),
        ButtonNode("_changeFishTankButton", "Move").At(-100, -230).Size(160, 60),
        ButtonNode("_sellButton", "Sell").At(100, -230).Size(160, 60),
    });
    // The same five names as in the slot cell, which causes no clash as long as each view searches
    // from its own object.
    for (int i = 0; i < 5; ++i) detail.Child(ViewNode("rarity_" + std::to_string(i)).Inactive());
    return detail;
}

// Lays out the whole page under `root`. Names need to be unique only within the view that looks
// them up: `_content` occurs in both the strip and the slot list. Where a node is placed also
// decides whether enjoy mode affects it, as SetEnjoy fades and blocks everything under
// _allInfoCanvasGroup at once; a new button that must stay usable in that mode belongs outside it.
void BuildPage(engine::GameObject& root) {
    ViewNode("FishTank_Ui")
        .Stretch()
        .Group()
        .Add<FishTank_Ui>()
        .Children({
            ViewNode("_allInfoCanvasGroup").Stretch().Group().Children({
                ViewNode("_fishTankListVc").Add<FishTank_FishTankListViewController>().Children({
                    TextNode("_fishTankNameLabel"),
                    ViewNode("_content").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).At(0, 120).Size(1000, 180),
                    TankCellNode(),
                    ButtonNode("_sellMaxGrowthFishButton", "Sell grown fish").At(-450, -200).Size(220, 60),
                    ButtonNode("_sellAllFishButton", "Sell all fish").At(-450, -270).Size(220, 60),
                }),
                ViewNode("_fishListVc").Add<FishTank_FishListViewController>().Children({
                    ViewNode("_moveTransform").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).At(-170, 0).Size(340, 700).Children({
                        ButtonNode("_slideButton", "Fish list").At(-200, 0).Size(60, 160).Children({ViewNode("_arrowImage")}),
                        ViewNode("_scrollRect").Stretch().Children({
                            ViewNode("_content").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).At(0, -60).Size(300, 100),
                        }),
                    }),
                    SlotCellNode(),
                }),
                DetailNode(),
                ButtonNode("_buffDescOpenButton", "Tank buffs").At(-450, 300).Size(200, 60),
                ButtonNode("_shareButton", "Share").At(-450, 230).Size(200, 60),
                ViewNode("_effectAnchor"),
            }),
            // Outside the faded group: the way back out of enjoy mode.
            ButtonNode("_enjoyButton", "Enjoy").At(450, -300).Size(160, 60).Children({
                ViewNode("_enjoyOnImage"), ViewNode("_enjoyOffImage").Inactive(),
            }),
            ViewNode("_buffDescVc").Inactive().Group().Stretch().Add<FishTank_BuffViewController>().Children({
                TextNode("_explainText"),
                ButtonNode("_closeButton", "Close").At(0, -300).Size(160, 60),
            }),
        })
        .BuildRoot(root);
}

} // namespace

// Ties the template path to BuildPage; this has to run before the page is first created from that
// path.
void FishTank_Ui::RegisterTemplate() { engine::Resources::RegisterTemplate(kTemplatePath, &BuildPage); }

void FishTank_Ui::Awake() {
    IBaseUi::Awake();
    // A second pass would add each click handler and subscription again, and one tap on the enjoy
    // button would then switch the mode on and straight off.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (auto* group = FindChild(go, "_allInfoCanvasGroup")) _allInfoCanvasGroup = group->GetComponent<engine::CanvasGroup>();
    _enjoyButton = FindWidget<engine::Button>(go, "_enjoyButton");
    _shareButton = FindWidget<engine::Button>(go, "_shareButton");
    _buffDescOpenButton = FindWidget<engine::Button>(go, "_buffDescOpenButton");
    _enjoyOnImage = FindChild(go, "_enjoyOnImage");
    _enjoyOffImage = FindChild(go, "_enjoyOffImage");
    _buffDescVc = FindWidget<FishTank_BuffViewController>(go, "_buffDescVc");
    _fishDetailVc = FindWidget<FishTank_FishDetailViewController>(go, "_fishDetailVc");
    _fishTankListVc = FindWidget<FishTank_FishTankListViewController>(go, "_fishTankListVc");
    _fishListVc = FindWidget<FishTank_FishListViewController>(go, "_fishListVc");
    if (auto* anchor = FindChild(go, "_effectAnchor")) _effectAnchor = &anchor->transform();
    SetShown(_buffDescVc, false);
    Skerry::OnClick(_enjoyButton.get(), this, &FishTank_Ui::OnBtnEnjoy);
    Skerry::OnClick(_shareButton.get(), this, &FishTank_Ui::OnBtnShare);
    Skerry::OnClick(_buffDescOpenButton.get(), this, &FishTank_Ui::OnBtnBuffDesc);

    // Subscriptions last until OnDestroy, not until Hide, so a message can still reach a hidden
    // page. AddSlotMessage carries its tank because it can concern a tank that is not selected;
    // SlotCellAddSlotMessage carries none and always means the selected one.
    Listen<M::EnterMessage>(this, [](FishTank_Ui& p, const M::EnterMessage& m) { p.EnterFishTank(m.Index); });
    Listen<M::AddSlotMessage>(this, [](FishTank_Ui& p, const M::AddSlotMessage& m) { p.AddSlotFromFishTankList(m.Info); });
    Listen<M::SelectMessage>(this, [](FishTank_Ui& p, const M::SelectMessage& m) { p.OnBtnSelectFromUnit(m.SlotIndex); });
    Listen<M::SlotCellAddSlotMessage>(this, [](FishTank_Ui& p, const M::SlotCellAddSlotMessage&) { p.AddFishSlot(); });
    Listen<M::SellFishMessage>(this, [](FishTank_Ui& p, const M::SellFishMessage& m) {
        p.PopupSellFish(m.SellType, m.SaleProceedsList, m.Amount, m.fishIdx);
    });
    Listen<M::SuccessSellMessage>(this, [](FishTank_Ui& p, const M::SuccessSellMessage&) { p.SuccessSellAllFish(); });
    Listen<M::RefreshFishListMessage>(this, [](FishTank_Ui& p, const M::RefreshFishListMessage&) { p.ChangeFishList(); });
    Listen<M::SuccessMoveMessage>(this, [](FishTank_Ui& p, const M::SuccessMoveMessage&) { p.PlayBubbleEffect(); });
    Listen<M::CloseMessage>(this, [](FishTank_Ui& p, const M::CloseMessage&) { p.ClosedFishList(); });
}

void FishTank_Ui::OnDestroy() {
    // Ends the message subscriptions before the base tears the page down, so no handler runs on a
    // half-destroyed page.
    Skerry::DisposableManager::Dispose(this);
    IBaseUi::OnDestroy();
}

// Called again in OnForeground, since the top bar is shared and the screen that was in front may
// have set its own title.
void FishTank_Ui::SetTitle() {
    if (auto* top = TopInfo()) top->SetTopMenuTitle(CommonText("Common_FishTank"));
}

// Draws the page through the scene's interface camera. It starts from the nearest canvas above the
// page and goes up to the root. If the scene controller, its camera or the canvas is absent, the
// canvas keeps its present mode and camera.
void FishTank_Ui::TakeCanvasCamera() {
    auto* scene = engine::FindObjectOfType<FishTankSceneController>();
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    if (!scene || !scene->canvasCamera || !canvas) return;
    // The canvas is shared by the pages; the lobby's page takes it back to
    // its own camera, and with the scene gone the handle is empty.
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = scene->canvasCamera;
}

// The order matters. The view model comes before SetData, which uses it; the strip is shown before
// SetData, which reads the selected tank from it; and the strip's cells and the detail are set up
// once the slot list is filled.
void FishTank_Ui::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    TakeCanvasCamera();
    SetTitle();
    auto& sound = Skerry::QX_Sound::Instance();
    sound.JustStopNowBgm();
    sound.PlayBgm(eSound::BGM_Fishtank);
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::AquaRoom);
    _fishTankViewModel = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    if (auto* list = _fishTankListVc.get()) list->Show();
    if (auto* fishList = _fishListVc.get()) fishList->Show();
    // Starts each visit with the widgets visible and touchable, whatever mode the last one ended
    // in. Unlike a press of the button, this sends no message to the camera.
    SetEnjoy(false);
    SetData();
    if (auto* list = _fishTankListVc.get()) list->SetupFishTankListView();
    if (auto* detail = _fishDetailVc.get()) detail->Setup();
}

// Removes the tank's background and the title, but keeps the subscriptions and the views. This is
// why answers that arrive later test IsVisible before they show anything.
void FishTank_Ui::Hide() {
    if (auto* list = _fishTankListVc.get()) list->Hide();
    if (auto* top = TopInfo()) top->SetTopMenuTitle("");
    IBaseUi::Hide();
}

// Returns the page to no fish chosen and refills the slot list. The selection lives in several
// places, the model, the detail with the cells, and SelectedIndex, and all are cleared here so
// that none still points at a slot of the old list.
void FishTank_Ui::SetData() {
    auto* list = _fishTankListVc.get();
    if (_fishTankViewModel && list && list->SelectedFishTankInfo())
        _fishTankViewModel->SetFishTankUnSelectedSlotAllFish(list->SelectedFishTankInfo()->index);
    // Runs while SelectedIndex still holds the old slot, the same order as in OnBtnSelectFromUnit.
    // Only then is the index set to -1, which makes SetBottomBtnStatus switch the bottom buttons
    // off.
    DeselectFishSlot();
    if (auto* fishList = _fishListVc.get()) fishList->SelectedIndex = -1;
    SetBottomBtnStatus();
    if (auto* fishList = _fishListVc.get(); fishList && list) fishList->DictionaryToList(*list);
}

// The strip changes tank first, because SetData fills the list from whichever tank is selected at
// that moment.
void FishTank_Ui::EnterFishTank(int index) {
    if (auto* list = _fishTankListVc.get()) list->EnterFishTank(index);
    SetData();
    if (auto* fishList = _fishListVc.get()) fishList->EnterFishTank();
}

// The common refresh after fish or slots have changed. The chosen fish does not survive it: the
// slots may hold other fish now, so an old index could name the wrong one.
void FishTank_Ui::ChangeFishList() {
    SetData();
    if (auto* list = _fishTankListVc.get()) list->ChangeFishTankInfo();
}

void FishTank_Ui::DeselectFishSlot() {
    // Hidden even when down already: its hide is what enables touching the
    // swimming fish at the page's first show.
    if (auto* detail = _fishDetailVc.get()) detail->Hide();
    if (auto* fishList = _fishListVc.get()) fishList->DeselectFishSlot();
}

// Answers a tap on a slot. The old cell is deselected first, then the index is stored, since
// GetSelectedListUnit and SetBottomBtnStatus both work from it.
void FishTank_Ui::OnBtnSelectFromUnit(int slotIndex) {
    auto* fishList = _fishListVc.get();
    if (!fishList) return;
    fishList->DeselectFishSlot();
    fishList->SelectedIndex = slotIndex;
    // A negative index means the choice was taken back, so the detail closes and the buttons go
    // off.
    if (slotIndex < 0) {
        if (auto* detail = _fishDetailVc.get(); detail && detail->IsShown()) detail->Hide();
    } else if (auto* detail = _fishDetailVc.get()) {
        auto* list = _fishTankListVc.get();
        detail->Show(fishList->GetFishInfo(slotIndex), fishList->GetSelectedListUnit(),
                     list ? list->SelectedFishTankInfo() : nullptr);
    }
    SetBottomBtnStatus();
}

void FishTank_Ui::SetBottomBtnStatus() {
    auto* fishList = _fishListVc.get();
    auto* detail = _fishDetailVc.get();
    if (!fishList || !detail) return;
    const auto entry = fishList->GetFishInfo(fishList->SelectedIndex);
    // With slot 2 chosen and an unlocked fish in it the result is true. It is false for a locked
    // fish, for a slot with no entry, and for index -1.
    detail->SetBottomBtnStatus(fishList->SelectedIndex >= 0 && entry && !entry->isLock);
}

// Opens the purchase popup for `tank`, or does nothing when there is no tank or no popup could be
// opened. `selected` tells the success callback how much of the page to refresh.
void FishTank_Ui::OpenSlotPopup(const std::shared_ptr<FishTankInfo>& tank, bool selected) {
    auto* popup = tank ? FlowNavigationHelper::PushPopup<Popup_FishTankSlotBuy>(ePopupUi::Popup_FishTankSlotBuy) : nullptr;
    if (!popup) return;
    const engine::Ref<FishTank_Ui> self(this);
    popup->Open(tank, [self, selected] {
        auto* page = self.get();
        // The purchase can finish after the player has left; the page then stays silent and reads
        // the new slots at its next Show.
        if (!page || !page->IsVisible) return;
        // For the selected tank the slot list itself has grown and must be rebuilt. For another
        // tank only the strip is refreshed, so the fish chosen in the present tank stays chosen.
        if (selected) {
            page->SuccessAddSlot();
            return;
        }
        if (auto* list = page->_fishTankListVc.get()) list->ChangeFishTankInfo();
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, CommonText("Common_Result_Buy_Slot"), "", nullptr);
    });
}

void FishTank_Ui::AddFishSlot() {
    auto* list = _fishTankListVc.get();
    if (list) OpenSlotPopup(list->SelectedFishTankInfo(), true);
}

void FishTank_Ui::AddSlotFromFishTankList(const std::shared_ptr<FishTankInfo>& info) {
    auto* list = _fishTankListVc.get();
    // Compares tank indexes and not pointers, so a different info object for the same tank still
    // counts as the selected one.
    const bool selected = info && list && list->SelectedFishTankInfo() && list->SelectedFishTankInfo()->index == info->index;
    OpenSlotPopup(info, selected);
}

void FishTank_Ui::SuccessAddSlot() {
    ChangeFishList();
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, CommonText("Common_Result_Buy_Slot"), "", nullptr);
}

// Switches the mode and tells the camera by message. When it goes on, the chosen fish is dropped
// too, since its detail would fade out with the group but still count as shown for the back key.
void FishTank_Ui::OnBtnEnjoy() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const bool on = !_isEnjoy;
    engine::MessageBroker::Default().Publish(FishTankCamMove::ChangeEnjoyMessage{on});
    SetEnjoy(on);
    if (on) {
        DeselectFishSlot();
        SetBottomBtnStatus();
    }
    // Called only for an open list, so switching the mode does not slide a closed one out. The
    // check runs in both directions.
    if (auto* fishList = _fishListVc.get(); fishList && fishList->_isOpened) fishList->OnChangeToggle(true);
}

// Sets the mode for the widgets only; the camera is told by OnBtnEnjoy.
void FishTank_Ui::SetEnjoy(bool on) {
    _isEnjoy = on;
    // The images show what a press will do, not the present state: the "on" image is visible while
    // the mode is off.
    SetShown(_enjoyOnImage, !on);
    SetShown(_enjoyOffImage, on);
    if (auto* group = _allInfoCanvasGroup.get()) {
        // Touches stop at the start of the fade-out but return only at the end of the fade-in, so
        // a half-visible button cannot be pressed in either direction.
        if (on) group->blocksRaycasts = false;
        // A switch within the fade replaces the fade before it: the widgets
        // take touches again only when the mode is still off at the end.
        engine::DOKill(*group);
        const engine::Ref<engine::CanvasGroup> g(group);
        const engine::Ref<FishTank_Ui> self(this);
        engine::DOFade(*group, on ? 0.0f : 1.0f, _allInfoFadeDuration)->OnComplete([g, self] {
            if (auto* gg = g.get(); gg && self && !self->_isEnjoy) gg->blocksRaycasts = true;
        });
    }
    // The top bar lies outside the faded group and needs its own switch.
    if (auto* top = TopInfo()) top->SetActive(!on);
}

void FishTank_Ui::OnBtnShare() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Skerry::QX_App::Instance()->ActiveShare(1);
}

void FishTank_Ui::OnBtnBuffDesc() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (auto* buff = _buffDescVc.get()) {
        // The overlay is built inactive and Awake hides it as well, so its object is activated
        // before it is shown.
        buff->gameObject().SetActive(true);
        buff->Show();
    }
}

// Each press undoes one layer, the topmost first. With the buff text open over a fish detail, the
// first press closes the text, the second the detail, and the third leaves the tank, or ends enjoy
// mode if that is on.
void FishTank_Ui::OnBackKey() {
    if (auto* buff = _buffDescVc.get(); buff && buff->IsVisible) {
        buff->Hide();
    } else if (auto* detail = _fishDetailVc.get(); detail && detail->IsShown()) {
        DeselectFishSlot();
    } else if (_isEnjoy) {
        OnBtnEnjoy();
    } else {
        OnBtnClose();
    }
}

void FishTank_Ui::OnBtnClose() {
    auto& sound = Skerry::QX_Sound::Instance();
    sound.PlayUiButtonSound();
    sound.JustStopNowBgm();
    auto& data = Skerry::QX_DataManager::Instance();
    // The flag is used up on the way out. Left set, it would send the player to the game scene
    // again after a later visit that began in the lobby.
    if (data.isFromInGame) {
        data.isFromInGame = false;
        FlowNavigationHelper::ChangeScene(eScene::InGame);
    } else {
        FlowNavigationHelper::ChangeScene(eScene::Lobby);
    }
}

// Brings the page up to date after a screen above it closes. Shop_Ui passes both tests below: the
// strip is refreshed, as a purchase may have changed what the player holds, and the fish model
// comes back.
void FishTank_Ui::OnForeground(const std::string& closedEntityName) {
    IBaseUi::OnForeground(closedEntityName);
    if (closedEntityName == "Shop_Ui")
        if (auto* list = _fishTankListVc.get()) list->ChangeFishTankInfo();
    // Only names ending in _Ui had the model hidden in OnBackground, so only these restore it, and
    // only if a detail is still shown.
    if (closedEntityName.ends_with("_Ui"))
        if (auto* detail = _fishDetailVc.get(); detail && detail->IsShown()) detail->ShowFish(true);
    SetTitle();
}

void FishTank_Ui::OnBackground(const std::string& foregroundName) {
    IBaseUi::OnBackground(foregroundName);
    // Hides just the model and leaves the detail shown, which is how OnForeground knows that there
    // is a fish to bring back.
    if (foregroundName.ends_with("_Ui"))
        if (auto* detail = _fishDetailVc.get()) detail->ShowFish(false);
}

// Asks before a bulk sale. With an amount of 0 no sale popup opens; a notice says that there are
// no grown fish for AllMaxFish, or no fish to sell for other types.
void FishTank_Ui::PopupSellFish(eFishTankSellType type, const std::vector<FishSaleProceeds>& proceeds, int fishAmount,
                                const std::vector<int>& sellFish) {
    if (fishAmount <= 0) {
        const char* key = type == eFishTankSellType::AllMaxFish ? "FishTank_No_Max_Fish_Info" : "FishTank_No_Sell_Fish_Info";
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, FishTankText(key), "", nullptr);
        return;
    }
    auto* popup = FlowNavigationHelper::PushPopup<Popup_FishTankSellFish>(ePopupUi::Popup_FishTankSellFish);
    if (!popup) return;
    const engine::Ref<FishTank_Ui> self(this);
    popup->Open(
        type, fishAmount, proceeds,
        [self, type, sellFish] {
            if (auto* p = self.get()) p->CallBackBtnOkSellFish(type, sellFish);
        },
        [self, type, sellFish] {
            if (auto* p = self.get()) p->CallBackShowAd(type, sellFish);
        });
}

// Sends the plain sale. The two bulk types have separate requests, and any other type sends
// nothing. The page is refreshed only on success, so a failed request leaves it as it was.
void FishTank_Ui::CallBackBtnOkSellFish(eFishTankSellType type, const std::vector<int>& sellFish) {
    if (!_fishTankViewModel) return;
    const engine::Ref<FishTank_Ui> self(this);
    const auto done = [self] {
        if (auto* p = self.get()) p->SuccessSellAllFish();
    };
    if (type == eFishTankSellType::AllFish) _fishTankViewModel->RequestSellAllFishTank(sellFish)->OnSuccessContinueWith(done);
    if (type == eFishTankSellType::AllMaxFish) _fishTankViewModel->RequestSellMaxFishTank(sellFish)->OnSuccessContinueWith(done);
}

// The way to a sale with an ad: a loaded ad is shown, otherwise the player gets the same notice as
// for an ad that fails.
void FishTank_Ui::CallBackShowAd(eFishTankSellType type, const std::vector<int>& sellFish) {
    if (Skerry::JX_AdsManager::Instance()->IsRoadAdmob())
        ShowAd(type, sellFish);
    else
        ResultShowFail();
}

void FishTank_Ui::ShowAd(eFishTankSellType type, const std::vector<int>& sellFish) {
    const engine::Ref<FishTank_Ui> self(this);
    // The sale is requested from the reward callback and not from here, so an ad that brings no
    // reward sells no fish.
    Skerry::JX_AdsManager::Instance()->Show(
        [self, type, sellFish] {
            if (auto* p = self.get()) p->ResultReward(type, sellFish);
        },
        [self] {
            if (auto* p = self.get()) p->ResultShowFail();
        },
        true);
}

// The counterpart of CallBackBtnOkSellFish after a watched ad. It uses the AD requests but ends in
// the same SuccessSellAllFish.
void FishTank_Ui::ResultReward(eFishTankSellType type, const std::vector<int>& sellFish) {
    if (!_fishTankViewModel) return;
    const engine::Ref<FishTank_Ui> self(this);
    const auto done = [self] {
        if (auto* p = self.get()) p->SuccessSellAllFish();
    };
    if (type == eFishTankSellType::AllFish) _fishTankViewModel->RequestSellAllFishTankAD(sellFish)->OnSuccessContinueWith(done);
    if (type == eFishTankSellType::AllMaxFish) _fishTankViewModel->RequestSellMaxFishTankAD(sellFish)->OnSuccessContinueWith(done);
    // Logged as soon as the request has been sent, without waiting for its answer.
    Skerry::QX_App::AnalyseTracklet("add_fish_sell");
}

void FishTank_Ui::ResultShowFail() {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                  Skerry::QX_Localization::Instance().GetText("Popup_Free_Error", Skerry::eTextCategory::Popup),
                                  CommonText("Common_Notify"), nullptr, false);
}

void FishTank_Ui::SuccessSellAllFish() {
    // An answer after the player left the tank has already brought the coins
    // and taken the fish in the model; nothing of the tank shows over the
    // screen the player is on now.
    if (!IsVisible) return;
    // Refreshes first, so that the sold fish are gone from the list and the strip before the
    // bubbles and the notice appear.
    ChangeFishList();
    PlayBubbleEffect();
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, FishTankText("FishTank_Fish_Sell_Complete_Info"), "",
                                            nullptr);
}

// Closes the detail but keeps the slot list's contents; a detail that is already down is left
// alone.
void FishTank_Ui::ClosedFishList() {
    if (auto* detail = _fishDetailVc.get(); detail && detail->IsShown()) detail->Hide();
}

// Opens the popup that moves `fish` from the selected tank to another. Without a fish or a
// selected tank nothing opens.
void FishTank_Ui::ChangeFishTank(const std::shared_ptr<HaveFishInfo>& fish) {
    auto* list = _fishTankListVc.get();
    const auto tank = list ? list->SelectedFishTankInfo() : nullptr;
    if (!fish || !tank) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_FishTankChange>(ePopupUi::Popup_FishTankChange);
    if (!popup) return;
    // Stored in the data manager so that code without access to this page can reach the open
    // popup.
    Skerry::QX_DataManager::Instance().popupFishTankChange = popup;
    const engine::Ref<FishTank_Ui> self(this);
    popup->Open(tank, fish, [self] {
        auto* page = self.get();
        if (!page || !page->IsVisible) return;
        page->ChangeFishList();
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, FishTankText("FishTank_Complete_Move_Fish"), "",
                                                [self] {
                                                    if (auto* p = self.get()) p->PlayBubbleEffect();
                                                });
    });
}

// Plays the bubble sound and spawns the effect at the page's anchor, turned half round the x axis.
// SpawnEffect takes the rotation as four numbers: 180 degrees gives x = sin 90 = 1 and w = cos 90
// = 0, with y and z at 0.
void FishTank_Ui::PlayBubbleEffect() {
    Skerry::QX_Sound::Instance().PlayEffect(eSound::FX_Aqua_Bubble);
    const engine::Quaternion flip = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);
    Skerry::QX_PoolManager::Instance()->SpawnEffect("Effect_Bubble03", 1.0f, 0.0f, 0.0f, 0.0f, flip.x, flip.y, flip.z, flip.w,
                                                    _effectAnchor.get());
}

} // namespace Rivercast
