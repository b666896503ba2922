#pragma once
// The three cost panels of the reinforcement popup, one per tab: materials
// (pearl, coin and, when the step names one, a material: a counted stack, or
// one owned piece chosen in the owned-item select list), coral, and a
// coupon. Each shows what is short in red and decides whether the popup's
// reinforce button can be pressed; the popup reads their choices when it
// sends the attempt. Every SetData sets a panel anew: a chosen piece or
// coupon does not outlive a tab change or a reopening.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class ItemInfo;
class Popup_ItemReinforce;
struct PartnerItemPair;
struct tb_ItemEx;
struct tb_ItemReinforceEx;

// What the material of a step is: none, one owned piece, a counted stack.
enum class eItemReinforceNeedItemType : int { None = -1, Item = 0, StackItem = 1, Max = 2 };

// "{0}{1}</color>/{2}": held against needed, red when short, gold otherwise.
std::string ReinforceCountText(int held, int need);

class ItemReinforceCostType_Item;

class ItemReinforceNeedItem : public engine::Component {
public:
    engine::Ref<ItemReinforceCostType_Item> itemReinforceCostType_Item;
    std::shared_ptr<tb_ItemReinforceEx> tbItemReinforce;
    eItemReinforceNeedItemType eNeedItemType = eItemReinforceNeedItemType::None;
    bool isReadyItem = false;
    std::shared_ptr<tb_ItemEx> tbItem;
    std::shared_ptr<ItemInfo> selectItemInfo;

    void SetActive(bool active);
    void SetData(std::shared_ptr<tb_ItemReinforceEx> row, eItemReinforceNeedItemType type);
    void SetItemCountInfo(int held, int need);
    void SetNeedItemInfo();
    void SetBtnReinforceStatus();
    int GetSelectItemUid() const;
    void OnBtnSelectItem();
    void CallBackSelectItem(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> partnerItem);
};

class ItemReinforceCostType_Item : public engine::Component {
public:
    engine::Ref<Popup_ItemReinforce> itemReinforceUi;
    std::shared_ptr<tb_ItemReinforceEx> tbItemReinforce;
    eItemReinforceNeedItemType eNeedItemType = eItemReinforceNeedItemType::None;
    bool isEnoughPearl = false;
    bool isEnoughCoin = false;

    void SetActive(bool active);
    void SetData(std::shared_ptr<tb_ItemReinforceEx> row);
    void SetBtnReinforceStatus();
    void OnBtnSelectNeedItem() {}
    // The material panel serving that type (0 Item, 1 StackItem); null for None.
    ItemReinforceNeedItem* NeedItem(eItemReinforceNeedItemType type);
};

class ItemReinforceCostType_Coral : public engine::Component {
public:
    engine::Ref<Popup_ItemReinforce> itemReinforceUi;
    std::shared_ptr<tb_ItemReinforceEx> tbItemReinforce;
    int needCoral = 0;

    void SetActive(bool active);
    void SetData(std::shared_ptr<tb_ItemReinforceEx> row);
};

class ItemReinforceCostType_Coupon;

class ItemReinforceNeedCouponListUnit : public engine::Component {
public:
    engine::Ref<Popup_ItemReinforce> itemReinforceUi;
    engine::Ref<ItemReinforceCostType_Coupon> itemReinforceCostType_CouponUi;
    std::shared_ptr<tb_ItemEx> tbItem;
    int needItemIndex = 0;
    int needItemCount = 1;
    int needItemEffect = 0;
    int arrIndex = 0;
    bool isSelectable = false;
    bool isSelected = false;

    void SetActive(bool active);
    void SetData(int index, int effect, int position);
    void SetCountInfo();
    void SetSelected(bool selected);
    void OnBtnSelect();
};

class ItemReinforceCostType_Coupon : public engine::Component {
public:
    // The coupon cells of the template.
    static constexpr int kCells = 3;

    engine::Ref<Popup_ItemReinforce> itemReinforceUi;
    std::shared_ptr<ItemInfo> itemInfo;
    std::shared_ptr<tb_ItemReinforceEx> tbItemReinforce;
    int selectListIndex = -1;
    int selectCouponIndex = 0;

    void SetActive(bool active);
    void SetData(std::shared_ptr<tb_ItemReinforceEx> row, std::shared_ptr<ItemInfo> item);
    void SelectedFromSlot(int listIndex, int couponIndex);
    void SetBtnReinforceInteractable();
    ItemReinforceNeedCouponListUnit* Cell(int i);
};
