/*
 * Fills a small ranking table for the running cup and counts down to its end. Init loads the
 * schedule and the ranking, hands one record or null to each row, then starts the countdown
 * coroutine through MasterCupRemainTimeCheck. The countdown and a check without a schedule both
 * finish in EndCup, which opens a popup whose button leads to the lobby. The flag ended_ is shared
 * by these paths and keeps a second popup from opening. The cup type in QX_DataManager decides
 * both the title and how a score is written.
 */
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "player/PlayerData.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

std::string CupText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::MasterCup);
}

bool InMasterCup() { return Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::MasterCup; }

} // namespace

// ---------------------------------------------------------------- row

InGameMasterCupRankingListUnit::InGameMasterCupRankingListUnit(const InGameMasterCupRankingListUnit& other)
    : engine::Component(other), myRecordColor(other.myRecordColor) {}

// One integer score has a meaning per cup type: milliseconds for TIME_ATTACK, a fish size for
// BIG_FISH, a plain number for URC. Another type gives an empty text.
std::string InGameMasterCupRankingListUnit::RecordText(int score) {
    switch (Skerry::QX_DataManager::Instance().masterCupType) {
    case QX_Enum::eMasterCupType::TIME_ATTACK: {
        // A TimeSpan is built from ticks, so the milliseconds are scaled up first, in 64 bits
        // because the product soon outgrows an int. A score of 83456 becomes 1 minute, 23 seconds
        // and 456 ms, written "01:23:456".
        const sys::TimeSpan span(static_cast<std::int64_t>(score) * sys::TimeSpan::TicksPerMillisecond);
        // Milliseconds at two digits as the record is written: 456 ms reads "456".
        return sys::Format("{0:D2}:{1:D2}:{2:D2}", span.Minutes(), span.Seconds(), span.Milliseconds());
    }
    case QX_Enum::eMasterCupType::BIG_FISH: {
        const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
        return sys::Format("{0:F2}", QX_Util::ConvertUnitFishSize(static_cast<float>(score))) +
               std::string(engine::EnumName(unit));
    }
    case QX_Enum::eMasterCupType::URC: return std::to_string(score);
    default: return std::string();
    }
}

// Accepts null for a place nobody holds. Both paths write the texts and the colour, so a row that
// was filled before keeps nothing of its earlier record.
void InGameMasterCupRankingListUnit::SetData(const Service::Param::Ranking* record) {
    engine::Color color = engine::Color::white();
    if (!record) {
        for (auto* text : {textRanking.get(), textNickName.get(), textRecord.get()})
            if (text) {
                text->text = "-";
                text->color = color;
            }
        return;
    }
    const std::string nickname = record->nickname.value_or("");
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // The own row is found by nickname. An empty nickname is ruled out first, otherwise a record
    // without a name would match a player whose name is still empty.
    if (player && !nickname.empty() && nickname == player->nickName) color = myRecordColor;
    if (textRanking) textRanking->text = std::to_string(record->rank);
    if (textNickName) textNickName->text = nickname;
    if (textRecord) textRecord->text = RecordText(record->score);
    for (auto* text : {textRanking.get(), textNickName.get(), textRecord.get()})
        if (text) text->color = color;
}

// ---------------------------------------------------------------- panel

RC_InGame_MasterCupRankingInfo::RC_InGame_MasterCupRankingInfo(const RC_InGame_MasterCupRankingInfo& other)
    : engine::Component(other) {}

