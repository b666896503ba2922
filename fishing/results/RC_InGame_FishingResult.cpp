/*
 * Carries a fishing attempt from its win or loss to the next cast. SetResult reports the outcome,
 * the server's answer fills the fields, and InvokeResult shows the success or the fail view from
 * them. After a catch the player sells, keeps or gifts the fish, and the closing of the result
 * popup leads to GoRestart; after a loss the ways on are retry, give up or restart. The counter
 * attempt goes up with each report and each restart, which lets late answers about a loss, a retry
 * or a give-up be recognised and dropped. Timed steps run by the names registered in Awake and are
 * cancelled by the same names.
 */
#include "fishing/results/RC_InGame_FishingResult.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_MissionGroup.h"
#include "data/tables/tb_MissionItem.h"
#include "data/tables/tb_Partner.h"
#include "data/tables/tb_Retry.h"
#include "data/tables/tb_Stage.h"
#include "data/tables/tb_StagePenality.h"
#include "data/tables/tb_Tier.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/FishData.h"
#include "fishing/InGameMenuCalls.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/hud/RC_InGameRetryFishContainer.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/results/InGame_Result_Mark.h"
#include "fishing/results/RC_InGame_FishingResult_Record.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "framework/screens/RC_TopInfo.h"
#include "missions/MissionData.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "platform/JX_AdsManager.h"
#include "protocol/NetworkService.h"
#include "protocol/services/FishTankServices.h"
#include "protocol/services/MissionEventServices.h"
#include "shop/SupplyBoxViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;
using Pool = Skerry::QX_PoolManager::ePoolMgrCategory;

using Skerry::SetShown;

namespace {

Skerry::QX_DataManager& Data() { return Skerry::QX_DataManager::Instance(); }
bool IsStage() { return Data().inGameType == QX_Enum::eInGameType::Stage; }
bool IsMasterCup() { return Data().inGameType == QX_Enum::eInGameType::MasterCup; }
bool Online() { return Skerry::QX_App::Instance()->IsConnectServer(); }
std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}
std::string UnitName() { return engine::EnumName(QX_Util::DistanceUnit()); }
std::string F2(float value) { return sys::Format("{0:F2}", value); }
void ButtonSound() { Skerry::QX_Sound::Instance().PlayUiButtonSound(); }
// Gives 0 without player data, so the level comparisons in this file need no null check of their
// own.
int PlayerLevel() {
    const auto& player = Data().playerData;
    return player ? player->PlayerLevel().Value() : 0;
}
// Reads the level afresh from the view model, not from partnerDataInfo, so it shows what the last
// server answer changed. Without a view model or a selection it is 0, which CheckPartnerLevelUp
// does not take for a rise.
int SelectedPartnerLevel() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    return selected ? selected->Level : 0;
}
// Lights the first stars up to the rarity: with five stars and rarity 3, indexes 0 to 2 are shown
// and 3 and 4 hidden. Rarity 0 hides the whole row, and a rarity above the number of stars shows
// all of them.
void ShowRarity(const std::vector<engine::Ref<engine::GameObject>>& stars, int rarity) {
    for (std::size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<int>(i) < rarity);
}
engine::Ref<engine::GameObject> Child(engine::GameObject& root, const char* name) {
    return engine::Ref<engine::GameObject>(engine::FindChild(root, name));
}
// Collects prefix0, prefix1 and so on until a number is missing, so a gap in the numbering would
// cut the list short there. The vector keeps the numeric order, which ShowRarity relies on.
std::vector<engine::Ref<engine::GameObject>> Stars(engine::GameObject& root, const std::string& prefix) {
    std::vector<engine::Ref<engine::GameObject>> stars;
    for (int i = 0;; ++i) {
        engine::GameObject* star = engine::FindChild(root, prefix + std::to_string(i));
        if (!star) break;
        stars.emplace_back(star);
    }
    return stars;
}

} // namespace

// ---------------------------------------------------------------- set-up

void RC_InGame_FishingResult::Awake() {
    IBaseUi::Awake();
    // These strings are the ones passed to Invoke and CancelInvoke further down. A renamed method
    // needs its string changed in all those places, as the compiler does not check them.
    RegisterMethod("InvokeResult", &RC_InGame_FishingResult::InvokeResult);
    RegisterMethod("GoRestart", &RC_InGame_FishingResult::GoRestart);
    RegisterMethod("OnBtnContainFishTank", &RC_InGame_FishingResult::OnBtnContainFishTank);
}

// Fills just the fields that are still empty, so a reference assigned beforehand is kept. The
// names searched for are the node names built in RegisterTemplates.
void RC_InGame_FishingResult::BindWidgets() {
    engine::GameObject& root = gameObject();
    if (!popupSuccess) popupSuccess = Child(root, "popupSuccess");
    if (!popupFail) popupFail = Child(root, "popupFail");
    if (!fishInfo) fishInfo = Child(root, "fishInfo");
    if (!recordInfo) recordInfo = Child(root, "recordInfo");
    if (!resultObj) resultObj = Child(root, "resultObj");
    if (!resultButtons) resultButtons = Child(root, "resultButtons");
    if (!resultStageObj) resultStageObj = Child(root, "resultStageObj");
    if (!resultMasterCupObj) resultMasterCupObj = Child(root, "resultMasterCupObj");
    if (!predatorRadarInfo) predatorRadarInfo = Child(root, "predatorRadarInfo");
    if (!maxPriceIcon) maxPriceIcon = engine::FindWidget<engine::Image>(root, "maxPriceIcon");
    if (!worldRecordInfo) worldRecordInfo = engine::FindWidget<RC_InGame_FishingResult_Record>(root, "worldRecordInfo");
    if (!friendRecordInfo) friendRecordInfo = engine::FindWidget<RC_InGame_FishingResult_Record>(root, "friendRecordInfo");
    if (!markParent)
        if (auto* go = engine::FindChild(root, "markParent")) markParent = &go->transform();
    if (!partnerNoticeParent)
        if (auto* go = engine::FindChild(root, "partnerNoticeParent")) partnerNoticeParent = &go->transform();
    if (successRarityIcon.empty()) successRarityIcon = Stars(root, "successRarity_");
    if (failRarityIcon.empty()) failRarityIcon = Stars(root, "failRarity_");
}

// The binding and the page reference are taken on the first call. A later call merely hides the
// panel again and ignores the page it is given.
void RC_InGame_FishingResult::Init(RC_InGame_Ui& page) {
    if (!bound_) {
        bound_ = true;
        inGame = &page;
        markTrans = {};
        landingDropItemList.clear();
        BindWidgets();
    }
    gameObject().SetActive(false);
}

// The key under which retry counts, radar values and mission data are stored for this stage. It is
// 0 when the page or its stage row is not set.
int RC_InGame_FishingResult::StageIndex() const { return inGame && inGame->tbStage ? inGame->tbStage->Index : 0; }

// Looks the label up by name on each call instead of keeping a reference. The three setters below
// skip a name that is not found, so a misspelt one shows up as a text that stays unchanged.
engine::Text* RC_InGame_FishingResult::Label(const std::string& name) {
    return engine::FindWidget<engine::Text>(gameObject(), name);
}
void RC_InGame_FishingResult::SetLabel(const std::string& name, const std::string& text) {
    if (auto* label = Label(name)) label->text = text;
}
void RC_InGame_FishingResult::SetLabelColor(const std::string& name, const engine::Color& color) {
    if (auto* label = Label(name)) label->color = color;
}
void RC_InGame_FishingResult::SetLabelShown(const std::string& name, bool shown) {
    if (auto* label = Label(name)) label->gameObject().SetActive(shown);
}

