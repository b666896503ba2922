/*
 * Presents one item and the actions that fit the place it was opened from. An opening stores table
 * rows, an owned item, borrowed page pointers and a callback in the popup; from there data flows
 * down through the Open calls of the panels and of one button set, which keep the parts they need
 * in their own fields. Control comes back up through the didOk callback. RefreshData and the
 * button handlers take no arguments and work from those fields, so an Open with the right data has
 * to come first.
 */
#pragma once
// The item detail popup: the one popup that shows any item, a table row (a
// reward, a shop product, a needed material) or an owned item, in five
// information panels (item, abilities, set bonus, partner item, partner
// item abilities) and a button area holding five button sets, one per use:
// Normal (a view, with a material's shortcut), Shop (buy), Inventory (equip,
// unequip, repair, sell, reinforce, shortcut), InGame (the fishing page's
// equipment) and TradeEquipped (an equipped item met in the owned-item
// select list). Every opening rewrites what it shows and rebuilds the rows,
// so nothing of one opening shows in the next.
//
// An index that neither the Item nor the PartnerItem table holds is logged
// and closes the popup: it cannot show anything sound.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Item.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "shop/GradeShopViewModel.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class AtlasImage;
// A forward declaration is enough here because the header only holds this type through shared_ptr,
// which accepts an incomplete type. A source file that reads the item's members needs the full
// definition.
class ItemInfo;
class IItemInfoInGameUi;
class ShopProductPrice;
struct tb_PartnerItemEx;
struct tb_ProductList;

// The values line up with the positions in CommonItemInfo_Buttons: Inventory is 2 and its set sits
// at position 2, ItemTradeEquippedItem is 5 and its set sits at position 5. GradeShop, 4, is the
// gap with no set of its own; the GradeShopDesc form of Open is overridden by the Shop set alone.
// Renumbering a value or closing the gap would break this match.
enum class eCommonItemInfo_ButtonType {
    Normal = 0,
    Shop = 1,
    Inventory = 2,
    InGame = 3,
    GradeShop = 4,
    ItemTradeEquippedItem = 5,
};

// What the trade-equipped button set asks of the owned-item select list:
// rebuild its rows once the item is unequipped.
class IHaveItemSelectList {
public:
    // Virtual so that an implementing list can be deleted through this interface. The popup and
    // its button set hold plain pointers to it and take no ownership.
    virtual ~IHaveItemSelectList() = default;
    virtual void SetRefresh() = 0;
};

using ItemInfoRef = std::shared_ptr<ItemInfo>;
using GradeShopDesc = GradeShopViewModel::GradeShopDesc;

// ---------------------------------------------------------------- panels

class CommonItemInfo_Info : public engine::Component {
public:
    // Default-constructed, this is empty, and invoking an empty std::function throws
    // std::bad_function_call. Whatever the caller's lambda captures by reference or raw pointer
    // must stay alive as long as this copy can still be invoked.
    std::function<void()> m_didOk;
    std::shared_ptr<tb_ItemEx> tbItem;
    // Shares the owned item with whoever else holds it, so a change made on the item object is
    // visible here without a new Open. Replacing the item with another object is not: this pointer
    // would still lead to the old one.
    ItemInfoRef itemInfo;
    int reinforce = 0;
    int durability = 0;
    // OpenGainItem is the one public opening of the popup that takes a count, which reaches this
    // panel as the gained argument of Open.
    int gainItemCount = 0;

    void SetActive(bool active);
    void Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned, int gained, std::function<void()> didOk);
    void RefreshData();
    void OnBtnClose();
};

class CommonItemInfo_Ability : public engine::Component {
public:
    std::vector<int> listAbilityType;
    std::shared_ptr<tb_ItemEx> tbItem;
    ItemInfoRef itemInfo;

    void SetActive(bool active);
    void Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned);
    void RefreshData();
    // Main, sub, then every other kind ascending (capsules: main, then the rest).
    static std::vector<int> AbilityOrder(int itemType);
};

class CommonItemInfo_Set : public engine::Component {
public:
    std::shared_ptr<tb_ItemEx> tbItem;
    ItemInfoRef itemInfo;

    void SetActive(bool active);
    void Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned);
    void RefreshData();
};

class CommonItemInfo_PartnerItemInfo : public engine::Component {
public:
    std::function<void()> m_didOk;
    std::shared_ptr<tb_PartnerItemEx> tbItem;

