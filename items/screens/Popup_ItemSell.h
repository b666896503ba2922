#pragma once
// Sells an owned item back for coins ("/item/sell"): the price the client
// expects, a count from 1 to the held number for stack items, and the sale
// itself only with the server (offline OK does nothing). Worn equipment
// sells for its repair cost less, never below nothing.
#include <memory>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

class ItemInfo;
struct tb_ItemEx;

class Popup_ItemSell : public Rivercast::PopupViewController {
public:
    std::shared_ptr<ItemInfo> itemInfo;
    int sellItemCount = 1;
    int price = 0;

    static void RegisterTemplate();
    // The price of `count` (stack items only; the others sell one): capsules
    // by their uses left (durability / Durability x SalesCost in single
    // precision, truncated; 0 for a row of Durability 0), stacks count x
    // SalesCost, equipment SalesCost less the repair of its missing points.
    static int SellPrice(const tb_ItemEx* row, const ItemInfo& item, bool stack, int count);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override { OnBtnCancel(); }
    void ButtonMinusStack();
    void ButtonPlusStack();
    void ButtonMaxStack();
    void OnBtnOk();
    void OnBtnCancel();

private:
    void SetCount(int count);
    // The sale's answer: the sent item and count leave the bag, also when the
    // popup has closed meanwhile.
    static void SuccessSellItem(engine::Ref<Popup_ItemSell> self, const std::shared_ptr<ItemInfo>& item, int count);
    static bool IsStackItem(const ItemInfo& item);
    bool IsStack() const;
    std::shared_ptr<tb_ItemEx> _row;
    bool _wired = false;
};
