#pragma once
// Confirms the repair of one owned item and shows its price: the coins per
// missing point of the item row times the points missing from the row's full
// durability. The opener's "did_ok" makes the repair (the request, or the
// local repair offline); offline this popup takes the coins first, and only
// when the player holds them: too few show the price in red with OK off.
// Cancel and the back key reopen the detail popup the repair came from (the
// fishing page's or the inventory page's).
#include <functional>
#include <memory>

#include "framework/screens/PopupViewController.h"

class ItemInfo;
struct tb_ItemEx;

class Popup_ItemRepair : public Rivercast::PopupViewController {
public:
    std::shared_ptr<ItemInfo> itemInfo;
    bool isFromInGame = false;
    std::function<void()> m_didOk;
    int price = 0;

    static void RegisterTemplate();
    // The coins the repair costs: never below 0 (an item above its row's
    // durability costs nothing); 0 without a row.
    static int RepairPrice(const tb_ItemEx* row, const ItemInfo& item);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override { OnBtnCancel(); }
    void OnBtnOk();
    void OnBtnCancel();
    // Offline the player pays here, so OK needs the coins.
    bool CanPay() const;

private:
    bool _wired = false;
};
