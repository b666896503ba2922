#pragma once
// The messages an open shop page hears on the screens' bus (GameMessenger).
// They live with the shop model, below every screen that sends them: the
// purchase popups and the status bar tell the page without knowing it.

// A purchase went through: an open shop page rebuilds its rows and products,
// keeping its selection, so the cells show the new buy counts.
struct RefreshShopMessage {};

// Select a category and a tab on the open shop page, both by their table
// `Index` (the status bar's currency buttons: the currency category and the
// tab of that currency).
struct ShopSwitchTabMessage {
    int shopType = 0;
    int tabType = 0;
};

// On the reactive broker (engine::MessageBroker::Default()): the item detail
// popup's grade-shop buy button asks the open grade shop popup to buy an
// entry (GradeShopViewController::PurchaseItemMessage). A popup that is not
// shown hears nothing.
struct GradeShopPurchaseItemMessage {
    int ItemKey = 0;   // the entry's purchase key
    int ItemIndex = 0; // its grade shop index
    int ItemType = 0;  // the kind of its GradeShop row
};
