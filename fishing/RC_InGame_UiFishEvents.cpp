// The page's share of the fish events and status effects: binding their
// records, and running them in the controller's step of the frame, after the
// fight's actors, the tug and the runaway fade.
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_DataManager.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

void RC_InGame_Ui::BindFishEffects() {
    auto& data = Skerry::QX_DataManager::Instance();
    if (data.fishEventData) data.fishEventData->Init(*this);
    if (data.fishStatusData) data.fishStatusData->Init(*this);
}

void RC_InGame_Ui::UpdateFishEffects() {
    if (nowStatus != eInGameStatus::Fighting || nowFightingEvent != eFightingEvent::None) return;
    if (TutorialManager::HasInstance() && TutorialManager::Instance()->isTutorial) return;
    auto& data = Skerry::QX_DataManager::Instance();
    if (data.fishEventData) data.fishEventData->UpdateFishEvent();
    if (data.fishStatusData) data.fishStatusData->UpdateFishStatus();
}

} // namespace Rivercast
