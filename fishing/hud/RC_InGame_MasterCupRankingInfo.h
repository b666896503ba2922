#pragma once
// The master cup's ranking panel on the fishing page: the cup's title, its
// remaining time and the top three of the estimated ranking. When the cup
// closes (its end time has passed, or no cup runs any more) the fishing
// ends: the end popup, with the back key locked, leads to the master cup
// page in the lobby.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/DateTime.h"
#include "protocol/records/Ranking.h"

namespace engine {
class Text;
} // namespace engine
struct MasterCupScheduleDesc;

namespace Rivercast {

class RC_InGame_Ui;

// One row: rank, nickname and record; "-" in white without a record; the
// player's own row in myRecordColor.
class InGameMasterCupRankingListUnit : public engine::Component {
public:
    InGameMasterCupRankingListUnit() = default;
    InGameMasterCupRankingListUnit(const InGameMasterCupRankingListUnit& other);

    engine::Ref<engine::Text> textRanking, textNickName, textRecord;
    engine::Color myRecordColor = engine::Color(1.0f, 0.85f, 0.2f, 1.0f);

    void SetData(const Service::Param::Ranking* record);
    // The record text of a score for the cup type of the fight.
    static std::string RecordText(int score);
};

class RC_InGame_MasterCupRankingInfo : public engine::Component {
public:
    static constexpr int MAX_VIEW_RANKING_COUNT = 3;

    RC_InGame_MasterCupRankingInfo() = default;
    RC_InGame_MasterCupRankingInfo(const RC_InGame_MasterCupRankingInfo& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Text> textTitle, textRemainTime;
    std::array<engine::Ref<InGameMasterCupRankingListUnit>, MAX_VIEW_RANKING_COUNT> inGameMasterCupRankingList;
    std::shared_ptr<MasterCupScheduleDesc> masterCupScheduleDesc;
    engine::RoutineHandle coPlayerEntryTime;
    sys::DateTime endTime;

    // When the ready buttons show: hidden outside the master cup; else the
    // title, the rows and the countdown.
    void Init();
    void MasterCupRemainTimeCheck();
    // Back key unlocked, all sound stopped, the lobby with "sub_page" MasterCup_Ui.
    static void GoMasterCupUi();
    // The countdown again on return from the background.
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine CoRemainTime();
    void ShowRemain(sys::TimeSpan remain);
    void EndCup();
    bool ended_ = false;
};

} // namespace Rivercast