// Stops the timed restart after a loss and the timed keeping of the fish after a catch. Player
// choices call it first, because the timer would otherwise fire while their request is under way.
// The InvokeResult timer is not covered; GoRestart cancels that one itself.
void RC_InGame_FishingResult::CancelAutoPlay() {
    CancelInvoke("GoRestart");
    CancelInvoke("OnBtnContainFishTank");
}

// ---------------------------------------------------------------- the report

void RC_InGame_FishingResult::SetResult(bool success) {
    // A new report reopens the sell, keep and gift choice and raises attempt, so a loss answer
    // still on its way from an earlier report no longer matches.
    isSuccess = success;
    landingChoiceSent = false;
    ++attempt;
    const auto partners = GameIoc::PartnerViewModel();
    partnerDataInfo = partners ? partners->GetSelectedPartner() : nullptr;
    // Without a server connection the method ends with just the fields above set: the views are
    // opened from the server's answers.
    if (!Online()) return;
    // While the tutorial is at chapter index 3, its own condition takes the place of the server
    // report, and the tutorial decides how to go on. Neither result view opens from here in that
    // case.
    if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial && tutorial->nowChapterIndex == 3) {
        tutorial->CheckTutorialCondition(success ? eTutorialNextConditionType::InGame_Success
                                                 : eTutorialNextConditionType::InGame_Fail,
                                         1);
        return;
    }
    // The callbacks below run later, when the panel may be gone. Each one tests this Ref before
    // touching a member.
    const engine::Ref<RC_InGame_FishingResult> self(this);
    if (success) {
        auto service = Service::FishingSuccService::Spawn();
        auto& request = *service->Context;
        // The damage is cut, not rounded: 1234.9 goes out as 1234, and 0 is sent without a page.
        // The fight time of a master cup is multiplied by 1000 and cut the same way, so 12.5
        // becomes 12500.
        request.fish_deal = inGame ? static_cast<int>(std::trunc(inGame->totalFishDamage)) : 0;
        // Outside the master cup the pooled request keeps its last "fgt_dur".
        if (IsMasterCup() && inGame) request.fgt_dur = static_cast<int>(std::trunc(inGame->fightingTime * 1000.0f));
        service->Request(true)
            ->OnSuccess([self](const Service::FishingSuccService::ResponseContext& answer) {
                if (self) self->CallBackServerFishingSucc(answer);
            })
            ->OnError([self](const Service::FishingSuccService::ResponseContext& answer) {
                if (!self) return;
                // This code bypasses the default handler: the page's sounds are stopped first, and
                // OK restarts the whole app instead of starting the next cast.
                if (answer.code == 1006) {
                    if (self->inGame) self->inGame->StopAllSound();
                    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                                  Skerry::QX_Localization::Instance().GetProtocolResult(1006), "",
                                                  [] { Skerry::QX_App::Instance()->RestartApp(); }, true);
                    return;
                }
                // The page would stay in Landing with no way on: OK starts the next cast.
                NetworkService::DefaultErrorHandler(answer.code, [self] {
                    if (self) self->GoRestart();
                });
            });
        return;
    }
    auto service = Service::FishingFailService::Spawn();
    auto& request = *service->Context;
    // Without fish data both values go out as 0, the same as for an ordinary fish with no health
    // left.
    const auto& fish = Data().fishData;
    request.predator_seen = fish && fish->isPredator ? 1 : 0;
    request.remain_hp = fish ? fish->remainFishHp : 0;
    // The number of the attempt this report belongs to. If it is 5 when the request goes out and
    // the player restarts before the answer arrives, attempt is 6 by then, and the answer is known
    // to be late.
    const unsigned sent = attempt;
    service->Request(true)->OnSuccess([self, sent](const Service::FishingFailService::ResponseContext& answer) {
        if (!self) return;
        auto& player = Data().playerData;
        const int stage = self->StageIndex();
        if (player && answer.retry_info) player->SetRetryCount(stage, answer.retry_info->count);
        if (player && answer.predator_rate) player->SetRadarRate(stage, answer.predator_rate);
        if (sent != self->attempt) {
            // The next cast is already under way: count the loss, open nothing.
            self->CountRadarFailure();
            return;
        }
        self->OnCompleteFishingResult();
    })->OnError([self, sent](const Service::FishingFailService::ResponseContext& answer) {
        // An error for an attempt already left is dropped without a popup, since the OK of that
        // popup would restart the cast now under way.
        if (!self || sent != self->attempt) return;
        // Without this the player is left in Fail under the error popup with
        // only the back key as a way on: OK starts the next cast.
        NetworkService::DefaultErrorHandler(answer.code, [self] {
            if (self) self->GoRestart();
        });
    });
}

// Finds the percentages taken off when the player is too high for the stage's tier. With level 30
// and a tier limit of 20 the gap is 10, and the first row whose MinLevel to MaxLevel range holds
// 10 supplies the rates. A level at or below the limit, an unknown tier or a gap that no row
// covers gives six zeros.
std::array<int, 6> RC_InGame_FishingResult::StagePenalty(int level, int tierMatch) {
    std::array<int, 6> rates{};
    const auto tier = tb_Tier::Manager.GetItemByIndex(tierMatch);
    if (!tier || tier->StagePenaltyLevel >= level) return rates;
    const int gap = level - tier->StagePenaltyLevel;
    for (const auto& row : tb_StagePenality::Objects()) {
        if (row->MinLevel <= gap && gap <= row->MaxLevel) {
            // The order matters: ShowSuccess indexes this array with the numeric value of
            // eStagePenaltyType, so a reordered enum or initialiser would put rates on the wrong
            // labels.
            rates = {row->CoinDec, row->XpDec, row->RankpointDec, row->FightingAffectionDec,
                     row->FishPresentAffectionDec, row->FishbowlPointDec};
            break;
        }
    }
    return rates;
}

