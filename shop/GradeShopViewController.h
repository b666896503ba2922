#pragma once
// The grade shop popup itself is a screen (shop/screens/GradeShopViewController.h).
// Its purchase message lives with the shop model, below every sender (the
// item detail popup's buy button): GradeShopPurchaseItemMessage, named
// GradeShopViewController::PurchaseItemMessage by the popup.
#include "shop/ShopMessages.h"
