/*
 * Drives the fish tank screen: the strip of tanks, the slot panel for the chosen tank, the detail
 * page of one fish and the text panel of tank buffs. Cells hold little logic; most of their
 * buttons publish a broker message carrying a list position or a tank, and the views or other
 * subscribers act on it. Show or EnterFishTank on the tank strip picks the tank, and
 * DictionaryToList then reads that choice to build the slots and the swimming models together.
 * Fish and tank records are shared by pointer, so a lock or selection flag written in one view is
 * read by the others. Widgets are found by name once per object, and nearly all uses tolerate a
 * missing one.
 */
#include "fishtank/scene/FishTankViews.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishtank/FishTankViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "engine/Time.h"
#include "fishtank/scene/FishTankCamMove.h"
#include "fishtank/scene/FishTankFishStage.h"
#include "fishtank/scene/FishTankMessages.h"
#include "fishtank/scene/FishTankPopups.h"
#include "fishtank/scene/FishTankScene.h"
#include "fishtank/scene/FishTankTouch.h"
#include "engine/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/motion/Camera.h"
#include "fishtank/scene/SchoolController.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/RequestGuard.h"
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
#include "player/PlayerViewModel.h"

namespace Rivercast {

namespace M = FishTankMessages;
using engine::FindChild;
using engine::FindWidget;
using Skerry::SetShown;
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using eSound = Skerry::QX_Enum::eSound;

namespace {

// Fetched from the container on demand and possibly null, so callers test the result before they
// use it.
std::shared_ptr<FishTankViewModel> Model() { return GameIoc::ViewModel().GetInstance<FishTankViewModel>(); }

// Subscribes the owner to one message type and files the subscription under the owner in
// DisposableManager. An owner that uses this must call DisposableManager::Dispose(this) in
// OnDestroy, as both classes here do, or its subscriptions outlive it.
template <class Msg, class Owner>
void Listen(Owner* owner, std::function<void(Owner&, const Msg&)> action) {
    // The handler captures a Ref instead of the raw pointer, so a message that arrives after the
    // owner is gone finds null and is dropped.
    const engine::Ref<Owner> self(owner);
    Skerry::DisposableManager::Add(owner, engine::MessageBroker::Default().Receive<Msg>().Subscribe([self, action](const Msg& m) {
        if (auto* o = self.get()) action(*o, m);
    }));
}

template <class Msg>
void Publish(const Msg& message) {
    engine::MessageBroker::Default().Publish(message);
}

// A label that was not found is skipped, so a layout without that widget loses one text and
// nothing else.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// For icons from the Item atlas. The atlas is set before the sprite name so that the name is
// looked up in the right one; without an atlas manager the icon keeps the atlas it has.
void SetSprite(const engine::Ref<AtlasImage>& icon, const std::string& sprite) {
    if (auto* i = icon.get()) {
        if (auto* atlases = AtlasManager::Instance()) i->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
        i->SetSpriteName(sprite);
    }
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (auto* b = button.get()) b->SetInteractable(on);
}

void PlaySound(eSound sound) { Skerry::QX_Sound::Instance().PlayEffect(sound); }
void PlayButtonSound() { Skerry::QX_Sound::Instance().PlayUiButtonSound(); }

std::string TankName(const tb_FishTank& row) { return TableExtension::GetName(row); }

// A swimming fish reacts to a touch through a box collider on the fish
// layer; models registered before the tank's own templates lack them.
void MakeTouchable(engine::Transform* model) {
    if (!model) return;
    model->gameObject().SetLayer(FishTankScene::kFishLayer);
    // Inactive children are searched too, so a model that already has a collider, its own or one
    // added by an earlier call, does not get a second box.
    if (!model->gameObject().GetComponentInChildren<engine::Collider>(true))
        model->gameObject().AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.4f, 0.3f, 1.0f);
}

engine::Color PriceColor(bool enough) { return enough ? engine::Color::white() : engine::Color::red(); }

} // namespace

std::string FishTankText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::FishTank);
}

std::string CommonText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Common);
}

// With no player loaded the answer is false, so a price coloured by this shows as not affordable.
bool HoldsAtLeast(int itemIndex, int amount) {
    const auto player = GameIoc::PlayerViewModel();
    return player && player->CompareConsumeItemCount(itemIndex, amount);
}

// ---------------------------------------------------------------- tank list

void FishTank_FishTankListViewController::Awake() {
    // A second run would attach the button handlers and message subscriptions again, and one press
    // would then act twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // References that are already set are kept; the search by name fills just the empty ones.
    if (!_content) _content = FindChild(go, "_content");
    if (!_cellTemplate) _cellTemplate = FindChild(go, "slotFishTankTemplate");
    if (!_fishTankNameLabel) _fishTankNameLabel = FindWidget<engine::Text>(go, "_fishTankNameLabel");
    if (!_sellMaxGrowthFishButton) _sellMaxGrowthFishButton = FindWidget<engine::Button>(go, "_sellMaxGrowthFishButton");
    if (!_sellAllFishButton) _sellAllFishButton = FindWidget<engine::Button>(go, "_sellAllFishButton");
    // The template itself stays hidden; SetupFishTankListView clones it and switches each copy on.
    SetShown(_cellTemplate, false);
    Skerry::OnClick(_sellMaxGrowthFishButton.get(), this, &FishTank_FishTankListViewController::OnBtnSellMaxGrowthFish);
    Skerry::OnClick(_sellAllFishButton.get(), this, &FishTank_FishTankListViewController::OnBtnSellAllFish);
    using Self = FishTank_FishTankListViewController;
    // BuyMessage carries a position in listItemFishTank, not a tank's own index, while
    // RepresentMessage carries the tank record itself. ChangedMessage rebuilds the whole strip.
    Listen<M::BuyMessage, Self>(this, [](Self& s, const M::BuyMessage& m) { s.BuyFishTank(m.Index); });
    Listen<M::RepresentMessage, Self>(this, [](Self& s, const M::RepresentMessage& m) { s.SetRepresentFishTank(m.Info); });
    Listen<M::ChangedMessage, Self>(this, [](Self& s, const M::ChangedMessage&) { s.SetupFishTankListView(); });
}

void FishTank_FishTankListViewController::OnDestroy() { Skerry::DisposableManager::Dispose(this); }

// Chooses the tank to start with and puts it on stage, but builds no cells. SetupFishTankListView
// does that, and the cells then find the chosen tank through selectFishTankIndex.
void FishTank_FishTankListViewController::Show() {
    _fishTankViewModel = Model();
    if (engine::GameObject* environment = engine::GameObject::Find("FishTank_Environment"))
        _schoolController = environment->GetComponent<Rivercast::SchoolController>();
    if (!_fishTankViewModel) return;
    auto represent = _fishTankViewModel->GetRepresentFishTankInfo();
    if (!represent) {
        // No tank flagged by the server: the first of the display order stands in.
        const auto& tanks = _fishTankViewModel->GetFishTankInfoList();
        // The pointers are copied into a local vector so that sorting leaves the model's own order
        // alone.
        std::vector<std::shared_ptr<FishTankInfo>> order(tanks.begin(), tanks.end());
        // Open tanks come first, and within each group the lower index leads: tanks 3 (open), 1
        // (closed) and 2 (open) become 2, 3, 1, and tank 2 is shown.
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            if (a->isOpen != b->isOpen) return a->isOpen;
            return a->index < b->index;
        });
        if (order.empty()) {
            engine::Log::Error("[FishTank] there is no tank to show");
            return;
        }
        represent = order.front();
        engine::Log::Warning("[FishTank] no tank is representative: the tank " + std::to_string(represent->index) +
                             ", first in display order, is shown");
    }
    // The list position is not known yet; the matching cell fills in selectFishTankListIndex when
    // its SetInfo runs.
    selectFishTankIndex = represent->index;
    SetFishTankInfo(represent);
}

