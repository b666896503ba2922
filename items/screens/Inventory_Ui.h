#pragma once
// The inventory page (the player's bag): the eight equipment slots (rod,
// reel, lure, line, four capsules) with durability and reinforcement, the
// rod-and-reel display, six tabs of owned items as a list of cells, the bag
// count, and buttons for trade, shop, more bag slots and close. A slot or a
// cell opens the item detail popup with the inventory button set.
//
// The page hears its four messages (InventoryUiMessages) only while shown.
// A cell shows its new mark on its first drawing only; the tab's mark stays
// until a marked cell is tapped or the list is refreshed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "items/InventoryUiMessages.h"
#include "items/ItemInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class AtlasImage;
class InventoryViewModel;
namespace Rivercast {
class RC_RodContainer;
}
struct tb_ItemEx;

class InventoryListUnit : public engine::Component {
public:
    // By eInventorySlotType: item, stack item, empty, add slot.
    std::vector<engine::Ref<engine::GameObject>> slotTypeObj;
    int count = 0;
    bool isNew = false;
    std::shared_ptr<ItemInfo> itemInfo;
    std::shared_ptr<tb_ItemEx> tbItem;

    void Awake() override;
    // Draws the cell for list position `count`.
    void ScrollCellIndex(int count);
    void OnBtnSelect();
    void SetNewMark();
    void SetNewMarkStackItem();

private:
    bool _wired = false;
};

class Inventory_Ui : public Skerry::IBaseUi {
public:
    using RefreshAllMessage = InventoryUiMessages::RefreshAllMessage;
    using SetTabNewMarkMessage = InventoryUiMessages::SetTabNewMarkMessage;
    using SelectItemMessage = InventoryUiMessages::SelectItemMessage;
    using SelectItemFromUnitMessage = InventoryUiMessages::SelectItemFromUnitMessage;

    // Entries 0 (durability above 3), 1 (1 to 3, and below 0), 2 (exactly 0).
    std::vector<engine::Color> durabilityColor{engine::Color(1, 1, 1, 1), engine::Color(1, 0.75f, 0, 1),
                                               engine::Color(1, 0, 0, 1)};
    std::function<void()> m_didOk;
    std::shared_ptr<ItemInfo> selectedItemInfo;
    eInventoryListType nowListType = eInventoryListType::Rod;
    std::shared_ptr<InventoryViewModel> _inventoryViewModel;

    // The page's view template ("Blueprints/0_Pool/Ui/Page/Inventory_Ui").
    static void RegisterTemplate();
    // "#RRGGBB" of the slot's durability colour.
    std::string DurabilityColorHex(int durability) const;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;
    void OnBackground(const std::string& foregroundName) override;

    void OnBtnSetListType(int listType);
    void OnBtnEquipInfoItem(int itemType);
    void SetPopupEquipItemInfo(int itemType) { OnBtnEquipInfoItem(itemType); }
    void OnBtnSelectFromUnit(int listIndex);
    void SetPopupItemInfo(const std::shared_ptr<ItemInfo>& itemInfo);
    void SetPopupSelectedItemInfo() { SetPopupItemInfo(selectedItemInfo); }
    void OnBtnAddSlot();
    void CallBackAddSlot();
    void OnBtnTradeItem();
    void OnBtnShop();
    void OnBtnClose();
    void CheckQuickEquipment();
    void SetUiSound(bool onOff);
    void SetUiBg() {}

    void SetData();
    void RefreshInventoryList();
    void RefreshInventoryAll();
    void SetTabNewMark(int tab);
    void SetTotalItemCount();
    void SetAddSlotButton();
    void SetAllEquipItemInfo();

    // The rod-and-reel display under "rodParent": a RodContainer from the
    // "Object" pool while shown, returned to it when hidden.
    void ShowRodDisplay(bool shown);
    bool IsRodDisplayShown() const { return _rodShown; }
    engine::Ref<Rivercast::RC_RodContainer> rodContainer;

private:
    void DictionaryToList();
    void SetTitle();
    void RegisterMessages();
    engine::Routine RequestShopInfo();
    bool _wired = false;
    bool _rodShown = false;
};
