/*
 * Builds and runs the popup for one collected catch. Show takes the catch, the rewards and the
 * slot cell from its parameters, records the player's and the partner's standing and fills the
 * widgets through Setup. Each of the three choices runs as a coroutine that sends one request,
 * waits for its answer and, on success, opens a confirmation whose callback is
 * OnCheckPlayerLevelup. The standing has to be recorded before a request goes out, because that
 * last step compares it with the current one. Hide then reports the slot cell to the partner
 * fishing popup over the message broker.
 */
#include "partners/fishing/PartnerFishingResultViewController.h"

#include <cmath>

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/collection/RatingViewController.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ViewParts.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ResultPopups.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerFishingViewModel.h"
#include "partners/PartnerViewModel.h"
#include "partners/fishing/PartnerFishingViewController.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::GameIoc;
using Skerry::OnClick;
using Skerry::SetShown;

namespace {

// Reward cells the layout holds; the server decides how many rewards come.
constexpr int kRewardCells = 4;
constexpr int kStars = 5;

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// An empty reference is passed over, so a label absent from the layout loses its text and the rest
// of the popup still fills.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

std::shared_ptr<PartnerFishingViewModel> Model() {
    return GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
}

// Without player data the level reads as 1 and, in the next helper, the tier as 0. While the data
// stays absent, the recorded and the current level are then equal and no level-up is announced.
int PlayerLevel() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->PlayerLevel().Value() : 1;
}

int PlayerTier() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->GetPlayerTier() : 0;
}

std::shared_ptr<PartnerDesc> SelectedPartner() {
    const auto partners = GameIoc::PartnerViewModel();
    return partners ? partners->GetSelectedPartner() : nullptr;
}

// ---------------------------------------------------------------- template

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// PartnerFishingResultItem::Awake finds these children by name, so a rename has to be made in both
// places. The cell starts inactive; Setup turns it on when there is a reward to put in it.
ViewNode RewardCell(int i) {
    return ViewNode("reward" + std::to_string(i)).Inactive().Add<PartnerFishingResultItem>().Children({
        ViewNode("_background").Add<engine::RawImage>(),
        ViewNode("_thumbnail").Add<AtlasImage>(),
        TextNode("_amountText"),
        ButtonNode("_infoButton", "Info"),
    });
}

// Node names are the link between this tree and the controller's Awake, which looks each widget up
// by the same string. The loop names the cells reward0 to reward3 and hangs them under
// _rewardGrid, where Setup collects them by walking the grid's children.
void BuildPopup(engine::GameObject& root) {
    ViewNode grid("_rewardGrid");
    for (int i = 0; i < kRewardCells; ++i) grid.Child(RewardCell(i));
    ViewNode("Popup_PartnerFishingResult")
        .Stretch()
        .Group()
        .Add<PartnerFishingResultViewController>()
        .Children({
            ImageNode("_fishThumbnail"),
            TextNode("_fishNameText"),
            TextNode("_fishLengthText"),
            RatingViewController::Node("_rating", kStars),
            TextNode("_fishExpText"),
            TextNode("_coinText"),
            TextNode("_partnerExpText"),
            ViewNode("_partnerPicture").Add<engine::RawImage>(),
            TextNode("_partnerNameText"),
            TextNode("_dialogueText"),
            grid,
            ButtonNode("_putButton", "Fish tank"),
            ButtonNode("_sellButton", "Sell"),
            ButtonNode("_giftButton", "Fish bowl"),
        })
        .BuildRoot(root);
}

} // namespace

// Registers the builder under the popup folder's path; the last part of that path is also the name
// of the root node that BuildPopup makes.
void PartnerFishingResultViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerFishingResult", &BuildPopup);
}

// ---------------------------------------------------------------- the reward cell

void PartnerFishingResultItem::Awake() {
    // Set calls this method as well, so it can run more than once on a cell. The flag keeps the
    // later runs from binding the info button's click again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _thumbnail = engine::FindWidget<AtlasImage>(go, "_thumbnail");
    _amountText = engine::FindWidget<engine::Text>(go, "_amountText");
    _infoButton = engine::FindWidget<engine::Button>(go, "_infoButton");
    _background = engine::FindWidget<engine::RawImage>(go, "_background");
    OnClick<PartnerFishingResultItem>(_infoButton.get(), this, &PartnerFishingResultItem::OnClickInfo);
}

