// The reel input and the fighting events of the fishing page.
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"

namespace Rivercast {

void RC_InGame_Ui::SetReelPress(bool isPress) { isReelPress = isPress; }

void RC_InGame_Ui::SetFightingEvent(eFightingEvent event) {
    nowFightingEvent = event;
    if (rod) rod->SetFightingEvent(event);
    if (npc) npc->SetFightingEvent(event);
}

} // namespace Rivercast
