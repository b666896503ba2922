#pragma once
// The product cells of the shop page. A list that recycles its cells binds a
// cell to one product after another; a set-up changes only what it names, so
// what it leaves alone shows what the cell's previous product left there.
//
// BaseShopListUnit holds the overlays a cell may lay over its content: the
// tier lock (the product's tier is above the player's). ItemShopListUnit is
// the cell of every product of the page: equipment, a supply box, a partner
// item or an amount of a currency. A cell only shows and opens the detail
// popups; the buy is theirs.
//
// Bad content never takes a cell down: a product whose item or partner item
// has no row shows its name and its price only (and says so in the log); a
// bonus that is not below the amount it belongs to is not shown.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "shop/GradeShopViewModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

class AtlasImage;
class ListUnitGrade;
class ListUnitTierLocked;
class ShopProductPrice;
struct tb_GradeShop;

class BaseShopListUnit : public engine::Component {
public:
    engine::Ref<ListUnitTierLocked> _tierLocked;
    engine::Ref<engine::GameObject> _specialMarkImage;

    BaseShopListUnit() = default;
    BaseShopListUnit(const BaseShopListUnit& other) : engine::Component(other) {}

    // Shows the tier lock overlay for that tier; it hides itself at once for
    // a player of that tier or above.
    void SetTierLock(int tier);
    // Whether the tier lock overlay is shown.
    bool TierLockShown() const;

    // The grade overlay of a grade shop entry: sold out whatever the
    // player's grade, else locked below the entry's group limit (with the
    // limit's grade name), else hidden. The tier lock overlay is hidden.
    engine::Ref<ListUnitGrade> _grade;
    void SetGrade(const tb_GradeShop& row, const Rivercast::Service::Param::UserGradeItem& entry);
    void SetSoldout();
    bool GradeShown() const;

protected:
    void WireBase();
    // The cell's price widget (under "_shopProductPrice"); null without one.
    ShopProductPrice* Price();
};

class ItemShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::RawImage> iconBg, iconFrame, gradeImage;
    engine::Ref<AtlasImage> teck;
    engine::Ref<engine::Text> textName, textAbility, textLimitCnt, textTier, textDurability;
    engine::Ref<engine::GameObject> bgLimit, bgAblility, obtCoralObj;
    engine::Ref<ShopProductPrice> _shopProductPrice;
    std::vector<engine::Ref<engine::GameObject>> iconAbilityArrow; // 0 weaker, 1 stronger
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::GameObject> expObj;
    engine::Ref<engine::Text> textAddExp;
    engine::Ref<engine::GameObject> descriptionObj;
    engine::Ref<engine::GameObject> partnerLockedObj;
    engine::Ref<engine::Text> partnerLockedName;
    engine::Ref<engine::GameObject> soldOutObj;
    engine::Ref<engine::GameObject> bonusObj;
    engine::Ref<engine::Text> bonusText;

    std::shared_ptr<tb_ProductList> _productRecord;
    std::shared_ptr<tb_ItemEx> _itemRecord;
    std::shared_ptr<tb_PartnerItemEx> _partnerRecord;
    // A cell of a grade shop entry: the entry and the description the item
    // detail popup gets (no product row then).
    std::shared_ptr<Rivercast::Service::Param::UserGradeItem> _userGradeItem;
    std::shared_ptr<GradeShopViewModel::GradeShopDesc> _gradeShopDesc;

    ItemShopListUnit() = default;
    // A copy finds its own widgets when it wakes.
    ItemShopListUnit(const ItemShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    // Fills the cell for a product with its item row or its partner item row
    // (either may be missing).
    void Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> item,
               std::shared_ptr<tb_PartnerItemEx> partnerItem);
    // Fills the cell for a grade shop entry of an item (its GradeShop row
    // names the item and the price); an entry without its rows is logged
    // and leaves the cell empty.
    void Setup(std::shared_ptr<Rivercast::Service::Param::UserGradeItem> entry);
    void SetAbility(const tb_ItemEx& item);
    void SetInfoButton(bool enabled);
    bool InfoButtonEnabled() const;
    // The info button: the detail of the product, where its buy is.
    void OnBtnSelect();
    void OnBtnInfo();

    // The bonus percentage of an amount of which `bonus` is the bonus, in
    // single precision and truncated toward zero; nothing when the bonus is
    // not a part of the amount.
    static std::optional<int> BonusPercent(int count, int bonus);

private:
    void OpenSupplyBoxInfo(bool withProduct);
    void ShowPrice(const tb_ProductList& product);
    void OpenGradeEntry();
    void Wire();
    void HideAbility();
    bool _wired = false;
};