void RC_InGame_FishingResult::CallBackServerFishingSucc(const Service::FishingSuccService::ResponseContext& answer) {
    auto& data = Data();
    // Level and tier are read before UpdatePlayer brings in the new values. ShowSuccess compares
    // the old level with the current one to decide on the level-up popup, and the penalty is
    // worked out from the level the catch was made at.
    oldPlayerLevel = PlayerLevel();
    oldTier = data.playerData ? data.playerData->GetPlayerTier() : 0;
    if (auto player = GameIoc::PlayerViewModel(); player && answer.player) player->UpdatePlayer(answer.player);
    stagePenaltyRate = StagePenalty(oldPlayerLevel, inGame && inGame->tbStage ? inGame->tbStage->TierMatch : 0);
    isNew = answer.player_biting_is_new;
    isBest = answer.player_biting_is_best;
    // The panel is reused for one catch after another, and the master cup branch sets neither of
    // these. Without the reset it would carry the after-landing values and drops of an earlier
    // stage catch.
    afterLandingInfo = nullptr;
    landingDropItemList.clear();
    const int stage = StageIndex();
    if (IsStage()) {
        SetDropItem(answer);
        if (auto* record = worldRecordInfo.get()) record->SetData(answer.world_record.get());
        // The image address is kept here and handed to the record in ShowSuccess, when the page is
        // being filled. A missing record or a missing image gives an empty text.
        worldRecordPlayerImageUrl = answer.world_record ? answer.world_record->pf_img.value_or("") : "";
        if (auto* record = friendRecordInfo.get()) record->SetData(answer.friend_record.get());
        friendPlayerImageUrl = answer.friend_record ? answer.friend_record->pf_img.value_or("") : "";
        playerRecordeFishSize = static_cast<float>(answer.player_max_length);
        // Taken before the answer's partner status goes to the view model, so that
        // CheckPartnerLevelUp has the level from before the catch to compare with.
        oldPartnerLevel = partnerDataInfo ? partnerDataInfo->Level : 0;
        gainPartnerExp = answer.partner_exp;
        if (auto partners = GameIoc::PartnerViewModel(); partners && answer.partner_status)
            partners->UpdatePartnerInfo(*answer.partner_status);
        afterLandingInfo = answer.after_landing;
        if (data.playerData && answer.predator_rate) data.playerData->SetRadarRate(stage, answer.predator_rate);
        // A sudden mission is stored only if the answer both marks it active and carries its data.
        // CheckStageMissionInfo later looks for it under the same stage index.
        if (answer.sudden_mission_active && answer.sudden_mission && data.missionData)
            data.missionData->SetMissionDataInfo(*answer.sudden_mission, stage);
    } else if (IsMasterCup()) {
        if (auto cup = GameIoc::MasterCupViewModel()) cup->masterCupRankingForInGame = answer.mc_rankings;
        if (auto* record = worldRecordInfo.get()) record->SetDataMasterCup(answer.mc_ranking_wr.get());
        // An empty ranking cannot hold a row of the player, so the second record is marked as not
        // existing and redrawn in that state.
        if (!answer.mc_rankings || answer.mc_rankings->empty()) {
            if (auto* record = friendRecordInfo.get()) {
                record->existRecord = false;
                record->SetRecord();
            }
        } else {
            const std::string nickname = data.playerData ? data.playerData->nickName : std::string();
            // The player's own row is recognised by nickname. The first match fills the second
            // record and the rank shown on the page, then the search ends; null entries are passed
            // over.
            for (const auto& entry : *answer.mc_rankings) {
                if (!entry || entry->nickname.value_or("") != nickname) continue;
                if (auto* record = friendRecordInfo.get()) record->SetDataMasterCup(entry.get());
                myMasterCupRanking = entry->rank;
                // The damage contest's best score on the cup panel moves only up.
                if (Data().masterCupType == QX_Enum::eMasterCupType::URC && inGame) {
                    if (auto* cup = inGame->masterCupInfo.get();
                        cup && static_cast<float>(entry->score) > cup->maxScore)
                        cup->maxScore = static_cast<float>(entry->score);
                }
                break;
            }
        }
    }
    // Reached in every mode, including those that match neither branch above, so a reported catch
    // gets its page.
    OnCompleteFishingResult();
}

// Items, partner items and supply boxes go two ways: to the view model that holds them, if there
// is one, and into the list behind the reward popup. Currencies, gifts and the mission item are
// merely listed here. The player's own balances arrive with answer.player, which the caller has
// already passed on.
void RC_InGame_FishingResult::SetDropItem(const Service::FishingSuccService::ResponseContext& answer) {
    if (answer.drop_items) {
        const auto inventory = GameIoc::InventoryViewModel();
        for (const auto& item : *answer.drop_items) {
            if (!item) continue;
            if (inventory) inventory->AddItem(*item, 1);
            SetDropItemData(item->item_idx, item->count);
        }
    }
    if (answer.drop_partner_invens) {
        const auto partners = GameIoc::PartnerViewModel();
        for (const auto& entry : *answer.drop_partner_invens) {
            if (!entry) continue;
            if (partners) partners->AddItem(*entry, true);
            SetDropItemData(entry->item_idx, entry->count);
        }
    }
    if (answer.drop_supply_boxes) {
        const auto boxes = GameIoc::SupplyBoxViewModel<SupplyBoxViewModel>();
        for (const auto& box : *answer.drop_supply_boxes) {
            if (!box) continue;
            if (boxes) boxes->AddSupplyBox(*box, true);
            SetDropItemData(box->item_idx, box->count);
        }
    }
    if (const auto& c = answer.drop_currencies) {
        // Pairs each amount with the item index it is listed under. An amount of 0 or below adds
        // no entry: with coin 50 and the other three at 0, the list gains the single entry 6101
        // with count 50.
        const std::pair<int, int> currencies[] = {{6101, c->coin}, {6201, c->coral}, {6301, c->pearl}, {6001, c->hook}};
        for (const auto& [index, amount] : currencies)
            if (amount > 0) SetDropItemData(index, amount);
    }
    if (answer.drop_gifts)
        for (const auto& gift : *answer.drop_gifts)
            if (gift) SetDropItemData(gift->item_idx, gift->item_count);
    if (answer.perform_missions) {
        for (const auto& mission : *answer.perform_missions) {
            if (!mission) continue;
            // A mission counts as a dropping one if some row of the mission item table names its
            // group. The group's Attr1Value then serves as the item index, with count 1.
            const auto& items = tb_MissionItem::Objects();
            const bool drops = std::any_of(items.begin(), items.end(), [&](const auto& row) {
                return row->MissionGroupIndex == mission->group_idx;
            });
            if (!drops) continue;
            const auto group = tb_MissionGroup::Manager.GetItemByIndex(mission->group_idx);
            if (group) SetDropItemData(group->Attr1Value, 1);
            // The search ends at the first dropping mission, even if its group row was not found,
            // so at most one mission item is listed per catch.
            break;
        }
    }
}

void RC_InGame_FishingResult::SetDropItemData(int itemIndex, int count) {
    // Keeps one entry per item index: a drop of 3 followed by 2 of the same item ends as a single
    // entry of 5. The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays at
    // 2147483647. New items go to the end, which keeps the order of arrival.
    for (auto& drop : landingDropItemList) {
        if (drop.dropItemIndex == itemIndex) {
            // The server's counts are trusted only so far: two large entries
            // of one item must not wrap round to a negative count.
            const long long sum = static_cast<long long>(drop.dropItemCount) + count;
            drop.dropItemCount = static_cast<int>(
                std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            return;
        }
    }
    landingDropItemList.emplace_back(itemIndex, count);
}

// Counts for stage fishing alone, and only with player data at hand: a win resets the count of the
// stage, a loss adds one.
void RC_InGame_FishingResult::CountRadarFailure() {
    auto& player = Data().playerData;
    if (!IsStage() || !player) return;
    if (isSuccess) player->ResetPredatorRadarFailCount(StageIndex());
    else player->AddPredatorRadarFailCount(StageIndex());
}

// A win opens its view with no delay, a loss one second later. Both go through the named timer, so
// GoRestart can still cancel a view that has not opened yet.
void RC_InGame_FishingResult::OnCompleteFishingResult() {
    CountRadarFailure();
    Invoke("InvokeResult", isSuccess ? 0.0f : 1.0f);
}

// Handles a refused sell, keep or gift. Code 1390 first tells the player, then reloads the fish
// list and moves on to the next cast. With other codes the page stays, and as the callers clear
// landingChoiceSent before coming here, the player can choose again.
void RC_InGame_FishingResult::ErrorConnectServer(int resultCode) {
    if (resultCode == 1390) {
        const engine::Ref<RC_InGame_FishingResult> self(this);
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1,
                                      Skerry::QX_Localization::Instance().GetProtocolResult(1390), "", [self] {
                                          if (self) self->GetFishList();
                                      });
        return;
    }
    NetworkService::DefaultErrorHandler(resultCode, nullptr);
}

void RC_InGame_FishingResult::GetFishList() {
    auto service = Service::FishListService::Spawn();
    service->Context->aquarium_idx = 0;
    const engine::Ref<RC_InGame_FishingResult> self(this);
    service->Request(true)->OnSuccess([self](const Service::FishListService::ResponseContext& answer) {
        if (auto tank = GameIoc::ViewModel().GetInstance<FishTankViewModel>()) {
            // The old list is emptied before the server's one is put in, so fish the server no
            // longer reports do not linger. The tank is updated even if this panel is gone; just
            // the restart needs it.
            tank->ClearHaveFishList();
            if (answer.fishes) tank->UpdateHaveFishes(*answer.fishes);
        }
        if (self) self->GoRestart();
    });
}

