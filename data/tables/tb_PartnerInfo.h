#pragma once
// Partner profile facts unlocked by partner level ("PartnerInfo.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_PartnerInfo(C) \
    C(int, Index) C(int, PartnerMatch) C(int, InfoType) C(int, PartnerLvCond)

struct tb_PartnerInfo;

class tb_PartnerInfoManager : public TableRows<tb_PartnerInfo> {
public:
    // The one row of that partner and kind; none or several throw std::out_of_range.
    std::shared_ptr<tb_PartnerInfo> GetPartnerInfoTypeData(int partnerIndex, int infoType) const;
};

struct tb_PartnerInfo : TableRow<tb_PartnerInfo, tb_PartnerInfoManager> {
    RC_TABLE_COLUMNS(tb_PartnerInfo, RC_COLUMNS_tb_PartnerInfo)
};
