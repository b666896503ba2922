#pragma once
// The item trade: the rows of the ItemTrade table by tab (rod, reel, lure,
// line, partner item, material), filtered by the target's rarity and, when
// asked, by the needs held; the selected row's target, needs (the need
// panel) and price; the trade by "/item/exchange", after which the given
// items leave, the received one arrives (new mark), the list is built again
// and the result popup shows what came. Every opening starts on the rod tab
// with all rarities; the held-needs filter is kept for the process. A cell
// above the player's tier carries the tier lock and cannot be selected; a
// tier bought anywhere builds the list again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "framework/screens/PopupViewController.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"

class ItemTrade_NeedItemInfo;
class ListUnitTierLocked;
class Popup_ItemTrade;
struct tb_ItemEx;
struct tb_ItemTradeEx;
struct tb_PartnerItemEx;

enum class eItemTradeTabType : int { Rod = 0, Reel = 1, Lure = 2, Line = 3, PartnerItem = 4, MaterialItem = 5, Max = 6 };
enum class eItemTradeSuccessType : int { None = 0, BigFail = 1, Fail = 2, Success = 3, BigSuccess = 4 };

class ItemTradeListUnit : public engine::Component {
public:
    engine::Ref<Popup_ItemTrade> popupItemTradeUi;
    std::shared_ptr<tb_ItemTradeEx> tbItemTrade;
    std::shared_ptr<tb_ItemEx> tbItemEx;
    std::shared_ptr<tb_PartnerItemEx> tbPartnerItemEx;
    engine::Ref<ListUnitTierLocked> _tierLocked;
    int count = 0;

    void Awake() override;
    void OnDestroy() override;
    void Init(Popup_ItemTrade& popup, std::shared_ptr<tb_ItemTradeEx> row, int position);
    void SetSelected(bool selected);
    void OnBtnSelect();
    bool IsSelectable() const;

private:
    engine::Disposable tierUps_, selectable_, executed_;
};

class ItemTrade_TargetItemInfo : public engine::Component {
public:
    std::shared_ptr<tb_ItemTradeEx> tbItemTrade;
    std::shared_ptr<tb_ItemEx> tbItem;
    std::shared_ptr<tb_PartnerItemEx> tbPartnerItem;

    void Awake() override;
    void Init(std::shared_ptr<tb_ItemTradeEx> row);
    void SetHaveCount();
    void OnBtnItemDetailInfo();

private:
    bool _wired = false;
};

class Popup_ItemTrade : public Rivercast::PopupViewController {
public:
    using ItemRecord = Rivercast::Service::Param::Item;
    using PartnerRecord = Rivercast::Service::Param::PartnerInven;

    std::function<void()> m_didOk;
    eItemTradeTabType nowItemTradeTabType = eItemTradeTabType::Rod;
    std::vector<std::shared_ptr<tb_ItemTradeEx>> tbItemTradeList;
    std::vector<engine::Ref<ItemTradeListUnit>> itemTradeListUnitList;
    int nowSelectTargetItemListArrIndex = 0;
    engine::Ref<ItemTrade_TargetItemInfo> targetItemInfo;
    engine::Ref<ItemTrade_NeedItemInfo> needItemInfo;
    std::shared_ptr<ItemRecord> exchangedItem;
    std::shared_ptr<PartnerRecord> exchangedPartnerItem;
    eItemTradeSuccessType itemTradeSuccessType = eItemTradeSuccessType::None;

    static void RegisterTemplate();
    // Rods to lines and materials are items; every other kind a partner item.
    static bool IsPartnerItem(int itemType) { return !((itemType >= 1 && itemType <= 4) || itemType == 9); }
    // Are the needs of one trade held (the price plays no part)? A row
    // without a need of positive index is not.
    static bool CheckEnableTradeItem(const tb_ItemTradeEx& row);
    // A first need that gives up a specific piece asks first.
    static bool NeedsConfirmation(const tb_ItemTradeEx& row);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;

    void OnBtnItemTradeTabType(int tabType);
    void OnBtnCheckEnableTradeList();
    void OnBtnSort();
    void OnBtnSortType(int sortRarity);
    void OnBtnCloseSortList();
    void OnBtnTrade();
    void OnBtnClose();
    void RefreshList();
    void SetTargetItemFromSlot(int position);
    void CheckTradeCondition();
    void SetAddTradeCountInfo();
    std::shared_ptr<tb_ItemTradeEx> SelectedRow() const;
    void GoItemTrade();

private:
    void SetTab();
    void SetData();
    void SetCheckImage();
    void SetSortName();
    void SetTargetItemInfo();
    void SetCostInfo();
    void SuccessItemTrade();
    bool _wired = false;
};

class Popup_ItemTradeResult : public Rivercast::PopupViewController {
public:
    int itemIndex = 0;
    int itemReinforce = 0;
    int itemRarity = 0;
    std::string itemName;
    std::function<void()> m_didOk;

    static void RegisterTemplate();
    void Awake() override;
    // Shows the record that came (the partner item's, else the item's);
    // false, with nothing shown, when neither came.
    bool Open(eItemTradeTabType tab, eItemTradeSuccessType type, const std::shared_ptr<Popup_ItemTrade::ItemRecord>& item,
              const std::shared_ptr<Popup_ItemTrade::PartnerRecord>& partnerItem);
    void Hide() override;
    void OnBtnOk();
    void OnBtnClose() { OnBtnOk(); }

private:
    bool _wired = false;
};