// ---------------------------------------------------------------- the page

std::vector<std::string> RC_InGame_FishingResult::MarkTexts(bool isNew, bool isBest, bool isBoss, bool isPredator) {
    // The order of the tests is the order in which the marks appear: a new best boss gives "new",
    // "new r.", "boss". There are at most four texts, and CreateMark uses their position as an
    // index into markTrans, so another kind of mark needs room there too.
    std::vector<std::string> marks;
    if (isNew) marks.emplace_back("new");
    if (isBest) marks.emplace_back("new r.");
    if (isBoss) marks.emplace_back("boss");
    if (isPredator) marks.emplace_back("predt");
    return marks;
}

engine::Color RC_InGame_FishingResult::GetStagePenaltyColor(eStagePenaltyType type) const {
    return IsPenalty(type) ? engine::Color(1, 0, 0, 1) : engine::Color::white();
}

// A rate of 20 reads "(-20%)". A rate of 0 would read "(0%)", but ShowSuccess hides the label in
// that case.
std::string RC_InGame_FishingResult::PenaltyText(int rate) { return sys::Format("({0}%)", -rate); }

// The price follows the number of retries already made and then stays at the last step. With costs
// 100, 200 and 300, counts 0, 1 and 2 give those prices, and a count of 7 still gives 300. A
// missing row or an empty list gives 0, and the shorter of the two lists sets the last step.
int RC_InGame_FishingResult::RetryPrice(int retryType, int retryCount) {
    const auto row = tb_Retry::Manager.GetItemByIndex(retryType);
    if (!row || row->CostIndex.empty() || row->CostCount.empty()) return 0;
    const int last = static_cast<int>(std::min(row->CostIndex.size(), row->CostCount.size())) - 1;
    const int k = std::clamp(retryCount, 0, last);
    return row->CostCount[static_cast<std::size_t>(k)];
}

void RC_InGame_FishingResult::SetViewMark(bool shown) {
    if (auto* parent = markParent.get()) parent->gameObject().SetActive(shown);
}

// Opens the page for the result that SetResult stored. It normally runs from the timer set in
// OnCompleteFishingResult.
void RC_InGame_FishingResult::InvokeResult() {
    gameObject().SetActive(true);
    IsVisible = true;
    if (auto* ui = Skerry::QX_UiManager::Instance(); ui && ui->topInfo) ui->topInfo->SetActive(true);
    SetViewMark(false);
    // Without fish data or a table row this is null, and both views then fall back to empty names,
    // rarity 0 and zero values.
    tbFish = Data().fishData ? Data().fishData->GetTbFish() : nullptr;
    // Both views are hidden before one is chosen, since the panel may still show the one from the
    // previous attempt.
    SetShown(popupSuccess, false);
    SetShown(popupFail, false);
    if (isSuccess) ShowSuccess();
    else ShowFail();
}

// Only a stage loss gets the fail view. A master cup loss is told by a popup whose OK starts the
// next cast, and other modes go straight on.
void RC_InGame_FishingResult::ShowFail() {
    // The fight's own partner speech must not stay over the result.
    if (inGame) inGame->DespawnInGamePartnerNotice();
    if (IsMasterCup()) {
        const engine::Ref<RC_InGame_FishingResult> self(this);
        Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType0,
                                      Text("MasterCup_Ingame_Fail", Skerry::eTextCategory::MasterCup), "", [self] {
                                          if (self) self->GoRestart();
                                      });
        return;
    }
    if (!IsStage()) {
        // A tutorial or secret-mode loss has no view of its own: the next cast at once.
        GoRestart();
        return;
    }
    SetShown(popupFail, true);
    SetLabel("fish_name_fail", tbFish ? TableExtension::GetName(*tbFish) : std::string());
    ShowRarity(failRarityIcon, tbFish ? tbFish->Rarity : 0);
    // The stage's retry count picks the price step, and the fish's RetryType picks the table row.
    // The count comes from the server's answers and is set back to 0 by GoRestart.
    const int retries = Data().playerData ? Data().playerData->GetRetryCount(StageIndex()) : 0;
    retryCost = RetryPrice(tbFish ? tbFish->RetryType : 0, retries);
    SetLabel("Text_retry_cost_count", std::to_string(retryCost));
    if (inGame && inGame->retryFishContainer) inGame->retryFishContainer->SetRetryFish();
    const auto& fish = Data().fishData;
    // Appears both when the lost fish was itself a predator and when one was still reserved.
    SetShown(predatorRadarInfo, fish && (fish->IsReservePredator || fish->isPredator));
    SetPartnerNotice();
    // In auto play nobody presses a button, so the timer starts the next cast. Giving up or a
    // completed retry cancels it through CancelAutoPlay.
    if (Data().isAutoPlay)
        Invoke("GoRestart", Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::AUTO_RETRY_CLOSE_TIME));
}