// Swaps the name and the background for those of the given tank, without touching the cells'
// marks. A null tank, or one with no table row, leaves an empty name and no background.
void FishTank_FishTankListViewController::SetFishTankInfo(const std::shared_ptr<FishTankInfo>& tank) {
    _fishTankInfo = tank;
    tbFishTank = tank ? tb_FishTank::Manager.GetItemByIndex(tank->index) : nullptr;
    SetText(_fishTankNameLabel, tbFishTank ? TankName(*tbFishTank) : std::string());
    // The old background is returned before the early exit below, so a tank without a row does not
    // keep the previous tank's scenery.
    DeSpawnBackground();
    if (!tbFishTank) return;
    auto* pools = Skerry::QX_PoolManager::Instance();
    // The pool entry is named after the tank's index, so tank 3 needs one called FishTank_3. If
    // none is spawned, the stage stays without a background.
    engine::Transform* background = pools->SpawnObject(Category::Object, "FishTank_" + std::to_string(tbFishTank->Index), true);
    if (!background) return;
    // Parenting comes before the pose, because the position, rotation and scale set next are local
    // to the parent. Setting them again each time also clears whatever pose a pooled object had
    // from its last use.
    if (auto* school = _schoolController.get()) background->SetParent(&school->transform(), false);
    background->SetLocalPosition(engine::Vector3::zero());
    background->SetLocalRotation(engine::Quaternion::identity());
    background->SetLocalScale(engine::Vector3::one());
    _backgroundInst = background;
    // The tank camera is told which plane it now works against. A background without a child named
    // Background sends nothing, so the camera is not told of the change.
    if (engine::GameObject* plane = FindChild(background->gameObject(), "Background"))
        Publish(FishTankCamMove::ChangePlaneMessage{&plane->transform()});
}

void FishTank_FishTankListViewController::DeSpawnBackground() {
    if (engine::Transform* background = _backgroundInst.get())
        Skerry::QX_PoolManager::Instance()->DeSpawn(Category::Object, background, 0.0f);
    // Reset even when the object was already gone, so a later call cannot return the same
    // background to the pool twice.
    _backgroundInst.reset();
}

void FishTank_FishTankListViewController::ClearFishTankListView() {
    for (const auto& cell : _listFishTankListUnit)
        if (auto* c = cell.get()) {
            // Switched off before Destroy, so an old cell does not show beside its replacement
            // even if the object is freed later.
            c->gameObject().SetActive(false);
            engine::Destroy(&c->gameObject());
        }
    _listFishTankListUnit.clear();
}

// Rebuilds the strip from the model. Afterwards cell i shows listItemFishTank[i]; EnterFishTank,
// BuyFishTank and the positions sent by the cells rely on the two lists staying in step.
void FishTank_FishTankListViewController::SetupFishTankListView() {
    // The old cells go even when the model, the template or the content is missing, which leaves
    // an empty strip.
    ClearFishTankListView();
    if (!_fishTankViewModel) _fishTankViewModel = Model();
    if (!_fishTankViewModel || !_cellTemplate || !_content) return;
    const auto& tanks = _fishTankViewModel->GetFishTankInfoList();
    listItemFishTank.assign(tanks.begin(), tanks.end());
    // The same order as the fallback in Show, so a tank chosen there is the first cell of the
    // strip.
    std::stable_sort(listItemFishTank.begin(), listItemFishTank.end(), [](const auto& a, const auto& b) {
        if (a->isOpen != b->isOpen) return a->isOpen;
        return a->index < b->index;
    });
    // The cells are centred on the content's anchor at a pitch of 220: three tanks stand at x =
    // -220, 0 and 220, two tanks at -110 and 110.
    for (std::size_t i = 0; i < listItemFishTank.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(*_cellTemplate, &_content->transform());
        copy->SetActive(true);
        copy->SetName("slotFishTank" + std::to_string(i));
        // Side by side along the strip.
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = engine::Vector2(220.0f * (static_cast<float>(i) - 0.5f * (listItemFishTank.size() - 1)), 0.0f);
        auto* cell = copy->GetOrAddComponent<FishTankListUnit>();
        // Must be set before Init, which runs SetInfo; that reads the selected tank through ui to
        // decide whether this cell is marked.
        cell->ui = this;
        cell->Init(listItemFishTank[i], static_cast<int>(i));
        _listFishTankListUnit.emplace_back(cell);
    }
}

// Takes a position in the sorted list, as sent by a cell. A position out of range, for example
// from before a rebuild, is ignored and the current tank stays.
void FishTank_FishTankListViewController::EnterFishTank(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listItemFishTank.size()) return;
    // The search stops at the first marked cell, since the selection follows one tank index and so
    // one cell carries the mark.
    for (const auto& cell : _listFishTankListUnit)
        if (cell && cell->IsSelected) {
            cell->SetActiveSelectMark(false);
            break;
        }
    if (static_cast<std::size_t>(index) < _listFishTankListUnit.size())
        if (auto* cell = _listFishTankListUnit[index].get()) cell->SetActiveSelectMark(true);
    // Two forms of the same choice: the tank's own index survives a rebuild of the strip, the list
    // position does not. They have to change together.
    selectFishTankIndex = listItemFishTank[index]->index;
    selectFishTankListIndex = index;
    SetFishTankInfo(listItemFishTank[index]);
}

// Repaints the cells in place without sorting them again. A change to isOpen, which affects the
// order, needs SetupFishTankListView instead.
void FishTank_FishTankListViewController::ChangeFishTankInfo() {
    for (const auto& cell : _listFishTankListUnit)
        if (auto* c = cell.get()) c->SetInfo();
}

// Updates the model first and then repaints all the cells, because the tank that loses the flag
// has to change its mark as well as the one that gains it.
void FishTank_FishTankListViewController::SetRepresentFishTank(const std::shared_ptr<FishTankInfo>& tank) {
    if (!tank || !_fishTankViewModel) return;
    _fishTankViewModel->SetRepresentFishTank(tank->index);
    ChangeFishTankInfo();
}

void FishTank_FishTankListViewController::BuyFishTank(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listItemFishTank.size()) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_FishTankBuy>(ePopupUi::Popup_FishTankBuy);
    if (!popup) return;
    // The popup may outlive this view, so its success callback holds a Ref and does nothing once
    // the view is gone.
    const engine::Ref<FishTank_FishTankListViewController> self(this);
    popup->Open(listItemFishTank[index], [self] {
        if (auto* s = self.get()) s->PopupSuccessBuyFishTank();
    });
}