    void SetActive(bool active);
    void Open(std::shared_ptr<tb_PartnerItemEx> row, std::function<void()> didOk);
    void RefreshData();
};

class CommonItemInfo_PartnerItemAbility : public engine::Component {
public:
    std::shared_ptr<tb_PartnerItemEx> tbItem;

    void SetActive(bool active);
    // The one panel with no RefreshData: a different partner row is handed to it by calling Open
    // again.
    void Open(std::shared_ptr<tb_PartnerItemEx> row);
};

// ---------------------------------------------------------------- button sets

class CommonItemInfo_Buttons_Base : public engine::Component {
public:
    void SetActive(bool active);
    // Each Open form has an empty body here, so a set overrides just the forms it serves. Calling
    // another form compiles and silently does nothing: the Inventory set given only a row and a
    // callback lands in this body, and its tbItem and itemInfo keep their earlier values. The
    // casts to void only quiet unused-parameter warnings.
    virtual void Open(std::shared_ptr<tb_ItemEx> tbItem, std::function<void()> didOk) { (void)tbItem, (void)didOk; }
    // Regular and partner items are sold through the same product type, so the argument types
    // cannot tell them apart and the flag has to.
    virtual void Open(std::shared_ptr<tb_ProductList> tbShop, bool isPartnerItem, std::function<void()> didOk) {
        (void)tbShop, (void)isPartnerItem, (void)didOk;
    }
    // The description arrives by reference and is guaranteed only for the duration of the call; a
    // set that needs it at a later button press must keep a copy.
    virtual void Open(const GradeShopDesc& gradeShopDesc, std::function<void()> didOk) { (void)gradeShopDesc, (void)didOk; }
    virtual void Open(std::shared_ptr<tb_ItemEx> tbItem, ItemInfoRef itemInfo, std::function<void()> didOk) {
        (void)tbItem, (void)itemInfo, (void)didOk;
    }
    virtual void Open(IItemInfoInGameUi* inGameUi, ItemInfoRef itemInfo, std::function<void()> didOk) {
        (void)inGameUi, (void)itemInfo, (void)didOk;
    }
    // Differs from the fishing page form only in the type of the first pointer, so a literal
    // nullptr there would be ambiguous and needs a typed pointer.
    virtual void Open(IHaveItemSelectList* list, ItemInfoRef itemInfo, std::function<void()> didOk) {
        (void)list, (void)itemInfo, (void)didOk;
    }

protected:
    engine::Button* ButtonOf(const char* name);
};

// Declaring one Open in a derived class hides every inherited overload of that name. The using
// declaration, repeated in each set, brings the other forms back for calls made through the
// derived type.
class CommonItemInfo_Buttons_Normal : public CommonItemInfo_Buttons_Base {
public:
    using CommonItemInfo_Buttons_Base::Open;
    std::shared_ptr<tb_ItemEx> tbItem;
    std::function<void()> m_didOk;

    void Awake() override;
    void Open(std::shared_ptr<tb_ItemEx> tbItem, std::function<void()> didOk) override;
    void OnBtnShortCut();
    void OnBtnOk();

private:
    bool _wired = false;
};

class CommonItemInfo_Buttons_Shop : public CommonItemInfo_Buttons_Base {
public:
    using CommonItemInfo_Buttons_Base::Open;
    engine::Ref<ShopProductPrice> _productPrice;
    std::function<void()> m_didOk;
    bool isPartnerItem = false;
    std::shared_ptr<tb_ProductList> _shopRecord;
    // A pointer, unlike the popup's by-value gradeShopDesc, so it can be null when there is no
    // grade shop offer. OnBtnBuy takes no arguments and has to tell the two kinds of sale apart
    // from the fields.
    std::shared_ptr<GradeShopDesc> _gradeShopDesc;

    void Awake() override;
    void Open(std::shared_ptr<tb_ProductList> tbShop, bool isPartnerItem, std::function<void()> didOk) override;
    void Open(const GradeShopDesc& gradeShopDesc, std::function<void()> didOk) override;
    void OnBtnBuy();
    void OnBtnCancel();
    void CallBackSuccessResult();

private:
    void GoPurchaseCurrencyShop();
    bool _wired = false;
};