void RC_InGame_MasterCupRankingInfo::Init() {
    if (!InMasterCup()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const auto cups = GameIoc::MasterCupViewModel();
    masterCupScheduleDesc = cups ? cups->GetNowMasterCupDesc() : nullptr;
    // An unfilled estimate (no landing answer or ranking answer yet) shows "-" rows.
    const auto& ranking = cups ? cups->masterCupRankingForInGame : std::nullopt;
    // The ranking may hold fewer than three entries. With two, the row at index 2 gets null and
    // shows dashes.
    for (int i = 0; i < MAX_VIEW_RANKING_COUNT; ++i) {
        const auto& row = inGameMasterCupRankingList[static_cast<std::size_t>(i)];
        if (!row) continue;
        const Service::Param::Ranking* record = nullptr;
        if (ranking && i < static_cast<int>(ranking->size())) record = (*ranking)[static_cast<std::size_t>(i)].get();
        row->SetData(record);
    }
    // The number of the cup type is part of the text key, so a new type also needs its own
    // "MasterCup_Title_" text.
    if (textTitle)
        textTitle->text = CupText("MasterCup_Title_" +
                                  std::to_string(static_cast<int>(Skerry::QX_DataManager::Instance().masterCupType)));
    MasterCupRemainTimeCheck();
}

// Starts the countdown afresh from the stored schedule. It is used by Init and on return to the
// foreground, so it has to cope with a countdown that is already running.
void RC_InGame_MasterCupRankingInfo::MasterCupRemainTimeCheck() {
    // The earlier coroutine is stopped first; otherwise two loops would write the same text and
    // both would reach EndCup.
    if (coPlayerEntryTime) StopCoroutine(coPlayerEntryTime);
    coPlayerEntryTime.reset();
    if (!masterCupScheduleDesc) {
        // No cup runs any more: the cup has ended.
        engine::Log::Warning("RC_InGame_MasterCupRankingInfo: no running master cup; the cup has ended");
        EndCup();
        return;
    }
    endTime = QX_Util::GetDateTimeCheck(masterCupScheduleDesc->EndDate);
    const sys::TimeSpan remain = endTime - QX_Util::GetNowDateTime(true);
    // Shown at once, since the coroutine writes its first text after a second of waiting.
    ShowRemain(remain);
    coPlayerEntryTime = StartCoroutine(CoRemainTime());
}

void RC_InGame_MasterCupRankingInfo::ShowRemain(sys::TimeSpan remain) {
    if (!textRemainTime) return;
    textRemainTime->text = remain > sys::TimeSpan()
                               ? sys::Format("{0}:{1:D2}:{2:D2}", remain.Hours(), remain.Minutes(), remain.Seconds())
                               : CupText("MasterCup_End");
}

// The remaining time is computed from the clock on each pass instead of being counted down, so a
// late wake-up does not add up to an error. If the end has already passed, the loop is skipped and
// EndCup follows directly.
engine::Routine RC_InGame_MasterCupRankingInfo::CoRemainTime() {
    while (endTime - QX_Util::GetNowDateTime(true) > sys::TimeSpan()) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        ShowRemain(endTime - QX_Util::GetNowDateTime(true));
    }
    EndCup();
}

// The text is set before the ended_ test, so a repeated call still shows the end text but opens no
// second popup.
void RC_InGame_MasterCupRankingInfo::EndCup() {
    if (textRemainTime) textRemainTime->text = CupText("MasterCup_End");
    if (ended_) return; // one end popup
    ended_ = true;
    // Locked until GoMasterCupUi unlocks it; a new way out of the popup has to release the lock as
    // well.
    Skerry::QX_App::Instance()->isLockBackKey = true;
    // The callback captures nothing and calls a static method, so it does not depend on this panel
    // still existing when the button is pressed.
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, CupText("MasterCup_Ingame_MasterCupEnd"), "",
                                  [] { GoMasterCupUi(); }, true);
}

void RC_InGame_MasterCupRankingInfo::GoMasterCupUi() {
    Skerry::QX_App::Instance()->isLockBackKey = false;
    Skerry::QX_Sound::Instance().StopEverything();
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("sub_page", ePageUi::MasterCup_Ui);
    FlowNavigationHelper::ChangeScene(eScene::Lobby, parameters);
}

// The clock runs on in the background, so the countdown is checked again on return. After the end
// it is left alone, as the popup is already open.
void RC_InGame_MasterCupRankingInfo::OnApplicationPause(bool paused) {
    if (!paused && InMasterCup() && gameObject().activeSelf() && !ended_) MasterCupRemainTimeCheck();
}

} // namespace Rivercast