// Fills the success view from the fields the answer left behind, then starts the chain of popups:
// player level-up, dropped rewards, partner level-up.
void RC_InGame_FishingResult::ShowSuccess() {
    SetShown(popupSuccess, true);
    const auto& fish = Data().fishData;
    // Size, coins and experience come from the fish data of the bite rather than from the landing
    // answer. The coin value is used again by PopupResultSellFish.
    fishSize = fish ? fish->serverBitingFishSize : 0.0f;
    fishCoin = fish ? fish->serverBitingFishCoin : 0;
    fishExp = fish ? fish->serverBitingFishExp : 0;
    isBoss = tbFish && TableExtension::IsBoss(*tbFish);
    isPredator = tbFish && TableExtension::IsPredator(*tbFish);
    // An older run of the mark coroutine is stopped first, because two of them would write to the
    // same slots. The handle is kept so that DespawnAllMark can stop this one.
    StopCoroutine(marks_);
    marks_ = StartCoroutine(CreateMark());

    SetLabel("fish_name_landing", tbFish ? TableExtension::GetName(*tbFish) : std::string());
    SetLabel("fish_length_label", F2(QX_Util::ConvertUnitFishSize(fishSize)));
    SetLabel("fish_cm_label", UnitName());
    SetLabel("fish_ponit_label", std::to_string(tbFish ? tbFish->RankPoint : 0));
    SetLabelColor("fish_ponit_label", GetStagePenaltyColor(eStagePenaltyType::RankingPoint));
    // A master cup catch earns no visible rank points: the label is filled above all the same, but
    // label and icon are both hidden.
    SetLabelShown("fish_ponit_label", !IsMasterCup());
    if (auto* icon = engine::FindChild(gameObject(), "icon_fish_ponit")) icon->SetActive(!IsMasterCup());
    // Both blocks are hidden first, then one is shown. The cup block is also the one used for a
    // catch in any mode that is not a stage.
    SetShown(resultStageObj, false);
    SetShown(resultMasterCupObj, false);

    if (IsStage()) {
        SetShown(resultStageObj, true);
        // Reads the array made by StagePenalty, with the enum value as the index.
        const auto rate = [this](eStagePenaltyType t) { return stagePenaltyRate[static_cast<std::size_t>(t)]; };
        SetLabel("Text_ResultValueXp", std::to_string(fishExp));
        SetLabelShown("Text_ResultValueXpPenalty", rate(eStagePenaltyType::Xp) > 0);
        SetLabel("Text_ResultValueXpPenalty", PenaltyText(rate(eStagePenaltyType::Xp)));
        SetLabel("Text_ResultValuePartner", std::to_string(gainPartnerExp));
        SetLabelShown("Text_ResultValuePartnerPenalty", rate(eStagePenaltyType::FightingAffection) > 0);
        SetLabel("Text_ResultValuePartnerPenalty", PenaltyText(rate(eStagePenaltyType::FightingAffection)));
        // May be null, since it is copied from the answer as it came; each value read from it then
        // shows as 0.
        const auto& after = afterLandingInfo;
        SetLabel("Text_ResultValueSellPrice", std::to_string(after ? after->coin : 0));
        SetLabelColor("Text_ResultValueSellPrice", GetStagePenaltyColor(eStagePenaltyType::Coin));
        const int fishIndex = tbFish ? tbFish->Index : 0;
        // Defaults for the case that no tank view model exists. Otherwise the tank names the
        // currency the fully grown fish is paid in and the amount, and is handed the server's coin
        // value as input. The icon follows the currency: 6101 becomes "Item_6101".
        int currency = 6101, amount = after ? after->max_growth_coin : 0;
        if (auto tank = GameIoc::ViewModel().GetInstance<FishTankViewModel>()) {
            currency = tank->GetFishMaxGrowthCurrencyType(fishIndex);
            amount = tank->GetFishMaxGrowthCurrencyPrice(fishIndex, after ? after->max_growth_coin : 0);
        }
        if (auto* icon = maxPriceIcon.get()) icon->sprite = sys::Format("Item_{0}", currency);
        SetLabel("Text_ResultValueMax", std::to_string(amount));
        SetLabelColor("Text_ResultValueMax", GetStagePenaltyColor(eStagePenaltyType::Coin));
        SetLabel("Text_ResultValueGift", std::to_string(after ? after->present_partner_exp : 0));
        SetLabelColor("Text_ResultValueGift", GetStagePenaltyColor(eStagePenaltyType::FishPresentAffection));
    } else {
        SetShown(resultMasterCupObj, true);
        SetLabel("Text_ResultName1", Text("MasterCup_Result_Rank", Skerry::eTextCategory::MasterCup));
        SetLabel("Text_ResultValue1", std::to_string(myMasterCupRanking));
        std::string name, value;
        // The second line of the cup block depends on what the contest measures: time with two
        // decimals, size in the player's unit with its name, or damage cut to a whole number. For
        // another type both texts are empty, which also clears what an earlier catch left there.
        switch (Data().masterCupType) {
        case QX_Enum::eMasterCupType::TIME_ATTACK:
            name = Text("MasterCup_Result_Time", Skerry::eTextCategory::MasterCup);
            value = F2(inGame ? inGame->fightingTime : 0.0f);
            break;
        case QX_Enum::eMasterCupType::BIG_FISH:
            name = Text("MasterCup_Result_Size", Skerry::eTextCategory::MasterCup);
            value = F2(QX_Util::ConvertUnitFishSize(fishSize)) + UnitName();
            break;
        case QX_Enum::eMasterCupType::URC:
            name = Text("MasterCup_Result_Dmg", Skerry::eTextCategory::MasterCup);
            value = std::to_string(inGame ? static_cast<int>(std::trunc(inGame->totalFishDamage)) : 0);
            break;
        default: break;
        }
        SetLabel("Text_ResultName2", name);
        SetLabel("Text_ResultValue2", value);
    }
    if (auto* record = worldRecordInfo.get()) record->SetPlayerImage(worldRecordPlayerImageUrl);
    if (auto* record = friendRecordInfo.get()) record->SetMyImage();
    SetLabel("my_length_label", F2(QX_Util::ConvertUnitFishSize(playerRecordeFishSize)));
    SetLabel("my_sizeUnit", UnitName());
    ShowRarity(successRarityIcon, tbFish ? tbFish->Rarity : 0);
    // Each catch starts with the full page. SetEnjoy turns on again the blocks, buttons and top
    // bar that the player may have hidden during the previous one.
    isEnjoy = false;
    SetEnjoy();
    // Keeping the fish is the choice auto play makes. If the player sells, keeps or gifts it
    // sooner, that choice cancels the timer.
    if (Data().isAutoPlay)
        Invoke("OnBtnContainFishTank", Skerry::QX_App::Instance()->GetGlobal(QX_Enum::eGlobal::AUTO_LANDING_CLOSE_TIME));
    // With a rise, say from 9 to 10, the reward check becomes the continuation of the level-up
    // popup, so the two do not open together. Without one it runs at once.
    if (PlayerLevel() > oldPlayerLevel) {
        const engine::Ref<RC_InGame_FishingResult> self(this);
        Skerry::QX_PopupManager::PopupPlayerLevelUp(oldPlayerLevel, oldTier, [self] {
            if (self) self->CheckLandingReward();
        });
    } else {
        CheckLandingReward();
    }
}

// Brings the marks in one after another, waiting markGapTime after each. The third mark has index
// 2 and sits at twice markGapY from the parent.
engine::Routine RC_InGame_FishingResult::CreateMark() {
    SetViewMark(true);
    int index = 0;
    for (const std::string& text : MarkTexts(isNew, isBest, isBoss, isPredator)) {
        Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_UI_Mark);
        auto* mark = Skerry::QX_PoolManager::Instance()->SpawnUi(Pool::Ui, "InGame_Result_Mark", true);
        // The slot is written even when the pool gives nothing, and the index still goes up, so
        // later marks keep their place and DespawnAllMark finds each one in its slot.
        markTrans[static_cast<std::size_t>(index)] = mark;
        if (mark) {
            if (auto* parent = markParent.get()) mark->SetParent(parent, false);
            mark->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            if (auto* component = mark->gameObject().GetComponent<InGame_Result_Mark>()) component->Init(text);
            mark->SetLocalPosition(engine::Vector3(0.0f, static_cast<float>(index * markGapY), 0.0f));
        }
        ++index;
        co_await engine::WaitForSeconds(markGapTime);
    }
}

// Applies isEnjoy to the page: while it is on, the information, records, results, marks, buttons
// and top bar are hidden so the catch can be seen. The toggle button lies outside those blocks in
// the template and stays in reach for switching back.
void RC_InGame_FishingResult::SetEnjoy() {
    engine::GameObject& root = gameObject();
    if (auto* on = engine::FindChild(root, "Icon_enjoyOn")) on->SetActive(!isEnjoy);
    if (auto* off = engine::FindChild(root, "Icon_enjoyOff")) off->SetActive(isEnjoy);
    SetShown(fishInfo, !isEnjoy);
    SetShown(recordInfo, !isEnjoy);
    SetShown(resultObj, !isEnjoy);
    SetViewMark(!isEnjoy);
    SetShown(resultButtons, !isEnjoy);
    if (auto* ui = Skerry::QX_UiManager::Instance(); ui && ui->topInfo) ui->topInfo->SetActive(!isEnjoy);
}

void RC_InGame_FishingResult::OnBtnEnjoy() {
    ButtonSound();
    isEnjoy = !isEnjoy;
    SetEnjoy();
}

void RC_InGame_FishingResult::OnBtnShare() {
    ButtonSound();
    Skerry::QX_App::Instance()->ActiveShare(0); // the fishing result's brand image
}

