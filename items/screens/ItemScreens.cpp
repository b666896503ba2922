/*
 * Registers the view templates of the item screens by calling each popup's own RegisterTemplate in
 * turn. It keeps no state; a screen left out of the list does not get its template registered from
 * here.
 */
#include "items/screens/ItemScreens.h"

#include "items/screens/Inventory_Ui.h"
#include "items/screens/Popup_HaveItemSelectList.h"
#include "items/screens/Popup_InventorySlotBuy.h"
#include "items/screens/Popup_ItemReinforce.h"
#include "items/screens/Popup_ItemReinforceResult.h"
#include "items/screens/Popup_ItemRepair.h"
#include "items/screens/Popup_ItemRepairAll.h"
#include "items/screens/Popup_ItemSell.h"
#include "items/screens/Popup_ItemTrade.h"
#include "items/screens/Popup_QuickEquipment.h"

// A new item screen needs both its include above and a line here.
void ItemScreens::RegisterTemplates() {
    Inventory_Ui::RegisterTemplate();
    Popup_InventorySlotBuy::RegisterTemplate();
    Popup_QuickEquipment::RegisterTemplate();
    Popup_HaveItemSelectList::RegisterTemplate();
    Popup_ItemReinforce::RegisterTemplate();
    Popup_ItemReinforceResult::RegisterTemplate();
    Popup_ItemRepair::RegisterTemplate();
    Popup_ItemRepairAll::RegisterTemplate();
    Popup_ItemSell::RegisterTemplate();
    Popup_ItemTrade::RegisterTemplate();
}
