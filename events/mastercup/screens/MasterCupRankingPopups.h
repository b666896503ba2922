#pragma once
// The master cup's ranking popup (template "Popup_MasterCupResult") and
// reward popup ("Popup_MasterCupRankingRewardInfo"), opened by the master
// cup page once it has loaded what they show. Both take the model's records
// in Init and show those: a later answer changes nothing on them.
//
// The ranking popup: the player's row on top, 100 list positions when the
// ranking has a row (numbered empty rows past the answer's), else
// "Ranking_List_None"; for a contest preparing or in progress a countdown to
// the next ranking update ("mm:ss", "00:00" at the end, no reload), for a
// calculated or ended one "MasterCup_Renewal_Time_End".
// The reward popup: a title by the selected cup type and one row per tier.
// Close, the blind and the back key close them with the button sound.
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

class MasterCupViewModel;

class MasterCup_PopupRankingInfo : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::RecyclingScrollList> rankingList;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> blindButton;
    engine::Ref<engine::Text> noRankText;
    engine::Ref<engine::Text> renewTimeText;
    RankingRowWidgets MyRankingGroup;
    std::shared_ptr<MasterCupViewModel> model;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void OnBackKey() override;

    void Init();
    void SetMyRankingObject();
    void SetRankingChartCreateObjects();
    void ButtonClose();
    void ButtonBlind() { ButtonClose(); }

private:
    engine::Routine UpdateCountdown(std::string nextRenewTime);
    engine::RoutineHandle _countdown;
    bool _wired = false;
};

class MasterCup_PopupRankRewardInfo : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::RecyclingScrollList> rewardList;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> blindButton;
    engine::Ref<engine::Text> titleText;
    std::shared_ptr<MasterCupViewModel> model;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override;

    void Init();
    void SetRankingRewardChartCreateObjects();
    void ButtonClose();
    void ButtonBlind() { ButtonClose(); }

private:
    bool _wired = false;
};