// First link of the reward chain: the effect popup, then the list opened by ViewLandingReward,
// then the partner level check. Without drops or a connection no popup opens, and the partner's
// level is next looked at after the landing choice.
void RC_InGame_FishingResult::CheckLandingReward() {
    if (!Online() || landingDropItemList.empty()) return;
    const engine::Ref<RC_InGame_FishingResult> self(this);
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("did_ok", std::function<void()>([self] {
                 if (self) self->ViewLandingReward();
             }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_LandingReward_Effect, bag);
}

void RC_InGame_FishingResult::ViewLandingReward() {
    const engine::Ref<RC_InGame_FishingResult> self(this);
    auto bag = FlowNavigationHelper::SpawnParam();
    // The popup gets a reference to this panel, not a copy of the drops. landingDropItemList
    // therefore has to stay as it is until the next answer clears it.
    bag->Set("rc_ingame_fishingresult", self);
    bag->Set("did_ok", std::function<void()>([self] {
                 if (self) self->CheckPartnerLevelUp();
             }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_LandingReward, bag);
}

void RC_InGame_FishingResult::SetPartnerNotice() {
    DespawnPartnerNotice(); // one comment at a time: a second would be lost to the pool
    // The index becomes part of the text key: partner 3 speaks "InGame_PartnerNotice_Retry_3", and
    // without a selected partner the key ends in 0.
    const int partner = partnerDataInfo ? partnerDataInfo->PartnerIndex : 0;
    auto* pool = Skerry::QX_PoolManager::Instance();
    engine::Transform* spawned = pool ? pool->SpawnUi(Pool::Ui, "PartnerNotice", true) : nullptr;
    if (!spawned) return;
    if (auto* parent = partnerNoticeParent.get()) spawned->SetParent(parent, false);
    // Remembered so that DespawnPartnerNotice can give this very object back to the pool.
    partnerNotice = spawned;
    // Duration 0: it stays until the next cast or the retry.
    if (auto* notice = spawned->gameObject().GetComponent<RC_InGame_PartnerNotice>())
        notice->Open(Text("InGame_PartnerNotice_Retry_" + std::to_string(partner), Skerry::eTextCategory::InGame), 0,
                     0.0f);
}

void RC_InGame_FishingResult::DespawnPartnerNotice() {
    auto* notice = partnerNotice.get();
    // The field is cleared before the checks, so a second call finds nothing to return. A notice
    // that is no longer active is taken as already back in the pool and is not despawned again.
    partnerNotice.reset();
    if (!notice || !notice->gameObject().activeSelf()) return;
    if (auto* pool = Skerry::QX_PoolManager::Instance()) pool->DeSpawn(Pool::Ui, notice, 0.0f);
}

void RC_InGame_FishingResult::DespawnAllMark() {
    // Stopped before the slots are emptied: a coroutine still running would go on to spawn marks
    // into slots already cleared, and they would stay on screen into the next cast.
    StopCoroutine(marks_);
    auto* pool = Skerry::QX_PoolManager::Instance();
    for (auto& slot : markTrans) {
        if (auto* mark = slot.get(); mark && pool) pool->DeSpawn(Pool::Ui, mark, 0.0f);
        slot = nullptr;
    }
}

// The common way to the next cast, used by the buttons, the popups, the timers and the error
// handlers. It drops what belongs to the finished attempt and hides the page before it hands over
// to the fishing page.
void RC_InGame_FishingResult::GoRestart() {
    // Makes pending answers about a loss, a retry or a give-up stale, so they cannot restart or
    // cover the cast that begins below.
    ++attempt;
    CancelAutoPlay();
    // A loss waits a second before its view opens. A restart within that second would otherwise be
    // followed by the fail view on top of the new cast.
    CancelInvoke("InvokeResult");
    if (IsStage()) {
        // The next fish starts at the first price step again. OnCompleteRetry leaves the count
        // alone, because there the fight for the same fish goes on.
        if (auto& player = Data().playerData) player->SetRetryCount(StageIndex(), 0);
        if (inGame && inGame->retryFishContainer) inGame->retryFishContainer->DestroyFish();
        DespawnPartnerNotice();
    }
    if (isSuccess) DespawnAllMark();
    if (IsStage() && isSuccess && inGame) inGame->SetNewMartMainMenu();
    if (inGame && inGame->npc) inGame->npc->CancelInvoke();
    IsVisible = false;
    gameObject().SetActive(false);
    // The second argument is true after a loss. The third is false here and true from
    // OnCompleteRetry, which is how the page tells a new cast from a retry.
    if (inGame) inGame->Restart(eInGameStatus::Cast_ready, !isSuccess, false);
}

void RC_InGame_FishingResult::OnBtnRestart() {
    ButtonSound();
    GoRestart();
}

void RC_InGame_FishingResult::OnBtnFailUpgrade() {
    ButtonSound();
    if (inGame) SetPopupFailUpdate(*inGame);
}

// ---------------------------------------------------------------- the landing choice

void RC_InGame_FishingResult::OnBtnSellFish() {
    // One flag covers sell, keep and gift: the first choice blocks the other two as well as a
    // double tap, until the server refuses it or the next SetResult clears the flag. Without it
    // one fish could be sent to the server twice.
    if (landingChoiceSent) return;
    landingChoiceSent = true;
    CancelAutoPlay();
    ButtonSound();
    const engine::Ref<RC_InGame_FishingResult> self(this);
    Service::CaughtFishSellService::Spawn()
        ->Request(true)
        ->OnSuccess([self](const Service::CaughtFishSellService::ResponseContext& answer) {
            // The player's new values are taken over even if the panel is gone by now; only the
            // result popup depends on it.
            if (auto player = GameIoc::PlayerViewModel(); player && answer.player) player->UpdatePlayer(answer.player);
            if (self) self->PopupResultSellFish();
        })
        ->OnError([self](const Service::CaughtFishSellService::ResponseContext& answer) {
            if (!self) return;
            self->landingChoiceSent = false; // the fish is still to be handled
            self->ErrorConnectServer(answer.code);
        });
}

// Called by the button and, in auto play, by the timer, through the name registered in Awake. The
// flag below keeps a call that comes after another choice from sending anything.
void RC_InGame_FishingResult::OnBtnContainFishTank() {
    if (landingChoiceSent) return;
    landingChoiceSent = true;
    CancelAutoPlay();
    ButtonSound();
    const engine::Ref<RC_InGame_FishingResult> self(this);
    Service::CaughtFishPutService::Spawn()
        ->Request(true)
        ->OnSuccess([self](const Service::CaughtFishPutService::ResponseContext& answer) {
            if (auto player = GameIoc::PlayerViewModel(); player && answer.player) player->UpdatePlayer(answer.player);
            // The tank list is extended by the fish the server returns, so there is no need to
            // reload it on this path.
            if (auto tank = GameIoc::ViewModel().GetInstance<FishTankViewModel>(); tank && answer.fish)
                tank->AddHaveFish(*answer.fish);
            if (self) self->PopupResultContainFish();
        })
        ->OnError([self](const Service::CaughtFishPutService::ResponseContext& answer) {
            if (!self) return;
            self->landingChoiceSent = false; // the fish is still to be handled
            self->ErrorConnectServer(answer.code);
        });
}

void RC_InGame_FishingResult::OnBtnPartnerGift() {
    if (landingChoiceSent) return;
    landingChoiceSent = true;
    CancelAutoPlay();
    ButtonSound();
    const auto partners = GameIoc::PartnerViewModel();
    // Level and fish bowl are noted before the request, since its answer replaces both in the view
    // model. The result popup is later given these old values.
    oldPartnerLevel = SelectedPartnerLevel();
    fishHandleResult_oldPartnerLevel = oldPartnerLevel;
    const auto bowl = partners ? partners->GetFishBowlByPartnerIndex() : nullptr;
    // The fraction is cut off: a normalised value of 2.7 counts as 2. Without a bowl the count,
    // the points and the bowl id in the request are all 0.
    fishHandleResult_oldPartnerFishbowlRewardCount = bowl ? static_cast<int>(bowl->PointNormalize.Value()) : 0;
    fishHandleResult_oldPartnerFishbowlPoint = bowl ? bowl->Point : 0;
    auto service = Service::PresentPartnerFishService::Spawn();
    auto& request = *service->Context;
    request.fishbowl_id = bowl ? bowl->FishBowlId : 0;
    request.fish_idx = tbFish ? tbFish->Index : 0;
    request.partner_idx = partnerDataInfo ? partnerDataInfo->PartnerIndex : 0;
    const engine::Ref<RC_InGame_FishingResult> self(this);
    service->Request(true)
        ->OnSuccess([self](const Service::PresentPartnerFishService::ResponseContext& answer) {
            // The view model is brought up to date before the popup step, because
            // CheckPartnerLevelUp reads the new level from there.
            if (auto partners = GameIoc::PartnerViewModel()) {
                if (answer.partner_status) partners->UpdatePartnerInfo(*answer.partner_status);
                if (answer.user_fishbowl) partners->ReplaceFishbowl(*answer.user_fishbowl);
            }
            if (self) self->PopupResultPartnerGift();
        })
        ->OnError([self](const Service::PresentPartnerFishService::ResponseContext& answer) {
            if (!self) return;
            self->landingChoiceSent = false; // the fish is still to be handled
            self->ErrorConnectServer(answer.code);
        });
}

// Prepares the values for the result popup after a sale. The partner values are set to 0 so that
// those of an earlier gift are not passed along.
void RC_InGame_FishingResult::PopupResultSellFish() {
    fishHandleResult_info = Text("InGame_PopupSellInfo", Skerry::eTextCategory::InGame);
    fishHandleResult_title.clear();
    landingFishHandleType = eLandingFishHandleType::Sell;
    fishHandleResult_getCoin = fishCoin;
    fishHandleResult_oldPartnerLevel = 0;
    fishHandleResult_oldPartnerFishbowlRewardCount = 0;
    fishHandleResult_oldPartnerFishbowlPoint = 0;
    CheckStageMissionInfo();
}

// The same preparation for a kept fish, with no coins earned and the partner values cleared as
// well.
void RC_InGame_FishingResult::PopupResultContainFish() {
    fishHandleResult_info = Text("InGame_PopupAddFishTankInfo", Skerry::eTextCategory::InGame);
    fishHandleResult_title.clear();
    landingFishHandleType = eLandingFishHandleType::Contain;
    fishHandleResult_getCoin = 0;
    fishHandleResult_oldPartnerLevel = 0;
    fishHandleResult_oldPartnerFishbowlRewardCount = 0;
    fishHandleResult_oldPartnerFishbowlPoint = 0;
    CheckStageMissionInfo();
}

// Unlike the two methods above, this one leaves the old partner values alone: OnBtnPartnerGift has
// just noted them for the popup.
void RC_InGame_FishingResult::PopupResultPartnerGift() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    const std::string partnerName = selected && selected->Item ? TableExtension::GetName(*selected->Item) : std::string();
    const std::string fishName = tbFish ? TableExtension::GetName(*tbFish) : std::string();
    // The translated text has two placeholders: {0} receives the partner's name and {1} the
    // fish's. Either may be empty if its table row is missing.
    fishHandleResult_info = sys::Format(Text("PartnerDescription_ItemGift", Skerry::eTextCategory::Partner), partnerName,
                                        fishName);
    fishHandleResult_title.clear();
    landingFishHandleType = eLandingFishHandleType::Gift;
    fishHandleResult_getCoin = 0;
    CheckStageMissionInfo();
}

void RC_InGame_FishingResult::CheckStageMissionInfo() {
    const auto& missions = Data().missionData;
    const int stage = StageIndex();
    // A sudden mission goes before the mission the stage is at. Whichever is found is fetched
    // again before the result popup opens, so its progress includes this catch; with neither, the
    // popup opens straight away.
    auto mission = missions ? missions->GetMissionDataInfoForSudden(stage) : nullptr;
    if (!mission && missions) mission = missions->GetMissionDataInfoForNowStage(stage);
    if (!mission) {
        OpenLandingFishHandleResult();
        return;
    }
    auto service = Service::MissionInfoService::Spawn();
    service->Context->mission_idx = mission->missionIndex;
    const engine::Ref<RC_InGame_FishingResult> self(this);
    // The stage index is captured with the request, so the answer is stored under the stage it was
    // asked for, whatever the page shows by then.
    service->Request(true)->OnSuccess([self, stage](const Service::MissionInfoService::ResponseContext& answer) {
        if (const auto& data = Data().missionData; data && answer.mission) data->SetMissionDataInfo(*answer.mission, stage);
        if (self) self->OpenLandingFishHandleResult();
    });
}

void RC_InGame_FishingResult::OpenLandingFishHandleResult() {
    const engine::Ref<RC_InGame_FishingResult> self(this);
    // A master cup catch has no after-landing record: no gift experience.
    const int giftExp = afterLandingInfo ? afterLandingInfo->present_partner_exp : 0;
    Skerry::QX_PopupManager::OpenLandingFishHandleResult(
        fishHandleResult_info, fishHandleResult_title, landingFishHandleType, fishHandleResult_getCoin,
        fishHandleResult_oldPartnerLevel, giftExp, fishHandleResult_oldPartnerFishbowlRewardCount,
        fishHandleResult_oldPartnerFishbowlPoint, [self] {
            if (self) self->GoRestart();
        });
    // Runs as soon as the result popup has been requested, not when it closes. The next cast hangs
    // on the result popup's continuation, so the level-up popup gets none.
    CheckPartnerLevelUp();
}

void RC_InGame_FishingResult::CheckPartnerLevelUp() {
    const int level = SelectedPartnerLevel();
    if (level <= oldPartnerLevel) return;
    // Remembering the new level announces a rise once. With 4 before and 5 now the popup opens and
    // 5 is stored, so the second caller, the reward chain or the landing choice, finds no rise and
    // returns.
    oldPartnerLevel = level;
    Skerry::QX_PopupManager::PopupPartnerLevelUp(nullptr);
}

// ---------------------------------------------------------------- retry and give-up

void RC_InGame_FishingResult::OnBtnRetry() {
    // First step of the retry: this confirmation, then the rewarded video, then the request in
    // ResultReward and at last OnCompleteRetry. The fail view stays open underneath until that
    // last step.
    const engine::Ref<RC_InGame_FishingResult> self(this);
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType2,
                                  Text("InGame_Popup_Retry", Skerry::eTextCategory::InGame), "", [self] {
                                      if (self) self->CallBackRetry();
                                  });
}