// The strip is rebuilt rather than repainted, because isOpen decides both a tank's place in the
// order and whether its cell offers entering or buying.
void FishTank_FishTankListViewController::PopupSuccessBuyFishTank() {
    SetupFishTankListView();
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, FishTankText("FishTank_Complete_Buy_FishTank"),
                                            "", nullptr);
}

// Publishes the offer for a group sale; nothing is sold here. With five fish of which two are
// locked, Amount is 3 and fishIdx holds three ids. With nothing to sell the message still goes
// out, with Amount 0 and empty lists, so subscribers have to handle that case.
void FishTank_FishTankListViewController::PublishSale(eFishTankSellType type,
                                                      const std::vector<std::shared_ptr<HaveFishInfo>>& fish) {
    M::SellFishMessage message;
    message.SellType = type;
    std::vector<std::shared_ptr<HaveFishInfo>> unlocked;
    // Locked fish are left out before any sums are made, so neither the proceeds, the bonus nor
    // the ids include them.
    for (const auto& f : fish)
        if (f && !f->isLock) unlocked.push_back(f);
    if (!unlocked.empty() && _fishTankViewModel) {
        message.SaleProceedsList = _fishTankViewModel->GetFishSaleProceeds(unlocked);
        const auto bonus = _fishTankViewModel->GetFishTankMaxBonus(unlocked);
        // The bonus takes the last place in the list, and a default entry stands there when there
        // is none, so a reader can rely on the final entry being the bonus.
        message.SaleProceedsList.push_back(bonus.empty() ? FishSaleProceeds{} : bonus.front());
    }
    message.Amount = static_cast<int>(unlocked.size());
    for (const auto& f : unlocked) message.fishIdx.push_back(f->id);
    Publish(message);
}

void FishTank_FishTankListViewController::OnBtnSellMaxGrowthFish() {
    if (!_fishTankViewModel || !_fishTankInfo) return;
    // The list may contain locked fish; PublishSale drops them.
    PublishSale(eFishTankSellType::AllMaxFish, _fishTankViewModel->GetMaxGrowthFishListForFishTank(_fishTankInfo->index));
}

void FishTank_FishTankListViewController::OnBtnSellAllFish() {
    if (!_fishTankViewModel || !_fishTankInfo) return;
    PublishSale(eFishTankSellType::AllFish, _fishTankViewModel->GetFishListForFishTank(_fishTankInfo->index));
}

// ---------------------------------------------------------------- tank cell

void FishTankListUnit::Awake() { Wire(); }

// Runs from whichever of Awake and Init comes first, and the flag turns the later call into a
// no-op, so each button gets one handler.
void FishTankListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    iconFishTank = FindWidget<AtlasImage>(go, "iconFishTank");
    iconBuyItem = FindWidget<AtlasImage>(go, "iconBuyItem");
    MaxRewardIcon = FindWidget<AtlasImage>(go, "MaxRewardIcon");
    textFishTankName = FindWidget<engine::Text>(go, "textFishTankName");
    textFishCount = FindWidget<engine::Text>(go, "textFishCount");
    textBuyCost = FindWidget<engine::Text>(go, "textBuyCost");
    textFishTankBuff = FindWidget<engine::Text>(go, "textFishTankBuff");
    MaxRewardValue = FindWidget<engine::Text>(go, "MaxRewardValue");
    fishCountInfo = FindChild(go, "fishCountInfo");
    iconMaxFishGrowth = FindChild(go, "iconMaxFishGrowth");
    selectMark = FindChild(go, "selectMark");
    fishTankBuffInfo = FindChild(go, "fishTankBuffInfo");
    // SetInfo uses these as a pair: 0 marks an open tank that is not the representative one, 1
    // marks the representative.
    representMark[0] = FindChild(go, "representMark_0");
    representMark[1] = FindChild(go, "representMark_1");
    _representButton = FindWidget<engine::Button>(go, "_representButton");
    _addSlotButton = FindWidget<engine::Button>(go, "_addSlotButton");
    _enterButton = FindWidget<engine::Button>(go, "_enterButton");
    _buyButton = FindWidget<engine::Button>(go, "_buyButton");
    Skerry::OnClick(_representButton.get(), this, &FishTankListUnit::OnBtnRepresent);
    Skerry::OnClick(_addSlotButton.get(), this, &FishTankListUnit::OnBtnAddSlot);
    Skerry::OnClick(_enterButton.get(), this, &FishTankListUnit::OnBtnEnter);
    Skerry::OnClick(_buyButton.get(), this, &FishTankListUnit::OnBtnBuy);
}

void FishTankListUnit::Init(const std::shared_ptr<FishTankInfo>& tank, int index) {
    // SetInfo writes to the widgets, so they have to be found first even if the cell has not woken
    // yet.
    Wire();
    _fishTankInfo = tank;
    _index = index;
    SetInfo();
}

// Repaints the whole cell from the tank record and its table row. It can be called again at any
// time, and ChangeFishTankInfo does so after the representative tank changes.
void FishTankListUnit::SetInfo() {
    if (!_fishTankInfo) return;
    _fishtankRecord = tb_FishTank::Manager.GetItemByIndex(_fishTankInfo->index);
    auto* list = ui.get();
    const auto model = Model();
    // The cell of the selected tank writes its position back to the list, since a rebuild can move
    // it. With tanks 2 and 4 open and 3 closed, tank 4 is at position 1; once tank 3 opens the
    // order is 2, 3, 4 and its position becomes 2.
    if (list && _fishtankRecord && list->selectFishTankIndex == _fishtankRecord->Index) {
        list->selectFishTankListIndex = _index;
        SetActiveSelectMark(true);
    } else {
        SetActiveSelectMark(false);
    }
    // The selection mark has been settled by now; without a row or a model the other widgets keep
    // what they showed.
    if (!_fishtankRecord || !model) return;
    const tb_FishTank& row = *_fishtankRecord;
    // Goes round SetSprite, which would switch the icon to the Item atlas; this one keeps the
    // atlas it has.
    if (auto* icon = iconFishTank.get())
        icon->SetSpriteName(Skerry::QX_App::GetAtlasSpriteName(Skerry::QX_Enum::eIconType::FishTankList, row.Index));
    SetText(textFishTankName, TankName(row));
    // Both marks are cleared first, so at most one is lit and a closed tank shows neither.
    SetShown(representMark[0], false);
    SetShown(representMark[1], false);
    if (_fishTankInfo->isOpen) SetShown(representMark[_fishTankInfo->isRepresent ? 1 : 0], true);
    SetShown(iconMaxFishGrowth, model->IsExistMaxGrowthFishForFishTank(row.Index));
    SetShown(_addSlotButton, model->CanAddFishTankSlot(*_fishTankInfo));
    SetShown(fishTankBuffInfo, true);
    // The cell spells out the buff just for a tank not yet open. The text key is built from the
    // enum's number, so a type of value 2 reads FishTank_Buff_2, and that text is then formatted
    // with the buff value.
    const bool buff = !_fishTankInfo->isOpen && row.FishtankBuffType != FishTankBuffType::None;
    SetShown(textFishTankBuff, buff);
    if (buff)
        SetText(textFishTankBuff, sys::Format(FishTankText(sys::Format("FishTank_Buff_{0}", static_cast<int>(row.FishtankBuffType))),
                                              row.FishtankBuffValue));
    SetSprite(MaxRewardIcon, ResourceHelper::ItemSpriteName(row.MaxFishGrowthRewardIndex));
    SetText(MaxRewardValue, QX_Util::GetThousandCommaText(row.MaxFishGrowthRewardAmount));
    // Open and closed tanks share one layout: an open one shows the enter button and the fish
    // count, a closed one the buy button with the item icon and the cost.
    SetShown(_enterButton, _fishTankInfo->isOpen);
    SetShown(fishCountInfo, _fishTankInfo->isOpen);
    SetShown(_buyButton, !_fishTankInfo->isOpen);
    SetShown(iconBuyItem, !_fishTankInfo->isOpen);
    SetShown(textBuyCost, !_fishTankInfo->isOpen);
    if (_fishTankInfo->isOpen) {
        // Fish held over slots available: 3 fish in a tank of 10 slots reads 3/10.
        SetText(textFishCount, sys::Format("{0}/{1}", model->GetFishCountForFishTank(row.Index),
                                           model->GetFishTankSlotCount(*_fishTankInfo)));
    } else {
        SetSprite(iconBuyItem, ResourceHelper::ItemSpriteName(row.BuyItemIndex));
        SetText(textBuyCost, std::to_string(row.BuyCost));
        // The colour is judged against the balance at this moment; a later change of balance shows
        // after another SetInfo.
        if (auto* cost = textBuyCost.get()) cost->color = PriceColor(HoldsAtLeast(row.BuyItemIndex, row.BuyCost));
    }
}