void PartnerFishingResultItem::Set(const Rivercast::Service::Param::RewardItem& reward) {
    // Makes sure the widgets are bound before they are written. A cell copied from another starts
    // with empty references and _wired false, because the copy constructor hands on the base
    // component alone, so this call binds the copy to its own children and not to those of its
    // source.
    Awake();
    // The cell keeps its own copy of the record, so a later tap on the info button does not depend
    // on the list that was passed to Setup.
    _reward = std::make_shared<Rivercast::Service::Param::RewardItem>(reward);
    const auto icon = ResourceHelper::GetRewardItemTuple(reward.index);
    if (auto* image = _thumbnail.get()) {
        image->SetAtlas(icon.atlas);
        image->SetSpriteName(icon.spriteName);
    }
    if (auto* background = _background.get()) background->texture = icon.rarityBackground;
    SetText(_amountText, sys::Format("x{0}", reward.count));
}

void PartnerFishingResultItem::OnClickInfo() {
    // A cell that has not been given a reward ignores the tap.
    if (!_reward) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(_reward->index, _reward->count, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- the popup

void PartnerFishingResultViewController::Awake() {
    ViewController::Awake();
    // The base Awake runs on each call, while the lookups and click bindings below run once per
    // object.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _fishNameText = engine::FindWidget<engine::Text>(go, "_fishNameText");
    _fishLengthText = engine::FindWidget<engine::Text>(go, "_fishLengthText");
    _fishExpText = engine::FindWidget<engine::Text>(go, "_fishExpText");
    _coinText = engine::FindWidget<engine::Text>(go, "_coinText");
    _partnerExpText = engine::FindWidget<engine::Text>(go, "_partnerExpText");
    _partnerNameText = engine::FindWidget<engine::Text>(go, "_partnerNameText");
    _dialogueText = engine::FindWidget<engine::Text>(go, "_dialogueText");
    _fishThumbnail = engine::FindWidget<engine::Image>(go, "_fishThumbnail");
    _partnerPicture = engine::FindWidget<engine::RawImage>(go, "_partnerPicture");
    _rating = engine::FindWidget<RatingViewController>(go, "_rating");
    _putButton = engine::FindWidget<engine::Button>(go, "_putButton");
    _sellButton = engine::FindWidget<engine::Button>(go, "_sellButton");
    _giftButton = engine::FindWidget<engine::Button>(go, "_giftButton");
    if (auto* grid = engine::FindChild(go, "_rewardGrid")) _rewardGrid = &grid->transform();
    using Self = PartnerFishingResultViewController;
    OnClick<Self>(_putButton.get(), this, &Self::OnClickPut);
    OnClick<Self>(_sellButton.get(), this, &Self::OnClickSell);
    OnClick<Self>(_giftButton.get(), this, &Self::OnClickGift);
}

// The keys "biting", "reward" and "list_item" are the ones
// PartnerFishingFishingListItem::CollectResult sets; both sides have to change together. A missing
// key gives a null catch, an empty reward list or an empty cell reference, and Setup deals with
// the first two.
void PartnerFishingResultViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    _bitingInfo = parameters.GetValueOrDefault<BitingPtr>("biting", nullptr);
    const auto rewards = parameters.GetValueOrDefault<RewardList>("reward", RewardList{});
    _listItem = parameters.GetValueOrDefault<engine::Ref<PartnerFishingFishingListItem>>("list_item", {});
    // Cleared on each showing, so a lock left over from an earlier one cannot keep the three
    // buttons dead.
    _busy = false;
    // The standing before the player's choice. Putting, selling or giving the fish comes later,
    // and OnCheckPlayerLevelup and Gift measure what was gained against these four values.
    oldPlayerLevel = PlayerLevel();
    oldPlayerTier = PlayerTier();
    const auto partner = SelectedPartner();
    oldPartnerLevel = partner ? partner->Level : 0;
    oldPartnerTotalExp = partner ? partner->Exp : 0;
    Setup(_bitingInfo, rewards);
}

void PartnerFishingResultViewController::Hide() {
    ViewController::Hide();
    // PartnerFishingViewController::DeleteFishing receives this and gives the slot cell back to
    // its pool. It is sent from Hide and not from the choices, so the slot stays in place until
    // the popup really closes.
    engine::MessageBroker::Default().Publish(PartnerFishingViewController::FinishFishingMessage{_listItem});
}

// The first number already contains the bonus: a value of 100 with a bonus of 20 reads "+ 120
// (+20)". A bonus of zero or less is left out and the value stands alone.
std::string PartnerFishingResultViewController::MakePlus(int value, int bonus) {
    if (bonus <= 0) return sys::Format("+ {0}", value);
    return sys::Format("+ {0} (+{1})", value + bonus, bonus);
}

void PartnerFishingResultViewController::Setup(const BitingPtr& bitingInfo, const RewardList& rewardItems) {
    // Without a catch there is nothing to show, so the method returns before it writes a widget. A
    // missing fish row further down is milder: it is logged, the name is blanked, and the length,
    // experience, coins and partner are still filled in.
    if (!bitingInfo) {
        engine::Log::Error("Popup_PartnerFishingResult: shown without a catch");
        return;
    }
    const auto& info = *bitingInfo;
    if (const auto fish = tb_Fish::Manager.GetItemByIndex(info.fish_index)) {
        SetText(_fishNameText, TableExtension::GetName(*fish));
        if (auto* image = _fishThumbnail.get()) image->sprite = fish->Code;
    } else {
        engine::Log::Error("Popup_PartnerFishingResult: no fish row " + std::to_string(info.fish_index));
        SetText(_fishNameText, "");
    }
    // The length is converted to the unit in use and keeps two decimals, so a converted 12.5 reads
    // 12.50 followed by the unit's name.
    SetText(_fishLengthText, sys::Format("{0:F2} {1}", QX_Util::ConvertUnitFishSize(static_cast<float>(info.fish_length)),
                                         engine::EnumName(QX_Util::DistanceUnit())));
    SetText(_fishExpText, MakePlus(info.exp, info.plus_exp));
    SetText(_coinText, MakePlus(info.coin, info.plus_coin));
    if (auto* rating = _rating.get()) rating->SetCheck(info.fish_rarity);

    SetText(_partnerNameText, Text(sys::Format("PartnerName_{0}", info.partner_idx), Skerry::eTextCategory::Partner));
    if (auto* picture = _partnerPicture.get())
        picture->texture =
            ResourceHelper::GetPartnerTexture(Skerry::QX_Enum::ePartnerTexture::PartnerBig, info.partner_idx, 0);
    SetText(_dialogueText, Text("PartnerFishingResult_Dialogue_" + std::to_string(info.partner_idx),
                                Skerry::eTextCategory::PartnerFishing));

    std::vector<PartnerFishingResultItem*> cells;
    // Hides each child of the grid before the rewards are laid out, so cells filled by an earlier
    // showing do not stay visible when fewer rewards come. Cells added then are children of the
    // grid too, so this walk finds them again.
    if (auto* grid = _rewardGrid.get())
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::GameObject& go = grid->GetChild(i).gameObject();
            go.SetActive(false);
            if (auto* cell = go.GetComponent<PartnerFishingResultItem>()) cells.push_back(cell);
        }
    if (cells.empty()) return;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        if (!rewardItems[i]) continue;
        if (i >= cells.size()) {
            // More rewards than the layout's cells: another cell like the first.
            engine::GameObject* copy = engine::Instantiate(cells.front()->gameObject(), _rewardGrid.get());
            if (!copy) continue;
            copy->SetName("reward" + std::to_string(i));
            cells.push_back(copy->GetComponent<PartnerFishingResultItem>());
        }
        auto* cell = cells[i];
        if (!cell) continue;
        cell->gameObject().SetActive(true);
        cell->Set(*rewardItems[i]);
    }
}

