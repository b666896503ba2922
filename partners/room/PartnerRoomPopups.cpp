/*
 * Registers the gift box templates and those of the room's popups in one call, which has to come
 * before the first of these popups is pushed or a box is spawned.
 */
#include "partners/room/PartnerRoomPopups.h"

#include "partners/room/PartnerRoomParts.h"
#include "partners/room/Partner_PopupCloth.h"
#include "partners/room/Partner_PopupFishBowl.h"
#include "partners/room/Partner_PopupGift.h"
#include "partners/room/Partner_PopupInventory.h"

namespace Rivercast {

void PartnerRoomPopups::Register() {
    PartnerHandBox::RegisterTemplates();
    Partner_PopupGift::RegisterTemplate();
    Partner_PopupCloth::RegisterTemplate();
    Partner_PopupFishBowl::RegisterTemplate();
    Partner_FishBowl::RegisterTemplates();
    Partner_PopupInventory::RegisterTemplate();
    PartnerRoomPopupViewController::RegisterTemplate();
    PartnerResultPopupViewController::RegisterTemplate();
}

} // namespace Rivercast