// The flag and the mark change together here, because OnBtnEnter and EnterFishTank test the flag
// rather than the picture.
void FishTankListUnit::SetActiveSelectMark(bool on) {
    IsSelected = on;
    SetShown(selectMark, on);
}

void FishTankListUnit::OnBtnBuy() {
    PlayButtonSound();
    // Sends the cell's position, which the tank list looks up in listItemFishTank.
    Publish(M::BuyMessage{_index});
}

void FishTankListUnit::OnBtnEnter() {
    PlayButtonSound();
    // Pressing the tank already on show plays the sound and nothing more, so its background is not
    // spawned again for no reason.
    if (!IsSelected) Publish(M::EnterMessage{_index});
}

void FishTankListUnit::OnBtnRepresent() {
    PlaySound(eSound::FX_BT_Tok);
    const auto model = Model();
    if (!_fishTankInfo || _fishTankInfo->isRepresent || !model) return;
    // The answer comes later, when a rebuild may have destroyed this cell, so the callback holds
    // the tank record and not the cell. RepresentMessage goes out after a success, so a refused
    // request changes no marks.
    const auto tank = _fishTankInfo;
    model->RequestSwitchingAquarium(tank->index)->OnSuccessContinueWith([tank] { Publish(M::RepresentMessage{tank}); });
}

void FishTankListUnit::OnBtnAddSlot() {
    PlaySound(eSound::FX_BT_Tok);
    Publish(M::AddSlotMessage{_fishTankInfo});
}

// ---------------------------------------------------------------- fish list

void FishTank_FishListViewController::Awake() {
    ViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!_moveTransform)
        if (auto* panel = FindChild(go, "_moveTransform")) _moveTransform = panel->GetComponent<engine::RectTransform>();
    if (!_slideButton) _slideButton = FindWidget<engine::Button>(go, "_slideButton");
    if (!_arrowImage) _arrowImage = FindChild(go, "_arrowImage");
    if (!_content) _content = FindChild(go, "_content");
    if (!_cellTemplate) _cellTemplate = FindChild(go, "slotTemplate");
    // The template is kept hidden as the source for the copies made in SetListObj.
    SetShown(_cellTemplate, false);
    Skerry::OnClick<FishTank_FishListViewController>(_slideButton.get(), this,
                                                     [](FishTank_FishListViewController& l) { l.OnChangeToggle(true); });
}

void FishTank_FishListViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    _fishTankViewModel = Model();
    SelectedIndex = -1;
    // OnChangeToggle flips the state, so it is called just for an open panel; the page then starts
    // with the panel shut, without a visible slide.
    if (_isOpened) OnChangeToggle(false);
}

// Flips between open and shut. The argument chooses how long the movement takes, not the
// direction; 0.001 seconds stands for at once.
void FishTank_FishListViewController::OnChangeToggle(bool isSmooth) {
    _isOpened = !_isOpened;
    PlaySound(_isOpened ? eSound::FX_BT_Slide_Open : eSound::FX_BT_Slide_Close);
    const float rotate = isSmooth ? ROTATE_DURATION : 0.001f;
    const float slide = isSmooth ? SLIDE_DURATION : 0.001f;
    // The arrow turns first and the panel slides after it. The open panel rests at x = 0 and the
    // shut one at its own width, so a panel 400 wide moves to x = 400.
    auto sequence = engine::Tweens::Sequence();
    if (auto* arrow = _arrowImage.get())
        sequence->Append(engine::DOLocalRotate(arrow->transform(), engine::Vector3(0.0f, 0.0f, _isOpened ? 0.0f : 180.0f), rotate));
    if (auto* panel = _moveTransform.get())
        sequence->Append(engine::DOAnchorPosX(*panel, _isOpened ? 0.0f : panel->sizeDelta.x, slide));
    // The cells are out of reach while the panel is shut.
    SetShown(_content, _isOpened);
    // Shutting the panel also gives up the selected fish: the cell is unmarked first, then
    // CloseMessage tells the rest of the screen.
    if (!_isOpened) {
        DeselectFishSlot();
        Publish(M::CloseMessage{});
    }
}

void FishTank_FishListViewController::CloseToggle() {
    // The test matters, since OnChangeToggle would open a panel that is already shut.
    if (_isOpened) OnChangeToggle(true);
}

// Unmarks the first selected cell it finds, and through SetSelectedIcon the fish record as well.
// SelectedIndex is not changed here.
void FishTank_FishListViewController::DeselectFishSlot() {
    if (!_content) return;
    for (engine::Transform* child : _content->transform().children())
        if (auto* cell = child->gameObject().GetComponent<FishTankSlotListUnit>(); cell && cell->IsSelected) {
            cell->SetSelectedIcon(false);
            break;
        }
}

void FishTank_FishListViewController::ClearListChild() {
    if (_content) Skerry::ClearChildren(*_content, _cellTemplate.get());
}

void FishTank_FishListViewController::EnterFishTank() {
    // Puts the content back at its starting position, so a newly entered tank is not shown
    // scrolled as the last one was.
    if (auto* content = _content ? _content->GetComponent<engine::RectTransform>() : nullptr)
        content->anchoredPosition = engine::Vector2(0.0f, 0.0f);
}

