#pragma once
// More bag slots: the slots and price of the next purchase, taken from the
// bag slot lists by the number of purchases made (the last price repeats;
// a purchase beyond the slot list takes its last entry too). OK only when
// the player holds the cost; offline the purchase applies at once.
#include <functional>

#include "framework/screens/PopupViewController.h"

class Popup_InventorySlotBuy : public Rivercast::PopupViewController {
public:
    std::function<void()> m_didOk;
    int costItemIndex = 0;
    int cost = 0;

    static void RegisterTemplate();
    // The list entry for purchase n: n, or the last one beyond the end
    // (-1 for an empty list).
    static int EntryFor(int n, int listSize);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBtnOk();
    void OnBtnCancel();
    void SuccessSlotBuy();

private:
    bool _wired = false;
};
