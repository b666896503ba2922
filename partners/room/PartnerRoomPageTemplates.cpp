/*
 * Registers the templates of the room page and four of its popups in one call, each class
 * supplying its own.
 */
#include "partners/room/PartnerRoomPageTemplates.h"

#include "partners/room/PartnerRewardViewContoller.h"
#include "partners/room/PartnerViewController.h"
#include "partners/room/Partner_PopupChange.h"
#include "partners/room/Partner_PopupStatus.h"
#include "partners/room/Popup_InputPartnerName.h"

namespace Rivercast::PartnerRoomPageTemplates {

void Register() {
    // Brings the templates of the 3D figure along with the page's own.
    PartnerViewController::RegisterTemplate();
    Partner_PopupChange::RegisterTemplate();
    Partner_PopupStatus::RegisterTemplate();
    Popup_InputPartnerName::RegisterTemplate();
    PartnerRewardViewContoller::RegisterTemplate();
}

} // namespace Rivercast::PartnerRoomPageTemplates