// Finds the cell by the name SetListObj gave it, so the two must keep building names the same way.
// A negative SelectedIndex means no selection and gives null.
FishTankSlotListUnit* FishTank_FishListViewController::GetSelectedListUnit() const {
    if (!_content || SelectedIndex < 0) return nullptr;
    engine::GameObject* cell = FindChild(*_content, "slot" + std::to_string(SelectedIndex));
    return cell ? cell->GetComponent<FishTankSlotListUnit>() : nullptr;
}

// The entry can be a placeholder for an empty or purchasable slot, so a caller that needs a real
// fish has to check fishTankSlotType. An index out of range gives null.
std::shared_ptr<HaveFishInfo> FishTank_FishListViewController::GetFishInfo(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _listItem.size()) return nullptr;
    return _listItem[index];
}

// Rebuilds the slots and the swimming models for the selected tank. The order is fish, then empty
// slots, then the add slot if one may be bought: 3 fish in 5 slots fill positions 0 to 2,
// positions 3 and 4 are empty, and 5 is the add slot.
void FishTank_FishListViewController::DictionaryToList(FishTank_FishTankListViewController& tankList) {
    // Cells and entries are cleared before the exit below, so with no tank selected the panel ends
    // up empty instead of showing the last tank's fish.
    ClearListChild();
    _listItem.clear();
    if (!_fishTankViewModel) _fishTankViewModel = Model();
    const auto tank = tankList.SelectedFishTankInfo();
    if (!_fishTankViewModel || !tank) return;
    // This is the view's own vector; the placeholders pushed further down do not enter the model's
    // data.
    _listItem = _fishTankViewModel->GetFishListForFishTank(tank->index);
    SchoolController* school = tankList.SchoolController();
    // The old models leave before any are added, because the numbers handed to the school start
    // again from 0 for each tank.
    if (school) school->XJAllRemoveFish();
    for (std::size_t i = 0; i < _listItem.size(); ++i) {
        const auto& fish = _listItem[i];
        const float s = TableData::Instance().GetFishScale(fish->size, false);
        // Relies on a successful XJAddFish putting the new roamer at the back of the list. The
        // number passed is the slot position, the same one the fish's cell gets.
        if (school && school->XJAddFish(static_cast<int>(i), fish->fishIndex, engine::Vector3(s, s, s), false))
            MakeTouchable(school->_roamers.back()->Model());
        SetListObj(fish, static_cast<int>(i));
    }
    // A server that reports more fish than slots gets no empty cells.
    const int free = std::max(0, _fishTankViewModel->GetFishTankSlotCount(*tank) - static_cast<int>(_listItem.size()));
    for (int k = 0; k < free; ++k) {
        // An empty slot is a HaveFishInfo with zeroed values; its slot type is what sets it apart
        // from a real fish.
        auto empty = std::make_shared<HaveFishInfo>(0, 0.0f, 0);
        empty->fishTankSlotType = eFishTankSlotType::Empty;
        _listItem.push_back(empty);
        // The last position of _listItem is used as the slot number, so a cell's index, its name
        // and its entry in the list continue to agree after the fish.
        SetListObj(empty, static_cast<int>(_listItem.size()) - 1);
    }
    if (_fishTankViewModel->CanAddFishTankSlot(*tank)) {
        auto add = std::make_shared<HaveFishInfo>(0, 0.0f, 0);
        add->fishTankSlotType = eFishTankSlotType::AddSlot;
        _listItem.push_back(add);
        SetListObj(add, static_cast<int>(_listItem.size()) - 1);
    }
}

void FishTank_FishListViewController::SetListObj(const std::shared_ptr<HaveFishInfo>& entry, int slotIndex) {
    if (!_cellTemplate || !_content) return;
    engine::GameObject* copy = engine::Instantiate(*_cellTemplate, &_content->transform());
    copy->SetActive(true);
    copy->SetName("slot" + std::to_string(slotIndex));
    // The cells hang downwards at a pitch of 110: slot 0 is at y = 0 and slot 3 at y = -330.
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0.0f, -110.0f * slotIndex);
    copy->GetOrAddComponent<FishTankSlotListUnit>()->Init(entry, slotIndex);
}

// ---------------------------------------------------------------- slot cell

void FishTankSlotListUnit::Awake() { Wire(); }

void FishTankSlotListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // The order matters: Init shows the object whose place in this list equals the numeric value
    // of eFishTankSlotType.
    for (const char* name : {"slotType_Fish", "slotType_Empty", "slotType_AddSlot"}) slotTypeObj.emplace_back(FindChild(go, name));
    iconFish = FindWidget<AtlasImage>(go, "iconFish");
    textName = FindWidget<engine::Text>(go, "textName");
    for (int i = 0; i < 5; ++i) rarity.emplace_back(FindChild(go, "rarity_" + std::to_string(i)));
    iconLock = FindChild(go, "iconLock");
    iconTextMax = FindChild(go, "iconTextMax");
    growthBarMax = FindChild(go, "growthBarMax");
    _highlightImage = FindChild(go, "_highlightImage");
    growthBar = FindWidget<engine::Image>(go, "growthBar");
    // The whole cell is the select button.
    _selectButton = go.GetComponent<engine::Button>();
    _addSlotButton = FindWidget<engine::Button>(go, "_addSlotButton");
    Skerry::OnClick(_selectButton.get(), this, &FishTankSlotListUnit::OnBtnSelect);
    Skerry::OnClick(_addSlotButton.get(), this, &FishTankSlotListUnit::OnBtnAddSlot);
    using Self = FishTankSlotListUnit;
    // The two busy states are kept apart because they start and end independently; if they shared
    // one flag, the end of one would lift the block of the other.
    Listen<M::BusyMessage, Self>(this, [](Self& s, const M::BusyMessage& m) { s._isBusyOfFishScrollView = m.IsBusy; });
    Listen<M::HideBusyMessage, Self>(this, [](Self& s, const M::HideBusyMessage& m) { s._isBusyOfHideDetailView = m.IsBusy; });
}

// The panel destroys and rebuilds its cells for each tank, so without this the subscriptions of
// discarded cells would pile up.
void FishTankSlotListUnit::OnDestroy() { Skerry::DisposableManager::Dispose(this); }

void FishTankSlotListUnit::Init(const std::shared_ptr<HaveFishInfo>& entry, int slotIndex) {
    Wire(); // a cell made under a shut panel has not woken yet
    _haveFishInfo = entry;
    _index = slotIndex;
    IsSelected = false;
    // A null entry becomes -1, which matches no place in the list, so all three looks are hidden.
    const int type = entry ? static_cast<int>(entry->fishTankSlotType) : -1;
    for (std::size_t k = 0; k < slotTypeObj.size(); ++k) SetShown(slotTypeObj[k], static_cast<int>(k) == type);
    // Stays off unless the entry proves to be a fish further down; the detail page's timer reads
    // it and skips other cells.
    enableGrowth = false;
    SetShown(_highlightImage, false);
    const bool fish = entry && entry->fishTankSlotType == eFishTankSlotType::Fish;
    // Empty and add slots cannot be selected; the add slot has its own button.
    SetInteractable(_selectButton, fish);
    if (!fish) return;
    const auto row = TableData::Instance().GetFish(entry->fishIndex);
    SetText(textName, row ? TableExtension::GetName(*row) : std::string());
    // Rarity lights that many marks from the first: a rarity of 3 shows rarity_0 to rarity_2. A
    // fish without a table row shows none and has an empty name.
    const int steps = row ? row->Rarity : 0;
    for (std::size_t k = 0; k < rarity.size(); ++k) SetShown(rarity[k], static_cast<int>(k) < steps);
    if (row) SetSprite(iconFish, row->Code);
    SetLockIcon(entry->isLock);
    enableGrowth = true;
    CheckGrowth();
    // The highlight comes back from the fish record, which outlives the cell. IsSelected remains
    // false as set above, so the next press counts as a selection.
    SetSelectedMark(entry->isSelectedFishTankSlot);
}