std::vector<PartnerFishingResultItem*> PartnerFishingResultViewController::RewardCells() const {
    return Skerry::CellsUnder<PartnerFishingResultItem>(_rewardGrid.get());
}

// The three choices share _busy, so while one request is waiting a tap on any of the buttons is
// ignored and the same fish cannot be both sold and given away.
void PartnerFishingResultViewController::OnClickPut() {
    if (!_busy) StartCoroutine(Put());
}
void PartnerFishingResultViewController::OnClickSell() {
    if (!_busy) StartCoroutine(Sell());
}
void PartnerFishingResultViewController::OnClickGift() {
    if (!_busy) StartCoroutine(Gift());
}

// Sends the catch's idx and holds the lock until the answer. The lock is released before the
// result is checked, so after a failed request the popup stays open and the player can choose
// again.
engine::Routine PartnerFishingResultViewController::Put() {
    const auto model = Model();
    if (!model || !_bitingInfo) co_return;
    _busy = true;
    const auto put = model->RequestFishingPut(_bitingInfo->idx);
    co_await put;
    _busy = false;
    if (!put->IsSuccess()) co_return;
    // The confirmation calls back later, when this popup object may be gone. The reference can be
    // tested at that moment, where a captured `this` could not.
    const engine::Ref<PartnerFishingResultViewController> self(this);
    Skerry::QX_PopupManager::OpenLandingFishHandleResult(
        Text("InGame_PopupAddFishTankInfo", Skerry::eTextCategory::InGame), "", Rivercast::eLandingFishHandleType::Contain,
        0, 0, 0, 0, 0, [self] {
            if (self) self->OnCheckPlayerLevelup();
        });
}

