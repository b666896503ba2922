#pragma once
// The page of the older shop list that a shop row is listed on.
#include <cstdint>

#include "engine/EnumText.h"

enum class ShopType : std::int32_t {
    None = 0,
    Package = 1,
    Currency = 2,
    Supply = 3,
    PartnerItem = 4,
    Item = 5,
};
RC_ENUM_TEXT(ShopType, {ShopType::None, "None"}, {ShopType::Package, "Package"},
             {ShopType::Currency, "Currency"}, {ShopType::Supply, "Supply"},
             {ShopType::PartnerItem, "PartnerItem"}, {ShopType::Item, "Item"});
