/*
 * Gathers the template registrations of the result page and its popups in one static call that
 * keeps no state. Each class builds its own template, so a further screen needs its include here
 * and its own line in Register.
 */
#include "fishing/results/FishingResultScreens.h"

#include "fishing/results/Popup_LandingFishHandleResult.h"
#include "fishing/results/Popup_LandingReward.h"
#include "fishing/results/Popup_LevelUp.h"
#include "fishing/results/Popup_PartnerLevelUp.h"
#include "fishing/results/InGame_PopupFailUpgrade.h"
#include "fishing/results/Popup_DeviceBiteCheat.h"
#include "fishing/results/Popup_StageClear.h"
#include "fishing/results/RC_InGame_FishingResult.h"

namespace Rivercast {

void FishingResultScreens::Register() {
    Popup_LevelUp::RegisterTemplate();
    RC_InGame_FishingResult::RegisterTemplates();
    Popup_LandingFishHandleResult::RegisterTemplate();
    Popup_LandingReward::RegisterTemplates();
    Popup_PartnerLevelUp::RegisterTemplate();
    Popup_PartnerLevelUpNoti::RegisterTemplate();
    Popup_StageClear::RegisterTemplate();
    InGame_PopupFailUpgrade::RegisterTemplate();
    Popup_DeviceBiteCheat::RegisterTemplate();
}

} // namespace Rivercast
