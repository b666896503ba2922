#pragma once
// Purchase count of one shop product.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct UserShopProductEx {
    RC_WIRE_FIELDS(UserShopProductEx,
                   (int, index), // product table index
                   (int, buy_count)); // times bought
};

} // namespace Rivercast::Service::Param
