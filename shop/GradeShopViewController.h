#pragma once
// The grade shop popup. What others use of it so far: the broker message
// with which the item detail popup's buy button asks it to buy an entry.
class GradeShopViewController {
public:
    struct PurchaseItemMessage {
        int ItemKey = 0; // the entry's purchase key
        int ItemIndex = 0;
        int ItemType = 0;
    };
};
