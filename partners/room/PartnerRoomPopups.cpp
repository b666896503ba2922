#include "partners/room/PartnerRoomPopups.h"

#include "partners/room/PartnerRoomParts.h"
#include "partners/room/Partner_PopupGift.h"
#include "partners/room/Partner_PopupInventory.h"

namespace Rivercast {

void PartnerRoomPopups::Register() {
    PartnerHandBox::RegisterTemplates();
    Partner_PopupGift::RegisterTemplate();
    Partner_PopupInventory::RegisterTemplate();
    PartnerRoomPopupViewController::RegisterTemplate();
    PartnerResultPopupViewController::RegisterTemplate();
}

} // namespace Rivercast