void RC_InGame_FishingResult::CallBackRetry() {
    // Without an ads manager or a loaded video the player gets the error message instead, and
    // ShowAd can use the manager without testing it again.
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (ads && ads->IsRoadAdmob()) ShowAd();
    else ResultShowFail();
}

void RC_InGame_FishingResult::ShowAd() {
    const engine::Ref<RC_InGame_FishingResult> self(this);
    // The ad front never runs its show-failure action; the check before
    // ShowAd is the one place a missing video is told.
    Skerry::JX_AdsManager::Instance()->Show(
        [self] {
            if (self) self->ResultReward();
        },
        [self] {
            if (self) self->ResultShowFail();
        },
        true);
}

void RC_InGame_FishingResult::ResultShowFail() {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, Text("Popup_Free_Error", Skerry::eTextCategory::Popup),
                                  "", nullptr);
}

void RC_InGame_FishingResult::ResultReward() {
    if (!Online()) return;
    auto service = Service::RetryFishingService::Spawn();
    service->Context->stage_idx = StageIndex();
    const engine::Ref<RC_InGame_FishingResult> self(this);
    // Taken when the request goes out, after the video has ended. A restart between request and
    // answer makes the two numbers differ.
    const unsigned sent = attempt;
    service->Request(true)->OnSuccess([self, sent](const Service::RetryFishingService::ResponseContext& answer) {
        if (!self) return;
        if (auto& player = Data().playerData; player && answer.retry_info)
            player->SetRetryCount(self->StageIndex(), answer.retry_info->count);
        if (auto player = GameIoc::PlayerViewModel(); player && answer.player) player->UpdatePlayer(answer.player);
        Skerry::QX_App::AnalyseTracklet("add_ingame_retry");
        // A retry for a loss the player already left must not throw the new cast away.
        if (sent != self->attempt) return;
        self->OnCompleteRetry();
    });
}

