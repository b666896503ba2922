/*
 * Looks up a profile fact by partner and kind together; the text naming both keys is built on
 * every call, even when the row is found.
 */
#include "data/tables/tb_PartnerInfo.h"
#include <string>

std::shared_ptr<tb_PartnerInfo> tb_PartnerInfoManager::GetPartnerInfoTypeData(int partnerIndex, int infoType) const {
    return SingleWhere([&](const tb_PartnerInfo& r) { return r.PartnerMatch == partnerIndex && r.InfoType == infoType; },
                       "PartnerInfo partner " + std::to_string(partnerIndex) + " kind " + std::to_string(infoType));
}
