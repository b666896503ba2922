/*
 * Runs the clock of a master cup fight and passes the contest's damage figures on to the fish
 * panel. Init reads the cup's type, the player's score and the time limit; SetStartFighting then
 * resets the clock and shows the part for that type. From there SetTime draws the fight time it is
 * given, counting up for the time attack and down for the damage contest, where it also kills the
 * fish at the limit. OnApplicationPause adds time away to the page's fight time.
 */
#include "fishing/hud/RC_InGame_MasterCupInfo.h"

#include <cmath>

#include "data/tables/tb_Mastercup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Time.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Shown.h"

namespace Rivercast {

using Skerry::QX_Enum;

using Skerry::SetShown;

namespace {

bool InMasterCup() { return Skerry::QX_DataManager::Instance().inGameType == QX_Enum::eInGameType::MasterCup; }

} // namespace

// Copies the base alone; the copy's own members start at the header's defaults, with no page, so
// it needs its own Init.
RC_InGame_MasterCupInfo::RC_InGame_MasterCupInfo(const RC_InGame_MasterCupInfo& other) : engine::Component(other) {}

void RC_InGame_MasterCupInfo::Init(RC_InGame_Ui& page) {
    inGame = &page;
    SetActive(true);
    SetShown(urcObj, false);
    SetShown(timeAttackObj, false);
    if (!InMasterCup()) return;
    masterCupType = Skerry::QX_DataManager::Instance().masterCupType;
    const auto cups = GameIoc::MasterCupViewModel();
    const auto running = cups ? cups->GetNowMasterCupDesc() : nullptr;
    if (!running) {
        // The ranking panel takes a cup without a running entry as its end.
        engine::Log::Warning("RC_InGame_MasterCupInfo: no running master cup; no time limit");
        return;
    }
    // The player's score in the ranking becomes the figure shown as the maximum when a damage
    // contest starts.
    maxScore = static_cast<float>(running->MasterCups.MyRankingInfo.UserScore);
    tbMasterCup = tb_Mastercup::Manager.GetItemByIndex(running->MasterCups.MasterCupIndex);
    if (!tbMasterCup) {
        engine::Log::Warning("RC_InGame_MasterCupInfo: no master cup row " +
                             std::to_string(running->MasterCups.MasterCupIndex) + "; no time limit");
        return;
    }
    limitTime = static_cast<float>(tbMasterCup->LimitTime);
}

void RC_InGame_MasterCupInfo::SetActive(bool active) { gameObject().SetActive(active); }

void RC_InGame_MasterCupInfo::SetStartFighting() {
    SetActive(true);
    // Cleared before SetTime, so the time-out of an earlier fight does not block the kill in this
    // one.
    isTimeOver = false;
    SetTime(0.0f);
    if (!InMasterCup()) return;
    if (masterCupType == QX_Enum::eMasterCupType::TIME_ATTACK) {
        SetShown(timeAttackObj, true);
    } else if (masterCupType == QX_Enum::eMasterCupType::URC) {
        SetUrcDamage(0.0f);
        SetMaxUrcDamage(maxScore);
        SetShown(urcObj, true);
    }
}

void RC_InGame_MasterCupInfo::SetTime(float flowTime) {
    if (masterCupType == QX_Enum::eMasterCupType::TIME_ATTACK) {
        if (textTimeAttackTime) textTimeAttackTime->text = sys::Format("{0:F2}", flowTime);
    } else if (masterCupType == QX_Enum::eMasterCupType::URC) {
        if (flowTime >= limitTime) {
            // The fish dies once, when the time runs out; the shown time stays at zero.
            if (!isTimeOver && inGame && inGame->fish && !inGame->fish->IsDie()) {
                inGame->fish->SetFishDie();
                // The bar is redrawn here so that it shows the death at once.
                if (inGame->fishInfo) inGame->fishInfo->SetHp();
            }
            // Set even when there was no living fish to kill, so the time-out is handled once per
            // fight.
            isTimeOver = true;
            flowTime = limitTime;
        }
        // Whole seconds left, rounded down: a limit of 180 at 54.5 s leaves 125.5, shown as
        // "2:05".
        const int remain = static_cast<int>(std::trunc(limitTime - flowTime));
        if (textUrcTime) textUrcTime->text = sys::Format("{0}:{1:D2}", remain / 60, remain % 60);
    }
}

void RC_InGame_MasterCupInfo::SetUrcDamage(float damage) {
    if (inGame && inGame->fishInfo) inGame->fishInfo->SetUrcDamage(damage);
}

void RC_InGame_MasterCupInfo::SetMaxUrcDamage(float maxDamage) {
    if (inGame && inGame->fishInfo) inGame->fishInfo->SetMaxUrcDamage(maxDamage);
}

void RC_InGame_MasterCupInfo::OnApplicationPause(bool paused) {
    if (paused) {
        suspendTime = QX_Time::GetNowDateTime();
        return;
    }
    if (!InMasterCup() || !inGame) return;
    if (masterCupType != QX_Enum::eMasterCupType::URC && masterCupType != QX_Enum::eMasterCupType::TIME_ATTACK) return;
    const double away = (QX_Time::GetNowDateTime() - suspendTime).TotalSeconds();
    // A clock set back while away gives a negative span, which is ignored so that the fight never
    // gains time.
    if (away > 0.0) inGame->fightingTime += static_cast<float>(away);
    // Applied at once, so a limit that passed in the background takes effect on return: 100 s
    // fought plus 30 s away ends a 120 s contest.
    SetTime(inGame->fightingTime);
}

} // namespace Rivercast