// Reads the growth afresh from the model. It runs once when the cell is set up and then about once
// a second from the detail page while this fish is shown there; isMaxGrowth is what ends those
// repeats.
void FishTankSlotListUnit::CheckGrowth() {
    const auto model = Model();
    if (!model || !_haveFishInfo) return;
    isMaxGrowth = model->IsMaxGrowthFish(*_haveFishInfo);
    SetShown(growthBarMax, isMaxGrowth);
    SetShown(iconTextMax, isMaxGrowth);
    if (auto* bar = growthBar.get()) bar->SetFillAmount(std::clamp(model->GetFishGrowthRate(*_haveFishInfo), 0.0f, 1.0f));
}

void FishTankSlotListUnit::SetLockIcon(bool on) { SetShown(iconLock, on); }

void FishTankSlotListUnit::SetSelectedMark(bool on) { SetShown(_highlightImage, on); }

// Unlike SetSelectedMark, which changes the highlight alone, this also sets the cell's flag and
// the flag in the fish record, so the choice survives a rebuild of the cells.
void FishTankSlotListUnit::SetSelectedIcon(bool on) {
    SetShown(_highlightImage, on);
    IsSelected = on;
    if (_haveFishInfo) _haveFishInfo->isSelectedFishTankSlot = on;
}

void FishTankSlotListUnit::OnBtnSelect() {
    PlayButtonSound();
    // The press is dropped while the fish view is moving or the detail is closing, so a new choice
    // cannot cut into either.
    if (_isBusyOfFishScrollView || _isBusyOfHideDetailView) return;
    // Read before publishing, because a subscriber may unmark cells while it handles the message.
    // A second press on the selected cell sends -1, which means nothing is selected.
    const bool wasSelected = IsSelected;
    Publish(M::SelectMessage{wasSelected ? -1 : _index});
    // Marked after the message, so a subscriber that clears the previous selection does not clear
    // this one too.
    SetSelectedIcon(!wasSelected);
}

void FishTankSlotListUnit::OnBtnAddSlot() { Publish(M::SlotCellAddSlotMessage{}); }

// ---------------------------------------------------------------- fish detail

void FishTank_FishDetailViewController::Awake() {
    // Besides doubling the button handlers, a second run would append the five rarity marks again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _canvasGroup = go.GetComponent<engine::CanvasGroup>();
    _sellButton = FindWidget<engine::Button>(go, "_sellButton");
    _changeFishTankButton = FindWidget<engine::Button>(go, "_changeFishTankButton");
    _lockButton = FindWidget<engine::Button>(go, "_lockButton");
    _iconLockImage = FindChild(go, "_iconLockImage");
    _iconUnlockImage = FindChild(go, "_iconUnlockImage");
    _bossMark = FindChild(go, "_bossMark");
    _predatorMark = FindChild(go, "_predatorMark");
    _fishCoinInfoObject = FindChild(go, "_fishCoinInfoObject");
    _fishNameLabel = FindWidget<engine::Text>(go, "_fishNameLabel");
    _maxGrowthPriceLabel = FindWidget<engine::Text>(go, "_maxGrowthPriceLabel");
    _remainTimeLabel = FindWidget<engine::Text>(go, "_remainTimeLabel");
    _nowGrowthPriceLabel = FindWidget<engine::Text>(go, "_nowGrowthPriceLabel");
    _nowGrowthPriceImage = FindWidget<AtlasImage>(go, "_nowGrowthPriceImage");
    _fishGrowthBar = FindWidget<engine::Slider>(go, "_fishGrowthBar");
    for (int i = 0; i < 5; ++i) _fishRarityObjects.emplace_back(FindChild(go, "rarity_" + std::to_string(i)));
    // This object also carries the stage component that Stage() looks for; without it the page
    // works but shows no model.
    if (engine::GameObject* stage = FindChild(go, "_fishParent")) _fishParent = &stage->transform();
    Skerry::OnClick(_sellButton.get(), this, &FishTank_FishDetailViewController::OnBtnSellFish);
    Skerry::OnClick(_changeFishTankButton.get(), this, &FishTank_FishDetailViewController::OnBtnChangeFishTank);
    Skerry::OnClick(_lockButton.get(), this, &FishTank_FishDetailViewController::OnBtnLock);
}

bool FishTank_FishDetailViewController::IsShown() const { return gameObject().activeSelf(); }

// Closes the page at once, with no fade and no messages, for use before the first fish is shown.
void FishTank_FishDetailViewController::Setup() {
    DespawnModel();
    ShowFish(false);
    gameObject().SetActive(false);
}

// Opens the page for a fish, or swaps the fish if the page is already up. The first case activates
// and fades in the page, the second sends the old model out; both then bring in the new model and
// end in ShowFish, which fills in the texts.
void FishTank_FishDetailViewController::Show(const std::shared_ptr<HaveFishInfo>& fish, FishTankSlotListUnit* cell,
                                             const std::shared_ptr<FishTankInfo>& tank) {
    if (!fish) return;
    // Stops the fish in the tank behind from reacting to touches while the page is up; Hide sends
    // the opposite.
    Publish(M::TouchMessage{false});
    _fishTankViewModel = Model();
    _slotListUnit = cell;
    _fishTankInfo = tank;
    FishTank_FishScrollViewController* stage = Stage();
    if (IsShown()) {
        if (auto* group = _canvasGroup.get()) group->blocksRaycasts = false;
        if (stage) stage->ExitFish();
    } else {
        gameObject().SetActive(true);
        if (auto* group = _canvasGroup.get()) {
            group->alpha = 0.0f;
            group->blocksRaycasts = false;
            // The page may be gone before the 0.2 second fade ends, so the callback tests a Ref.
            const engine::Ref<engine::CanvasGroup> g(group);
            engine::DOFade(*group, 1.0f, 0.2f)->OnComplete([g] {
                if (auto* gg = g.get()) gg->blocksRaycasts = true;
            });
        }
        ShowFish(true);
    }
    // The stage slides the new fish's model in (found again: a first show
    // has only now woken the detail), before the camera the finger's touches
    // are cast from.
    stage = Stage();
    if (engine::Camera* camera = CanvasCamera(); stage && camera) stage->FitTo(*camera);
    // Cleared first, so if the stage cannot bring the fish in, no reference to the previous model
    // is left.
    _fishTrans.reset();
    if (stage && stage->EnterFish(fish->fishIndex)) {
        // Has to come before ShowFish below, which asks the stage for the fish's collider and
        // hands it to the watch mode.
        MakeTouchable(stage->_fishTrans.get());
        _fishTrans = stage->_fishTrans;
    }
    ShowFish(fish);
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetVisibleBackText(true);
}

