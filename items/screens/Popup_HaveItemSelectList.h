#pragma once
// Picks one owned copy of an item: an equipment piece from the inventory
// (rod to line) or a partner item from the partner bag (every other kind).
// Reinforcement opens it for the copy spent as the cost (the item being
// reinforced is left out, by its user item id), trade for the copy handed
// in. An equipped row carries the equipped mark and no choice button until
// it is unequipped from its detail popup, which rebuilds the list.
#include <functional>
#include <memory>
#include <vector>

#include "common/Popup_CommonItemInfo.h"
#include "engine/Component.h"
#include "framework/screens/PopupViewController.h"

class ItemInfo;
struct PartnerItemPair;

enum class PopupHaveItemSelectListUiType : int { itemTrade = 0, itemReinforce = 1 };

class Popup_HaveItemSelectList;

class HaveItemSelectListUnit : public engine::Component {
public:
    std::shared_ptr<ItemInfo> itemInfo;
    engine::Ref<Popup_HaveItemSelectList> list;
    int count = 0;
    void Init(Popup_HaveItemSelectList& owner, std::shared_ptr<ItemInfo> item, int position);
    void OnBtnChoice();
    void OnBtnDetailInfo();
};

class HavePartnerItemSelectListUnit : public engine::Component {
public:
    std::shared_ptr<PartnerItemPair> itemInfo;
    engine::Ref<Popup_HaveItemSelectList> list;
    int count = 0;
    void Init(Popup_HaveItemSelectList& owner, std::shared_ptr<PartnerItemPair> pair, int position);
    void OnBtnChoice();
    void OnBtnDetailInfo();
};

class Popup_HaveItemSelectList : public Rivercast::PopupViewController, public IHaveItemSelectList {
public:
    using DidOk = std::function<void(std::shared_ptr<ItemInfo>, std::shared_ptr<PartnerItemPair>)>;

    std::vector<std::shared_ptr<ItemInfo>> itemInfoList;
    std::vector<std::shared_ptr<PartnerItemPair>> partnerItemInfoList;
    std::shared_ptr<ItemInfo> reinforceItemInfo;
    DidOk didOk;
    int itemType = 0;
    int itemIndex = 0;
    bool isPartnerItem = false;

    static void RegisterTemplate();
    // Rod, reel, lure and line are inventory items; every other kind is
    // looked for in the partner bag.
    static bool IsPartnerItem(int itemType) { return itemType < 1 || itemType > 4; }

    void Awake() override;
    void Open(PopupHaveItemSelectListUiType uiType, int itemType, int itemIndex, std::shared_ptr<ItemInfo> reinforceItem,
              DidOk didOk);
    void SetRefresh() override { SetData(); }
    void ChoiceFromSlot(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> pair);
    void OnBtnClose();

private:
    void SetData();
    bool _wired = false;
};