class CommonItemInfo_Buttons_Inventory : public CommonItemInfo_Buttons_Base {
public:
    using CommonItemInfo_Buttons_Base::Open;
    // Direct links to the three item panels, whose argument-free RefreshData lets this set redraw
    // them without reopening the popup. The two partner panels have no link here.
    engine::Ref<CommonItemInfo_Info> commonItemInfo_Info;
    engine::Ref<CommonItemInfo_Ability> commonItemInfo_Ability;
    engine::Ref<CommonItemInfo_Set> commonItemInfo_Set;
    std::shared_ptr<tb_ItemEx> tbItem;
    ItemInfoRef itemInfo;
    std::function<void()> m_didOk;

    void Awake() override;
    void Open(std::shared_ptr<tb_ItemEx> tbItem, ItemInfoRef itemInfo, std::function<void()> didOk) override;
    // The button rules.
    void RefreshData();
    void OnBtnOk();
    void OnBtnReinforce();
    void OnBtnRepair();
    void OnBtnSell();
    void OnBtnEquip();
    void OnBtnUnEquip();
    void OnBtnShortCut();

private:
    // Neither success handler receives the item, so both depend on the fields still describing the
    // item that the request was made for.
    void SuccessEquip();
    void SuccessUnEquip();
    void RedrawAfterEquipChange();
    bool _wired = false;
};

class CommonItemInfo_Buttons_InGame : public CommonItemInfo_Buttons_Base {
public:
    using CommonItemInfo_Buttons_Base::Open;
    // Only the info panel is linked, so this set has no field through which to redraw abilities or
    // the set bonus.
    engine::Ref<CommonItemInfo_Info> commonItemInfo_Info;
    ItemInfoRef itemInfo;
    IItemInfoInGameUi* inGameUi = nullptr; // valid while the fishing page lives below the popup
    std::function<void()> m_didOk;

    void Awake() override;
    void Open(IItemInfoInGameUi* inGameUi, ItemInfoRef itemInfo, std::function<void()> didOk) override;
    void OnBtnRepair();
    void OnBtnChange();
    void OnBtnUnEquip();

private:
    bool _wired = false;
};

class CommonItemInfo_Buttons_TradeEquipped : public CommonItemInfo_Buttons_Base {
public:
    using CommonItemInfo_Buttons_Base::Open;
    ItemInfoRef itemInfo;
    // Borrowed: a raw pointer neither keeps the list alive nor turns null when the list is
    // destroyed, so the list must outlive every use made of it here.
    IHaveItemSelectList* popupHaveItemSelectList = nullptr;
    std::function<void()> m_didOk;

    void Awake() override;
    void Open(IHaveItemSelectList* list, ItemInfoRef itemInfo, std::function<void()> didOk) override;
    void OnBtnOk();
    void OnBtnUnEquip();

private:
    bool _wired = false;
};

class CommonItemInfo_Buttons : public engine::Component {
public:
    // By position: Normal, Shop, Inventory, InGame, (none), TradeEquipped.
    std::vector<engine::Ref<CommonItemInfo_Buttons_Base>> commonItemInfo_Buttons_Base;

    void Awake() override;
    // The only entry that takes the button type; the others are tied to one source by their name
    // and parameters.
    void Open(eCommonItemInfo_ButtonType type, std::shared_ptr<tb_ItemEx> tbItem, std::function<void()> didOk);
    void OpenFromShop(std::shared_ptr<tb_ProductList> tbShop, bool isPartnerItem, std::function<void()> didOk);
    void OpenFromInventory(std::shared_ptr<tb_ItemEx> tbItem, ItemInfoRef itemInfo, std::function<void()> didOk);
    void OpenFromInGame(IItemInfoInGameUi* inGameUi, ItemInfoRef itemInfo, std::function<void()> didOk);
    void OpenFromGradeShop(const GradeShopDesc& gradeShopDesc, std::function<void()> didOk);
    void OpenFromItemTrade(IHaveItemSelectList* list, ItemInfoRef itemInfo, std::function<void()> didOk);

private:
    // Takes a plain int, so a scoped enum value must be cast explicitly. Returning the base type
    // lets the caller pick the Open form by its arguments while virtual dispatch picks the set.
    CommonItemInfo_Buttons_Base* ShowOnly(int position);
    bool _wired = false;
};

// ---------------------------------------------------------------- the popup