// This overload switches just the stage object on or off. A shared_ptr does not convert to bool in
// a call, so passing a fish picks the other overload.
void FishTank_FishDetailViewController::ShowFish(bool shown) { SetShown(_fishParent.get() ? &_fishParent->gameObject() : nullptr, shown); }

void FishTank_FishDetailViewController::ShowFish(const std::shared_ptr<HaveFishInfo>& fish) {
    if (auto* group = _canvasGroup.get()) group->blocksRaycasts = true;
    // Stored before SetLockSelectFish, because the button state set there is read from this member
    // and not from the argument.
    _haveFishInfo = fish;
    if (!fish) return;
    SetLockSelectFish(fish->isLock);
    const auto row = TableData::Instance().GetFish(fish->fishIndex);
    SetShown(_bossMark, row && TableExtension::IsBoss(*row));
    SetShown(_predatorMark, row && TableExtension::IsPredator(*row));
    const int steps = row ? row->Rarity : 0;
    for (std::size_t k = 0; k < _fishRarityObjects.size(); ++k) SetShown(_fishRarityObjects[k], static_cast<int>(k) < steps);
    SetText(_fishNameLabel, row ? TableExtension::GetName(*row) : std::string());
    if (_fishTankViewModel)
        SetText(_maxGrowthPriceLabel,
                sys::Format("{0}", _fishTankViewModel->GetFishMaxGrowthCurrencyPrice(fish->fishIndex, fish->maxGrowthCoin)));
    // Runs after the full-grown price is written, because for a fish already at full growth it
    // replaces that label with the proceeds of selling it now.
    SetGrowthFishInfo(*fish);
    if (auto* watch = gameObject().GetOrAddComponent<WatchModeViewController>()) {
        FishTank_FishScrollViewController* stage = Stage();
        // Called for each fish, so that the finger turns the model now on stage. A null argument
        // leaves the earlier camera, transform or collider in use.
        watch->StartMode(CanvasCamera(), stage ? stage->RotateTransform() : nullptr, stage ? stage->GetFishCollider() : nullptr);
    }
}

std::string FishTank_FishDetailViewController::RemainTimeText(double seconds) {
    // The whole hours left, however many days they make, and never below zero.
    const sys::TimeSpan t = sys::TimeSpan::FromSeconds(seconds > 0 ? seconds : 0.0);
    // Hours come from whole ticks, not from the hour-of-day part, which would restart after 24.
    // 93784 seconds is 26 hours, 3 minutes and 4 seconds and reads 26:03:04.
    return sys::Format("{0}:{1:00}:{2:00}", t.Ticks() / sys::TimeSpan::TicksPerHour, t.Minutes(), t.Seconds());
}

// Fills in the parts that change as the fish grows, so FixedUpdate can repeat it without redoing
// the name, marks and rarity.
void FishTank_FishDetailViewController::SetGrowthFishInfo(const HaveFishInfo& fish) {
    if (!_fishTankViewModel) _fishTankViewModel = Model();
    if (!_fishTankViewModel) return;
    const FishSaleProceeds p = _fishTankViewModel->GetFishSaleProceeds(fish);
    SetSprite(_nowGrowthPriceImage, ResourceHelper::ItemSpriteName(p.CurrencyIndex));
    SetText(_nowGrowthPriceLabel, QX_Util::GetThousandCommaText(p.CurrencyAmount));
    if (auto* bar = _fishGrowthBar.get()) bar->SetValue(std::clamp(_fishTankViewModel->GetFishGrowthRate(fish), 0.0f, 1.0f));
    if (_fishTankViewModel->IsMaxGrowthFish(fish)) {
        SetText(_remainTimeLabel, Skerry::QX_Localization::Instance().GetText("OnlyEn_MAX", Skerry::eTextCategory::OnlyEn));
        SetShown(_fishCoinInfoObject, false);
        SetText(_maxGrowthPriceLabel, QX_Util::GetThousandCommaText(p.CurrencyAmount));
    } else {
        const double left = (fish.maxGrowthTime - QX_Util::GetNowDateTime(true)).TotalSeconds();
        // Once the finish time has passed, the text stays at 0:00:00 until the model reports full
        // growth.
        SetText(_remainTimeLabel, RemainTimeText(std::max(0.0, left)));
        SetShown(_fishCoinInfoObject, true);
    }
}

// Refreshes the growth of the shown fish about once a second, both in its slot cell and on the
// page. The cell supplies the conditions and the elapsed time, so once Hide drops the cell the
// refresh stops.
void FishTank_FishDetailViewController::FixedUpdate() {
    FishTankSlotListUnit* cell = _slotListUnit.get();
    if (!cell || !cell->enableGrowth || cell->isMaxGrowth || !IsShown()) return;
    cell->flowTime += engine::Time::fixedDeltaTime();
    if (cell->flowTime < 1.0f) return;
    // One second is taken off instead of resetting to zero, so the remainder counts towards the
    // next refresh: 1.01 leaves 0.01 and the rhythm does not drift.
    cell->flowTime -= 1.0f;
    // When this finds the fish full grown, the line below still updates the page once more, and
    // the next step then stops at the isMaxGrowth test.
    cell->CheckGrowth();
    if (_haveFishInfo) SetGrowthFishInfo(*_haveFishInfo);
}

// The icons follow the argument, but the buttons follow the fish record, so isLock must be updated
// before this is called, as OnBtnLock does.
void FishTank_FishDetailViewController::SetLockSelectFish(bool locked) {
    SetShown(_iconLockImage, locked);
    SetShown(_iconUnlockImage, !locked);
    SetBottomBtnStatus();
}

// With no fish, or a locked one, selling and moving are both disabled.
void FishTank_FishDetailViewController::SetBottomBtnStatus() { SetBottomBtnStatus(_haveFishInfo && !_haveFishInfo->isLock); }

void FishTank_FishDetailViewController::SetBottomBtnStatus(bool on) {
    SetInteractable(_sellButton, on);
    SetInteractable(_changeFishTankButton, on);
}

void FishTank_FishDetailViewController::DespawnModel() {
    if (auto* stage = Stage()) stage->DestroyFish();
    _fishTrans.reset();
}

// Takes the nearest canvas above the page, inactive ones included, and then the camera of its
// root. Without a canvas the result is null, and Show then leaves the stage unfitted.
engine::Camera* FishTank_FishDetailViewController::CanvasCamera() const {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    return canvas ? canvas->worldCamera.get() : nullptr;
}

// Looked up on each call, not stored, because _fishParent is empty until the page has woken.
FishTank_FishScrollViewController* FishTank_FishDetailViewController::Stage() const {
    engine::Transform* stage = _fishParent.get();
    return stage ? stage->gameObject().GetComponent<FishTank_FishScrollViewController>() : nullptr;
}

