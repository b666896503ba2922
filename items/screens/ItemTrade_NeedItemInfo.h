#pragma once
// The trade popup's need panel: one cell per need of the selected trade row,
// whether each is met, the owned piece a chosen need gives up (picked in the
// owned-item select list), and the trade count. Materials (9) and partner
// gifts (38) are counted needs, paid t times over for a count of t; every
// other kind is a chosen need, one specific piece, which allows one trade
// at a time. The panel keeps one chosen pair, the last choice made in any
// cell; a slot whose need that pair does not answer gives no uid and loses
// nothing in the trade.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class ItemInfo;
class Popup_ItemTrade;
struct PartnerItemPair;
struct tb_ItemEx;
struct tb_ItemTradeEx;
struct tb_PartnerItemEx;

enum class eItemTradeCountAddType : int { Min = 0, Sub = 1, Add = 2, Max = 3 };

class ItemTrade_NeedItemInfo;

class ItemTradeNeedItemListUnit : public engine::Component {
public:
    engine::Ref<ItemTrade_NeedItemInfo> needItemInfoUi;
    int needItemType = 0;
    int needItemIndex = 0;
    int needItemCount = 0;
    int count = 0; // the need slot
    std::shared_ptr<tb_ItemEx> tbItem;
    std::shared_ptr<tb_PartnerItemEx> tbPartnerItem;
    int itemRarity = 0;
    std::shared_ptr<ItemInfo> choiceItemInfo;
    std::shared_ptr<PartnerItemPair> choicePartnerItemInfo;
    bool isEnableTrade = false;

    // Materials and partner gifts are held in numbers.
    static bool IsCountedNeed(int kind) { return kind == 9 || kind == 38; }
    // What is held of a need, for the display and the trade test.
    static int HeldCount(int kind, int index);

    void Init(ItemTrade_NeedItemInfo& panel, int kind, int index, int needCount, int position);
    void SetCountInfo(int tradeCount);
    void SetNeedChoiceItemInfo();
    // Can `n` trades be paid (a chosen need never pays a second).
    bool CheckEnbaleTradeItemCount(int n) const;
    bool IsCounted() const { return IsCountedNeed(needItemType); }
    void OnBtnChoiceItem();
    void OnBtnItemInfo();
    void CallBackSelectChoiceItem(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem);

private:
    bool _wired = false;
};

class ItemTrade_NeedItemInfo : public engine::Component {
public:
    engine::Ref<Popup_ItemTrade> popupItemTradeUi;
    std::shared_ptr<tb_ItemTradeEx> tbItemTrade;
    std::vector<engine::Ref<ItemTradeNeedItemListUnit>> itemTradeListUnitList;
    int tradeCount = 1;
    std::shared_ptr<ItemInfo> choiceItemInfo;
    std::shared_ptr<PartnerItemPair> choicePartnerItemInfo;

    void Awake() override;
    void Init(Popup_ItemTrade& popup, std::shared_ptr<tb_ItemTradeEx> row);
    bool IsEnableTrade() const;
    int GetTradeItemCount() const { return tradeCount; }
    const std::shared_ptr<ItemInfo>& GetChoiceItemInfo() const { return choiceItemInfo; }
    const std::shared_ptr<PartnerItemPair>& GetChoicePartnerItemInfo() const { return choicePartnerItemInfo; }
    void SetChoiceItemInfo(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem);
    bool CheckEnableAddCountButton(int n) const;
    void OnBtnAddCount(eItemTradeCountAddType type);
    // Told by a cell after a choice.
    void ChoiceChanged();

private:
    void SetData();
    void CheckAddCountButtonStatus();
    bool _wired = false;
};