class Popup_CommonItemInfo : public Rivercast::PopupViewController {
public:
    using eButtonType = eCommonItemInfo_ButtonType;

    engine::Ref<CommonItemInfo_Info> commonItemInfo_Info;
    engine::Ref<CommonItemInfo_Ability> commonItemInfo_Ability;
    engine::Ref<CommonItemInfo_Set> commonItemInfo_Set;
    engine::Ref<CommonItemInfo_PartnerItemInfo> commonItemInfo_PartnerItemInfo;
    engine::Ref<CommonItemInfo_PartnerItemAbility> commonItemInfo_PartnerItemAbility;
    engine::Ref<CommonItemInfo_Buttons> commonItemInfo_Buttons;

    std::function<void()> m_didOk;
    bool isPartnerItem = false;
    int gainItemCount = 0;
    std::shared_ptr<tb_ItemEx> tbItem;
    // Regular and partner items have unrelated row types, hence two fields, with isPartnerItem
    // recording which kind is on show.
    std::shared_ptr<tb_PartnerItemEx> tbPartnerItem;
    ItemInfoRef itemInfo;
    std::shared_ptr<tb_ProductList> tbShop;
    // Held by value, which requires the complete type; as it is nested in GradeShopViewModel, it
    // cannot be forward-declared and that header has to be included.
    GradeShopDesc gradeShopDesc;
    IItemInfoInGameUi* inGameUi = nullptr;
    IHaveItemSelectList* popupHaveItemSelectList = nullptr;
    eButtonType buttonType = eButtonType::Normal;

    static void RegisterTemplate();

    void Awake() override;

    // The openings; each rewrites the rows and the callback, then shows.
    void OpenGainItem(int itemIndex, int gainItemCount, eButtonType type, std::function<void()> didOk);
    void Open(int itemIndex, eButtonType type, std::function<void()> didOk);
    // Needs its own name because its parameters are identical to those of the index form of Open;
    // an index alone does not say which table is meant.
    void OpenPartner(int itemIndex, eButtonType type, std::function<void()> didOk);
    // This form, the owned-item form and the partner-row form differ only in the pointee of the
    // first shared_ptr, so a literal nullptr as first argument is ambiguous.
    void Open(std::shared_ptr<tb_ItemEx> row, eButtonType type, std::function<void()> didOk);
    void Open(ItemInfoRef owned, eButtonType type, std::function<void()> didOk);
    void Open(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> row, eButtonType type,
              std::function<void()> didOk);
    void Open(IItemInfoInGameUi* inGame, ItemInfoRef owned, eButtonType type, std::function<void()> didOk);
    void Open(const GradeShopDesc& desc, std::shared_ptr<tb_ItemEx> row, eButtonType type, std::function<void()> didOk);
    void Open(IHaveItemSelectList* list, ItemInfoRef owned, eButtonType type, std::function<void()> didOk);
    void Open(std::shared_ptr<tb_PartnerItemEx> row, eButtonType type, std::function<void()> didOk);
    void Open(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_PartnerItemEx> row, eButtonType type,
              std::function<void()> didOk);
    void Open(const GradeShopDesc& desc, std::shared_ptr<tb_PartnerItemEx> row, eButtonType type,
              std::function<void()> didOk);
    // The product record comes without an item row, unlike the product forms of Open.
    void OpenCurrencyItem(std::shared_ptr<tb_ProductList> shopRecord, eButtonType type, std::function<void()> didOk);
    // Has the same parameter list as one of the Open overloads, so only the name separates a
    // currency item from an ordinary one.
    void OpenCurrencyItem(const GradeShopDesc& desc, std::shared_ptr<tb_ItemEx> row, eButtonType type,
                          std::function<void()> didOk);

    // Runs the caller's action, then closes.
    void OnBtnOk();
    // Closing takes the same path as confirming, so the caller's action runs either way and cannot
    // tell which button was pressed.
    void OnBtnClose() { OnBtnOk(); }

private:
    void Begin(eButtonType type, std::function<void()> didOk);
    void OpenIndex(int itemIndex, int gained, eButtonType type, std::function<void()> didOk);
    // Receives nothing but the form, so the rows, the source pointers and the button type must
    // already be in the fields when it is called.
    void OpenCommon(bool partnerForm);
    bool _wired = false;
};
