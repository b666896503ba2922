#pragma once
// The season ranking page ("Ranking_Ui") and its reward popup
// ("Popup_RankingRewardInfo").
//
// The page shows the season the ranking model holds (the lobby loads the
// current one before it opens the page): the season header with the time
// to its end, computed once per set-up on the clock that ignores device-time
// changes; 100 list positions when the season has a row, else
// "Ranking_List_None"; the player's row; the claim button, usable for an
// ended season whose reward the player has and has not claimed. Previous and
// next step through the model's season list by position; the buttons are set
// at the step and stay so, and a failed load keeps the season shown. A claim
// shows "Ranking_PopupMsg_Reward" and refreshes nothing until the season is
// loaded again. The reward button loads the tiers and opens the popup.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/mastercup/screens/RankingRows.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class RecyclingScrollList;
class Text;
} // namespace engine

class RankingViewModel;

class RankingViewController : public Skerry::IBaseUi {
public:
    struct RankingSeasonGroup {
        engine::Ref<engine::Text> TitleText;
        engine::Ref<engine::Text> SeasonNumberText;
        engine::Ref<engine::Button> PrevBtn;
        engine::Ref<engine::Button> NextBtn;
    };
    struct RankingBaseGroup {
        engine::Ref<engine::Text> InfoText;
        engine::Ref<engine::Text> EndDateText;
        engine::Ref<engine::Text> NoRankText;
        RankingSeasonGroup SeasonGroup;
    };
    struct RewardGroup {
        engine::Ref<engine::Button> RewardInfoBtn;
        engine::Ref<engine::Button> RewardedBtn;
    };
    engine::Ref<engine::RecyclingScrollList> rankingList;
    RankingBaseGroup baseGroup;
    RewardGroup rewardGroup;
    RankingRowWidgets MyRankingGroup;
    std::shared_ptr<RankingViewModel> model;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;
    void OnBackKey() override;

    void Init();
    void SetupView();

    void ButtonPrevSeasonPage();
    void ButtonNextSeasonPage();
    void ButtonGetRewarded();
    void ButtonRewardInfo();

private:
    void SetTitle();
    void SetSeasonHeader();
    void SetRankingList();
    void SetMyRanking();
    // The position of the season shown in the model's list, -1 when none.
    int ShownPosition() const;
    engine::Routine RequestSeason(int seasonIndex);
    engine::Routine RequestReward();
    engine::Routine RequestRewardInfo();
    bool _wired = false;
};

class Ranking_PopupRewardInfo : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::RecyclingScrollList> rewardList;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> blindButton;
    std::shared_ptr<RankingViewModel> model;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override;

    void Init();
    void ButtonClose();
    void ButtonBlind() { ButtonClose(); }

private:
    bool _wired = false;
};