// Closes the page with a fade. The model goes at once, while the page object stays active until
// the fade ends. HideBusyMessage brackets that time, and the slot cells ignore presses in between.
void FishTank_FishDetailViewController::Hide() {
    Publish(M::TouchMessage{true});
    Publish(M::HideBusyMessage{true});
    DespawnModel();
    ShowFish(false);
    const engine::Ref<FishTank_FishDetailViewController> self(this);
    const auto done = [self] {
        if (auto* d = self.get()) {
            if (auto* group = d->_canvasGroup.get()) group->blocksRaycasts = false;
            d->gameObject().SetActive(false);
        }
        // Sent outside the test for the page, so the slot cells are released even if the page was
        // destroyed during the fade.
        Publish(M::HideBusyMessage{false});
    };
    // Without a canvas group, or when the page is already hidden, there is nothing to fade and the
    // closing steps run at once, so the busy state is still ended.
    if (auto* group = _canvasGroup.get(); group && IsShown())
        engine::DOFade(*group, 0.0f, 0.2f)->OnComplete(done);
    else
        done();
    // Dropped without waiting for the fade, so FixedUpdate no longer refreshes a page that is
    // closing.
    _slotListUnit.reset();
    // Just looks for the component and does not add one, since a page that has never shown a fish
    // has no watch mode to end.
    if (auto* watch = gameObject().GetComponent<WatchModeViewController>()) watch->EndMode();
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetVisibleBackText(false);
}

void FishTank_FishDetailViewController::OnBtnSellFish() {
    if (!_haveFishInfo || !_fishTankViewModel) return;
    const auto fish = _haveFishInfo;
    // Proceeds first and bonus last, the same order PublishSale uses for a group.
    const std::vector<FishSaleProceeds> proceeds{_fishTankViewModel->GetFishSaleProceeds(*fish),
                                                 _fishTankViewModel->GetFishTankMaxBonus(*fish)};
    auto* popup = FlowNavigationHelper::PushPopup<Popup_FishTankSellFish>(ePopupUi::Popup_FishTankSellFish);
    if (!popup) return;
    const auto model = _fishTankViewModel;
    const engine::Ref<engine::Button> sell = _sellButton;
    // Runs when the popup calls back. It captures the model, the fish and a Ref to the button but
    // not the page, so a page closed or moved to another fish meanwhile does not change which fish
    // is sold.
    popup->Open(fish->fishIndex, proceeds, [model, fish, sell] {
        Rivercast::HoldUntilAnswered(model->RequestSellAquariumFish(fish->id), Skerry::RequestGuard::Take(sell.get()))
            ->OnSuccessContinueWith([] { Publish(M::SuccessSellMessage{}); });
    });
}

void FishTank_FishDetailViewController::OnBtnChangeFishTank() {
    if (!_haveFishInfo || !_fishTankInfo) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_FishTankChange>(ePopupUi::Popup_FishTankChange);
    if (!popup) return;
    const engine::Ref<FishTank_FishDetailViewController> self(this);
    popup->Open(_fishTankInfo, _haveFishInfo, [self] {
        if (auto* d = self.get()) d->CallBackSuccessMoveFish();
    });
}

void FishTank_FishDetailViewController::CallBackSuccessMoveFish() {
    Publish(M::RefreshFishListMessage{});
    Publish(M::SuccessMoveMessage{});
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0, FishTankText("FishTank_Complete_Move_Fish"), "",
                                            nullptr);
}

// Asks the server to change the lock of the shown fish. Nothing changes on screen until the answer
// arrives, and while offline a press plays the sound and does nothing else.
void FishTank_FishDetailViewController::OnBtnLock() {
    PlayButtonSound();
    if (!_haveFishInfo || !Skerry::QX_App::Instance()->IsConnectServer()) return;
    const auto model = _fishTankViewModel ? _fishTankViewModel : Model();
    if (!model) return;
    // Remembers which fish the request was for, since the page may show another one by the time
    // the answer comes.
    const auto fish = _haveFishInfo;
    const engine::Ref<FishTank_FishDetailViewController> self(this);
    model->RequestLockFish(fish->id)->OnSuccess([self, fish](const auto& res) {
        if (!res.fish) {
            engine::Log::Error("[FishTank] the lock answer holds no fish; the lock stays as it was");
            return;
        }
        // The new state is taken from the answer instead of being flipped here. It is written to
        // the shared record even if the page has moved on, so the other views read the right lock.
        fish->isLock = res.fish->is_lock;
        auto* d = self.get();
        // The icons and buttons belong to the fish on show, so they change just when that is still
        // the fish that was asked about.
        if (!d || d->_haveFishInfo != fish) return;
        d->SetLockSelectFish(fish->isLock);
        if (auto* cell = d->_slotListUnit.get()) cell->SetLockIcon(fish->isLock);
    });
}

// ---------------------------------------------------------------- buff panel

void FishTank_BuffViewController::Awake() {
    ViewController::Awake();
    if (_wired) return;
    _wired = true;
    _explainText = FindWidget<engine::Text>(gameObject(), "_explainText");
    _closeButton = FindWidget<engine::Button>(gameObject(), "_closeButton");
    Skerry::OnClick<FishTank_BuffViewController>(_closeButton.get(), this, [](FishTank_BuffViewController& b) {
        PlayButtonSound();
        b.Hide();
    });
}

// Rebuilds the text on each showing, one line for each tank that has a buff, coloured by whether
// the tank is open.
void FishTank_BuffViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    const auto model = Model();
    std::string text;
    if (model) {
        // The two iterators come from separate calls, so GetFishTankInfoList has to return a
        // reference to one container; a returned copy would make the range invalid.
        std::vector<std::shared_ptr<FishTankInfo>> order(model->GetFishTankInfoList().begin(), model->GetFishTankInfoList().end());
        // The same order as the tank strip: open tanks first, then by index.
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            if (a->isOpen != b->isOpen) return a->isOpen;
            return a->index < b->index;
        });
        for (const auto& tank : order) {
            const auto row = tb_FishTank::Manager.GetItemByIndex(tank->index);
            // Tanks with no table row or no buff add no line; if that holds for all of them, the
            // panel text is empty.
            if (!row || row->FishtankBuffType == FishTankBuffType::None) continue;
            // One Format call fills in both parts: the wrapper takes argument 1, the colour, and
            // the localized text takes argument 0, the buff value. A translation that used
            // argument 1 itself would print the colour code.
            const std::string line = "<color=#{1}>" +
                                     FishTankText(sys::Format("FishTank_Buff_{0}", static_cast<int>(row->FishtankBuffType))) +
                                     "</color>";
            text += sys::Format(line, row->FishtankBuffValue, tank->isOpen ? OPEN_COLOR : CLOSE_COLOR) + "\n";
        }
    }
    SetText(_explainText, text);
}

void FishTank_BuffViewController::Hide() { ViewController::Hide(); }

void FishTank_BuffViewController::OnHideComplete() {
    ViewController::OnHideComplete();
    // The object is switched off here and not in Hide, so it stays active until the base class has
    // finished hiding it.
    gameObject().SetActive(false);
}

} // namespace Rivercast
