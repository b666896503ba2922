#pragma once
// Reinforcement: one attempt raises an owned rod or reel by one level. The
// popup shows the item, its abilities now and after the step, three tabs of
// payment (materials with pearl and coin, coral, a coupon; the cost panels in
// ItemReinforceCostPanels.h) and the success rate; the server decides the
// outcome. The materials are spent whatever it decides; the result popup
// (Popup_ItemReinforceResult.h) follows, and its closing opens this popup
// again on the tab last used until the item's last level.
//
// Opened by the inventory's item detail buttons with "item_info" (the
// inventory's own record, so a raised level shows everywhere). A record
// whose level is already at or past its reinforce list's end (bad data: the
// detail buttons offer no reinforcement at the last level) is logged and the
// popup closes at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/motion/Animator.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

class ItemInfo;
struct tb_ItemEx;
struct tb_ItemReinforceEx;
class ItemReinforceCostType_Item;
class ItemReinforceCostType_Coral;
class ItemReinforceCostType_Coupon;

// The ways of paying for a step: the tabs of the popup, in order.
enum class eItemReinforceCostType : int { Item = 0, Coral = 1, Coupon = 2, Max = 3 };

using ItemReinforceList = std::vector<std::shared_ptr<tb_ItemReinforceEx>>;

// The item: icon, rarity pictures, tier, name, set mark, its level "+N".
class ItemReinforce_ItemInfo : public engine::Component {
public:
    std::function<void()> m_didOk;
    std::shared_ptr<tb_ItemEx> tbItem;
    std::shared_ptr<ItemInfo> itemInfo;
    int reinforce = 0;

    void Open(std::shared_ptr<tb_ItemEx> row, std::shared_ptr<ItemInfo> item, std::function<void()> didOk);
    void RefreshData();
    void OnBtnClose();
};

// Every ability the item has, now and after one more step, in the order of
// AbilityOrder.
class ItemReinforce_AbilityInfo : public engine::Component {
public:
    std::vector<int> abilityTypeList;
    std::shared_ptr<ItemInfo> itemInfo;
    ItemReinforceList tbItemReinforceList;

    // Rod to line: main, sub, then every other type 1 to 32 ascending;
    // capsules: their own type, then the others; any other kind: 1 to 32.
    static std::vector<int> AbilityOrder(int itemType);

    void Open(std::shared_ptr<ItemInfo> item, ItemReinforceList list, bool isMax);
    void RefreshData();
};

class ItemReinforce_AbilityListUnit : public engine::Component {
public:
    std::vector<int> abilityTypeList;
    int count = 0;
    // Fills the row of position k; false when the item lacks that ability
    // (the row is then not wanted).
    bool Init(const ItemInfo& item, const std::vector<int>& list, int k);
};

class Popup_ItemReinforce : public Rivercast::PopupViewController, public engine::AnimationEventReceiver {
public:
    // The state the popup plays after an answer; its end opens the result.
    static constexpr const char* kReinforceState = "item_reinforce";
    static constexpr const char* kReinforceEvent = "CallBackForAnimationEvent";

    std::shared_ptr<ItemInfo> itemInfo;
    std::shared_ptr<tb_ItemEx> tbItem;
    ItemReinforceList tbItemReinforceList;
    std::shared_ptr<tb_ItemReinforceEx> tbItemReinforce;
    int nowCostType = 0;
    int selectNeedItemUid = 0;
    bool isReinforceAni = false;
    bool isSuccessReinforce = false;

    static void RegisterTemplate();
    // With a non-zero coupon effect 100; else the rate of the first row of
    // the whole table (file order) of that type at level reinforceCount + 1,
    // ReinforceRateTextkey / 1000; 0 when no row is there.
    static float SuccessRate(int reinforceType, int reinforceCount, int couponEffect);

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override;
    void ReceiveAnimationEvent(const engine::AnimationEvent& e) override;

    void OnBtnTab(int tabType);
    void OnBtnOk();
    void OnBtnCancel() { OnBackKey(); }
    void SetTabInfo(int tab);
    void SetCostInfo();
    void SetBtnReinforceInteractable(bool interactable);
    void SetReinforceSuccesRateInfo(int reinforceType, int reinforceCount, int couponEffect);
    void ResultReinforce(bool success);
    void CallBackForAnimationEvent();
    bool IsMaxReinforce() const;

private:
    engine::Ref<engine::Button> btnReinforce;
    engine::Ref<ItemReinforce_ItemInfo> itemReinforce_ItemInfo;
    engine::Ref<ItemReinforce_AbilityInfo> itemReinforce_AbilityInfo;
    engine::Ref<ItemReinforceCostType_Item> itemReinforceCostType_Item;
    engine::Ref<ItemReinforceCostType_Coral> itemReinforceCostType_Coral;
    engine::Ref<ItemReinforceCostType_Coupon> itemReinforceCostType_Coupon;
    bool _wired = false;
    bool _resultOpened = false;
};
