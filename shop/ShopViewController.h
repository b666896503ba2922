#pragma once
// The shop page. What others use of it so far: the message every purchase
// popup sends after a success, on which an open shop page rebuilds itself.
class ShopViewController {
public:
    struct RefreshShopMessage {};
};