engine::Routine PartnerFishingResultViewController::Sell() {
    const auto model = Model();
    if (!model || !_bitingInfo) co_return;
    const auto player = GameIoc::PlayerViewModel();
    // Read before the request goes out, because the price is worked out as a difference of
    // balances and not taken from the answer directly: 1200 coins before and 1350 in the answer
    // show a price of 150. An answer without a player record shows 0.
    const int coinsBefore = player ? player->GetCoin() : 0;
    _busy = true;
    const auto sell = model->RequestFishingSell(_bitingInfo->idx);
    co_await sell;
    _busy = false;
    if (!sell->IsSuccess()) co_return;
    const auto& answer = sell->GetResponseContext();
    const int price = answer && answer->player ? answer->player->coin - coinsBefore : 0;
    const engine::Ref<PartnerFishingResultViewController> self(this);
    Skerry::QX_PopupManager::OpenLandingFishHandleResult(
        Text("InGame_PopupSellInfo", Skerry::eTextCategory::InGame), "", Rivercast::eLandingFishHandleType::Sell, price,
        0, 0, 0, 0, [self] {
            if (self) self->OnCheckPlayerLevelup();
        });
}

engine::Routine PartnerFishingResultViewController::Gift() {
    const auto model = Model();
    const auto partners = GameIoc::PartnerViewModel();
    const auto partner = SelectedPartner();
    // Giving needs more than the other choices: a selected partner, and below it her fish bowl.
    // When either is missing the coroutine ends before the lock is set and before anything is
    // sent.
    if (!model || !_bitingInfo || !partners || !partner) co_return;
    const auto bowl = partners->GetFishBowlByPartnerIndex();
    if (!bowl) {
        engine::Log::Error("Popup_PartnerFishingResult: the selected partner has no fish bowl");
        co_return;
    }
    // The rewards the bowl holds (its fill, truncated) and its points, before.
    const int rewardCount = static_cast<int>(std::trunc(bowl->PointNormalize.Value()));
    const int points = bowl->Point;
    const int partnerIndex = partner->PartnerIndex;
    _busy = true;
    const auto gift = model->RequestFishingAddBowl(_bitingInfo->idx, partnerIndex, bowl->FishBowlId);
    co_await gift;
    _busy = false;
    if (!gift->IsSuccess()) co_return;
    const auto fish = tb_Fish::Manager.GetItemByIndex(_bitingInfo->fish_index);
    // The name the player gave her, else her own: a partner never named has
    // an empty nickname, and the line would begin with nobody.
    std::string name = partners->GetPartnerName();
    if (name.empty()) name = partners->GetPartnerName(partnerIndex);
    const std::string text = sys::Format(Text("PartnerDescription_ItemGift", Skerry::eTextCategory::Partner), name,
                                         fish ? TableExtension::GetName(*fish) : "");
    // Looked up again after the answer, so the experience is the current one. With 340 recorded in
    // Show and 365 now, the confirmation shows a gain of 25.
    const auto now = SelectedPartner();
    const int gainedExp = now ? now->Exp - oldPartnerTotalExp : 0;
    const engine::Ref<PartnerFishingResultViewController> self(this);
    Skerry::QX_PopupManager::OpenLandingFishHandleResult(text, "", Rivercast::eLandingFishHandleType::Gift, 0,
                                                         oldPartnerLevel, gainedExp, rewardCount, points, [self] {
                                                             if (self) self->OnCheckPlayerLevelup();
                                                         });
}

void PartnerFishingResultViewController::OnCheckPlayerLevelup() {
    // Read before closing: the popup object may be reused afterwards.
    const int oldLevel = oldPlayerLevel;
    // The follow-up steps below capture these local copies and not the popup, so they still work
    // after Pop.
    const int oldTier = oldPlayerTier;
    const int oldPartner = oldPartnerLevel;
    FlowNavigationHelper::Pop(this);

    // Compares the level at the moment it runs, which may be after two other popups have been
    // closed. The callbacks are built from last to first: this one goes into contentsOpen, which
    // in turn goes into the player's level-up popup.
    auto partnerLevelUp = [oldPartner] {
        const auto partner = SelectedPartner();
        if (partner && partner->Level > oldPartner) Skerry::QX_PopupManager::PopupPartnerLevelUp(nullptr);
    };
    auto contentsOpen = [partnerLevelUp] {
        // With a feature to announce, the partner's step is handed over as the guide's "did_ok"
        // callback; otherwise it runs at once. Either way the chain does not stop here.
        if (Skerry::QX_DataManager::Instance().unlockContentsType > 0) {
            auto parameters = FlowNavigationHelper::SpawnParam();
            parameters->Set("did_ok", std::function<void()>(partnerLevelUp));
            FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ContentsOpenGuide, parameters);
        } else {
            partnerLevelUp();
        }
    };
    // Going from level 7 to 8 opens the level-up popup with the old level and tier and leaves the
    // rest to its callback. An unchanged level goes straight on to the next step.
    if (PlayerLevel() > oldLevel)
        Skerry::QX_PopupManager::PopupPlayerLevelUp(oldLevel, oldTier, contentsOpen);
    else
        contentsOpen();
}
