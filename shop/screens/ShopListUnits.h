#pragma once
// The shop's other cells, beside ItemShopListUnit and the partner item and
// currency cells (GradeShopListUnits.h):
//
// - PackageShopListUnit: a supply-box product shown as a package (its own
//   picture, the box's rarity and count, its price); selecting it opens the
//   box's contents with the product on offer.
// - ShopGoldUnit: an inert cell.
//
// As every cell of a list that recycles its cells, a set-up changes only
// what it names. A row with more costs than the price widget shows hides the
// widget (see ShopProductPrice::ShowsPriceOf).
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ViewNode.h"
#include "shop/screens/ItemShopListUnit.h"

class ShopProductPrice;
class RC_TopInfo;

class PackageShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::RawImage> iconBg;
    engine::Ref<engine::Text> textName, textAbility, textDurability;
    engine::Ref<ShopProductPrice> _shopProductPrice;
    std::vector<engine::Ref<engine::GameObject>> iconAbilityArrow; // 0 weaker, 1 stronger
    engine::Ref<engine::Button> _infoButton;

    std::shared_ptr<tb_ProductList> _shopRecord;
    std::shared_ptr<tb_ItemEx> _itemRecord;

    static engine::ViewNode Node(std::string name);

    PackageShopListUnit() = default;
    PackageShopListUnit(const PackageShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    void Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> item);
    // The ability line of a package's item: its main ability's own name, the
    // arrows without a background, "%" for a rate; shown for what can be
    // repaired and for capsules.
    void SetAbility(const tb_ItemEx& item);
    // The box's contents, with the product on offer.
    void OnBtnSelect();

private:
    void Wire();
    bool _wired = false;
};

// An inert cell: it takes the list's cell-index notice and its buy button
// does nothing.
class ShopGoldUnit : public engine::Component, public engine::IScrollCell {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::Text> textName, textCount, textPrice;
    engine::Ref<RC_TopInfo> topInfo;
    int count = 0;

    ShopGoldUnit() = default;
    ShopGoldUnit(const ShopGoldUnit& other) : engine::Component(other) {}

    void ScrollCellIndex(int /*index*/) override {}
    void BtnBuy() {}
};