// Hides the page like GoRestart but keeps the stage's retry count, so the next loss of this fish
// costs the next price step. Marks need no clearing, as they are created for catches and a retry
// follows a loss.
void RC_InGame_FishingResult::OnCompleteRetry() {
    ++attempt;
    CancelAutoPlay();
    if (inGame && inGame->retryFishContainer) inGame->retryFishContainer->DestroyFish();
    DespawnPartnerNotice();
    IsVisible = false;
    gameObject().SetActive(false);
    if (inGame) inGame->Restart(eInGameStatus::Cast_ready, true, true);
}

void RC_InGame_FishingResult::OnBtnGiveUp() {
    // The auto-play timer is stopped first, or it could restart the cast while the server is still
    // being told that the retries are over.
    CancelAutoPlay();
    ButtonSound();
    if (!Online()) return;
    auto service = Service::RetryFishingEndService::Spawn();
    service->Context->stage_idx = StageIndex();
    const engine::Ref<RC_InGame_FishingResult> self(this);
    const unsigned sent = attempt;
    service->Request(true)->OnSuccess([self, sent](const Service::RetryFishingEndService::ResponseContext&) {
        // The next cast waits for the answer, and an answer for an attempt already left is
        // ignored, so it cannot interrupt a newer cast.
        if (self && sent == self->attempt) self->GoRestart();
    });
}

} // namespace Rivercast

// ---------------------------------------------------------------- templates

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// One layout for both records. The name passed in is the one BindWidgets searches for.
ViewNode RecordNode(const char* name) {
    return ViewNode(name).Add<RC_InGame_FishingResult_Record>().Children({
        RawImageNode("playerImage"), RawImageNode("iconFlag"), TextNode("playerName"), TextNode("textRankValue"),
        TextNode("textRankUnit"),
    });
}

// Makes the children prefix0 to prefix4 without a gap, as Stars stops at the first missing number.
// They start hidden, and ShowRarity turns on as many as the fish has.
ViewNode StarsNode(const std::string& prefix) {
    ViewNode stars(prefix + "stars");
    for (int i = 0; i < 5; ++i) stars.Child(ViewNode(prefix + std::to_string(i)).Inactive());
    return stars;
}

void Bind(engine::GameObject& root, const char* button, void (RC_InGame_FishingResult::*handler)()) {
    auto* panel = root.GetComponent<RC_InGame_FishingResult>();
    auto* widget = engine::FindWidget<engine::Button>(root, button);
    // A missing panel or button is skipped without a message, so a misspelt button name leaves a
    // button that does nothing when pressed.
    if (!panel || !widget) return;
    const engine::Ref<RC_InGame_FishingResult> self(panel);
    widget->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

} // namespace

// The node names are an agreement with BindWidgets and the label setters, which find widgets by
// these strings. A node renamed here has to be renamed there too, because a failed lookup is
// passed over in silence. Nodes marked Inactive stay hidden until ShowSuccess, ShowFail or
// SetEnjoy turns them on.
void RC_InGame_FishingResult::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(IInGameFishingResult::kTemplatePath), [](engine::GameObject& root) {
        ViewNode("InGame_FishingResult")
            .Stretch()
            .Add<RC_InGame_FishingResult>()
            .Children({
                ViewNode("popupSuccess").Inactive().Children({
                    ViewNode("fishInfo").Children({
                        TextNode("fish_name_landing"), TextNode("fish_length_label"), TextNode("fish_cm_label"),
                        TextNode("fish_ponit_label"), ImageNode("icon_fish_ponit"), StarsNode("successRarity_"),
                    }),
                    ViewNode("markParent"),
                    ViewNode("recordInfo").Children({
                        RecordNode("worldRecordInfo"), RecordNode("friendRecordInfo"), TextNode("my_length_label"),
                        TextNode("my_sizeUnit"),
                    }),
                    ViewNode("resultObj").Children({
                        ViewNode("resultStageObj").Inactive().Children({
                            TextNode("Text_ResultValueXp"), TextNode("Text_ResultValueXpPenalty").Inactive(),
                            TextNode("Text_ResultValuePartner"), TextNode("Text_ResultValuePartnerPenalty").Inactive(),
                            TextNode("Text_ResultValueSellPrice"), ImageNode("maxPriceIcon"),
                            TextNode("Text_ResultValueMax"), TextNode("Text_ResultValueGift"),
                        }),
                        ViewNode("resultMasterCupObj").Inactive().Children({
                            TextNode("Text_ResultName1"), TextNode("Text_ResultValue1"), TextNode("Text_ResultName2"),
                            TextNode("Text_ResultValue2"),
                        }),
                    }),
                    ViewNode("resultButtons").Children({
                        ButtonNode("Button_Sell", "Sell"), ButtonNode("Button_Keep", "Keep"),
                        ButtonNode("Button_Gift", "Gift"), ButtonNode("Button_Share", "Share"),
                    }),
                    ButtonNode("Button_Enjoy", "Enjoy").Children({
                        ImageNode("Icon_enjoyOn"), ImageNode("Icon_enjoyOff").Inactive(),
                    }),
                }),
                ViewNode("popupFail").Inactive().Children({
                    TextNode("fish_name_fail"), StarsNode("failRarity_"), TextNode("Text_retry_cost_count"),
                    ViewNode("predatorRadarInfo").Inactive(),
                    ViewNode("partnerNoticeParent"),
                    ButtonNode("Button_Retry", "Retry"), ButtonNode("Button_GiveUp", "Give up"),
                    ButtonNode("Button_Restart", "Restart"), ButtonNode("Button_FailUpgrade", "Upgrade tips"),
                }),
            })
            .Then([](engine::GameObject& go) {
                // The handlers are attached in the Then step because Bind needs both the panel
                // component and the buttons to be there already.
                Bind(go, "Button_Sell", &RC_InGame_FishingResult::OnBtnSellFish);
                Bind(go, "Button_Keep", &RC_InGame_FishingResult::OnBtnContainFishTank);
                Bind(go, "Button_Gift", &RC_InGame_FishingResult::OnBtnPartnerGift);
                Bind(go, "Button_Share", &RC_InGame_FishingResult::OnBtnShare);
                Bind(go, "Button_Enjoy", &RC_InGame_FishingResult::OnBtnEnjoy);
                Bind(go, "Button_Retry", &RC_InGame_FishingResult::OnBtnRetry);
                Bind(go, "Button_GiveUp", &RC_InGame_FishingResult::OnBtnGiveUp);
                Bind(go, "Button_Restart", &RC_InGame_FishingResult::OnBtnRestart);
                Bind(go, "Button_FailUpgrade", &RC_InGame_FishingResult::OnBtnFailUpgrade);
            })
            .BuildRoot(root);
    });
    // Registered under the name CreateMark asks the pool for. The component on the root is what
    // receives the mark's text through Init.
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "InGame_Result_Mark",
                                        [](engine::GameObject& root) {
                                            ViewNode("InGame_Result_Mark")
                                                .Add<InGame_Result_Mark>()
                                                .Children({TextNode("info")})
                                                .BuildRoot(root);
                                        });
}

} // namespace Rivercast
