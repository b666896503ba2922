#pragma once
// The layout of the partner's and the master cup's widgets on the fishing
// page: the partner panel (active skill, buff list), the speech notices'
// parents and the partner close up's controls, the master cup panel and its
// ranking panel; and the two pooled speech notices. The page's template
// adds the nodes; BindPartnerCupHud wires the page's fields to them.
#include "engine/ui/ViewNode.h"

namespace Rivercast {

class RC_InGame_Ui;

// "PartnerInfo", "partnerNoticeParent", "partnerNoticeSmallParent",
// "partnerRadarNoticeParent", "partnerView".
engine::ViewNode PartnerInfoNode();
engine::ViewNode PartnerNoticeParentsNode();
// "MasterCupInfo" and "MasterCupRankingInfo".
engine::ViewNode MasterCupInfoNode();
engine::ViewNode MasterCupRankingInfoNode();
void BindPartnerCupHud(RC_InGame_Ui& page);
// "PartnerNotice" and "PartnerNotice_Small" in the UI pool's popup folder.
void RegisterPartnerNoticeTemplates();

} // namespace Rivercast
