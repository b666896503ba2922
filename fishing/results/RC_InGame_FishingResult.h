#pragma once
// The result panel of the fishing page. When a fight ends the page hands it
// the outcome (SetResult); the panel reports it to the game server, turns the
// answer into client state (player record, stage penalty rates, drops,
// records, partner, radar data, sudden mission, master cup rankings, retry
// count) and opens itself by the timed call "InvokeResult": the success view
// (fish, marks, rewards or the master cup result, the record panels, the
// landing choice), the stage failure view (lost fish, retry price, the
// partner's comment) or, in the master cup, a buttonless message. The panel
// ends with GoRestart, which hides it and starts the next cast.
//
// Sound behaviour where the plain flow would strand or mislead the player:
// - an error answer to "/fishing/succ" other than 1006 shows its text and OK
//   starts the next cast (the page would otherwise stay in Landing for good);
// - a tutorial or secret-mode loss that reaches the panel starts the next
//   cast at once (it has no view to show);
// - the auto-play timed calls ("GoRestart", "OnBtnContainFishTank") are
//   cancelled by every choice, by GoRestart and by a retry, so a late call
//   never restarts a retried cast nor keeps a fish already sold;
// - without an after-landing record (a master cup catch) the gift
//   experience handed to the landing popup is 0.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "fishing/IInGameFishingResult.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ResultPopups.h"
#include "protocol/services/FishingServices.h"

struct PartnerDesc;
struct tb_FishEx;

namespace engine {
class GameObject;
class Transform;
class Text;
class Image;
class Button;
} // namespace engine

namespace Rivercast {

class RC_InGame_FishingResult_Record;

// One drop of a catch, merged by index.
struct LandingDropItemInfo {
    LandingDropItemInfo(int index, int count) : dropItemIndex(index), dropItemCount(count) {}
    int dropItemIndex = 0;
    int dropItemCount = 0;
};

class RC_InGame_FishingResult : public Skerry::IBaseUi, public IInGameFishingResult {
public:
    enum class eStagePenaltyType : int {
        Coin = 0,
        Xp = 1,
        RankingPoint = 2,
        FightingAffection = 3,
        FishPresentAffection = 4,
        FishBowlPoint = 5,
        Max = 6,
    };
    // The view template at IInGameFishingResult::kTemplatePath and the
    // result mark "InGame_Result_Mark".
    static void RegisterTemplates();

    // ---- the report
    RC_InGame_Ui* inGame = nullptr; // the page that owns this panel (its child)
    bool isSuccess = false;
    // A landing choice (sell, keep, gift) is on its way to the server: one
    // choice per fish, so later taps and the auto-play keep are ignored.
    bool landingChoiceSent = false;
    // The attempt the panel reports on: a new report, the next cast and a
    // retried cast each begin another. An answer for an attempt that is gone
    // (the player's back key started the next cast while it was out) keeps
    // its values and leaves the screens alone.
    unsigned attempt = 0;
    std::shared_ptr<PartnerDesc> partnerDataInfo;
    int oldPlayerLevel = 0;
    int oldTier = 0;
    std::array<int, 6> stagePenaltyRate{};
    bool isNew = false;
    bool isBest = false;
    std::shared_ptr<Service::Param::AfterLandingInfo> afterLandingInfo;
    std::vector<LandingDropItemInfo> landingDropItemList;
    engine::Ref<RC_InGame_FishingResult_Record> worldRecordInfo;
    engine::Ref<RC_InGame_FishingResult_Record> friendRecordInfo;
    std::string worldRecordPlayerImageUrl;
    std::string friendPlayerImageUrl;
    float playerRecordeFishSize = 0.0f;
    int oldPartnerLevel = 0;
    int gainPartnerExp = 0;
    int myMasterCupRanking = 0;

