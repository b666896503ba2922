#pragma once
// One entry of the grade shop.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct UserGradeItem {
    RC_WIRE_FIELDS(UserGradeItem,
                   (int, gs_purchase_key), // purchase key of the entry (sent back to buy it)
                   (int, grade_shop_idx), // grade shop table index
                   (int, allow_min_grade), // not read
                   (bool, is_soldout));
};

} // namespace Rivercast::Service::Param
