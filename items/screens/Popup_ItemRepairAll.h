#pragma once
// Repairs the four equipped pieces (rod, reel, lure, line) from the fishing
// page, for coins or after a watched rewarded video, by "/item/repairequipall":
// a piece at full durability, and a kind the list does not hold, are sent as
// -1. The price comes from the opener; the repair button needs the coins
// (they may equal the price). It closes on success (then "did_ok", which
// restores the durability) or Cancel only: a failed request, a missing or
// cut-short video leave it open.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/screens/PopupViewController.h"

class ItemInfo;

class Popup_ItemRepairAll : public Rivercast::PopupViewController {
public:
    std::vector<std::shared_ptr<ItemInfo>> equipItemList;
    int price = 0;
    std::function<void()> m_didOk;

    static void RegisterTemplate();
    // user_item_idx_1 .. _4: per kind 1 to 4 the listed piece's user item id,
    // -1 for a piece at full durability or a kind not listed.
    static std::array<int, 4> RepairUids(const std::vector<std::shared_ptr<ItemInfo>>& list);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override { OnBtnCancel(); }
    void OnBtnOk();
    void OnBtnCancel();
    void OnADBtn();
    void ResultReward();
    void ResultShowFail();

private:
    void Request(int isAd);
    void SuccessRepairAll();
    // A repair is out: a second tap before its answer would pay again.
    bool _requestOut = false;
    bool _wired = false;
};