    // ---- the page
    std::shared_ptr<tb_FishEx> tbFish;
    engine::Ref<engine::GameObject> popupSuccess, popupFail;
    engine::Ref<engine::GameObject> fishInfo, recordInfo, resultObj, resultButtons;
    engine::Ref<engine::GameObject> resultStageObj, resultMasterCupObj;
    engine::Ref<engine::Image> maxPriceIcon;
    std::vector<engine::Ref<engine::GameObject>> successRarityIcon, failRarityIcon;
    float fishSize = 0.0f;
    int fishCoin = 0;
    int fishExp = 0;
    bool isBoss = false;
    bool isPredator = false;
    std::array<engine::Ref<engine::Transform>, 4> markTrans{};
    engine::Ref<engine::Transform> markParent;
    int markGapY = -50;
    float markGapTime = 0.3f;
    engine::Ref<engine::Transform> partnerNoticeParent;
    engine::Ref<engine::Transform> partnerNotice; // the partner's comment on the failure view, from the UI pool
    engine::Ref<engine::GameObject> predatorRadarInfo;
    int retryCost = 0;
    bool isEnjoy = false;

    // ---- the landing choice
    eLandingFishHandleType landingFishHandleType = eLandingFishHandleType::Sell;
    std::string fishHandleResult_info;
    std::string fishHandleResult_title;
    int fishHandleResult_getCoin = 0;
    int fishHandleResult_oldPartnerLevel = 0;
    int fishHandleResult_oldPartnerFishbowlRewardCount = 0;
    int fishHandleResult_oldPartnerFishbowlPoint = 0;

    void Awake() override;

    // ---- the page's calls
    void Init(RC_InGame_Ui& page) override;
    void SetResult(bool success) override;
    void GoRestart() override;
    void OnBtnEnjoy() override;
    bool IsEnjoy() const override { return isEnjoy; }

    // ---- the report
    void CallBackServerFishingSucc(const Service::FishingSuccService::ResponseContext& answer);
    void SetDropItem(const Service::FishingSuccService::ResponseContext& answer);
    void SetDropItemData(int itemIndex, int count);
    void OnCompleteFishingResult();
    void ErrorConnectServer(int resultCode);
    void GetFishList();
    // The six penalty percentages of a catch by a player of that level
    // before the answer, on a stage of that tier (all 0 without a penalty).
    static std::array<int, 6> StagePenalty(int oldPlayerLevel, int tierMatch);

    // ---- the page
    void InvokeResult();
    void SetViewMark(bool shown);
    engine::Routine CreateMark();
    bool IsPenalty(eStagePenaltyType type) const { return stagePenaltyRate[static_cast<std::size_t>(type)] >= 1; }
    engine::Color GetStagePenaltyColor(eStagePenaltyType type) const;
    // "({0}%)" of the negated rate: 10 reads (-10%).
    static std::string PenaltyText(int rate);
    // The retry price after `retryCount` retries of a fish of that retry type.
    static int RetryPrice(int retryType, int retryCount);
    void SetEnjoy();
    void OnBtnShare();
    void CheckLandingReward();
    void ViewLandingReward();
    void SetPartnerNotice();
    void DespawnPartnerNotice();
    void OnBtnRestart();
    // The failure view's upgrade advice (gear, partner or shop).
    void OnBtnFailUpgrade();
    void DespawnAllMark();

    // ---- the landing choice
    void OnBtnSellFish();
    void OnBtnContainFishTank();
    void OnBtnPartnerGift();
    void PopupResultSellFish();
    void PopupResultContainFish();
    void PopupResultPartnerGift();
    void CheckStageMissionInfo();
    void OpenLandingFishHandleResult();
    void CheckPartnerLevelUp();

    // ---- retry and give-up
    void OnBtnRetry();
    void CallBackRetry();
    void ShowAd();
    void ResultShowFail();
    void ResultReward();
    void OnCompleteRetry();
    void CountRadarFailure();
    void OnBtnGiveUp();

    // The names of the marks a catch shows, in order.
    static std::vector<std::string> MarkTexts(bool isNew, bool isBest, bool isBoss, bool isPredator);

private:
    void BindWidgets();
    void CancelAutoPlay();
    void SetLabel(const std::string& name, const std::string& text);
    void SetLabelColor(const std::string& name, const engine::Color& color);
    void SetLabelShown(const std::string& name, bool shown);
    engine::Text* Label(const std::string& name);
    void ShowSuccess();
    void ShowFail();
    int StageIndex() const;
    bool bound_ = false;
    engine::RoutineHandle marks_;
};

} // namespace Rivercast
