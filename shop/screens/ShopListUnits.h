#pragma once
// The shop's other cells, beside ItemShopListUnit:
//
// - PartnerShopListUnit: a partner item on offer (its rarity, picture,
//   the experience it gives, its price); selecting it opens the item detail
//   popup with its Shop buttons, where the buy is.
// - CoinShopListUnit: an amount of a currency; its set-up and selection are
//   those of a grade shop entry. What it does for itself: the notice after
//   a purchase (the page rebuilt, the thanks).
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
#include "protocol/records/UserGradeItem.h"
#include "shop/screens/ItemShopListUnit.h"

class ShopProductPrice;
class ShopViewModel;
class RC_TopInfo;

class PartnerShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::RawImage> iconBg, iconFrame;
    engine::Ref<engine::Text> textName, textAddExp;
    engine::Ref<ShopProductPrice> _shopProductPrice;
    engine::Ref<engine::Button> _infoButton;

    std::shared_ptr<tb_ProductList> _shopRecord;
    std::shared_ptr<tb_PartnerItemEx> _partnerItemRecord;

    // The cell's layout, named `name`.
    static engine::ViewNode Node(std::string name);

    PartnerShopListUnit() = default;
    PartnerShopListUnit(const PartnerShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    // Rarity, picture, experience and price of the partner item on offer, and
    // the tier lock; the name is the template's.
    void Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_PartnerItemEx> partnerItem);
    void OnBtnSelect();
    void OnBtnSelectFromPartnerItemUnit();

private:
    void Wire();
    bool _wired = false;
};

class CoinShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<ShopProductPrice> _shopProductPrice;
    engine::Ref<engine::Button> _infoButton;
    // The grade shop entry the cell shows, and the shop model taken with it;
    // the grade shop's set-up binds them.
    std::shared_ptr<Rivercast::Service::Param::UserGradeItem> _userGradeItem;
    std::shared_ptr<ShopViewModel> _shopViewModel;

    static engine::ViewNode Node(std::string name);

    CoinShopListUnit() = default;
    CoinShopListUnit(const CoinShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    // Without a grade shop entry bound, nothing; an entry's detail is the
    // grade shop's.
    void OnBtnSelect();
    // After a purchase: the shop page rebuilds, and the thanks.
    void SuccessPurchase();

private:
    void Wire();
    bool _wired = false;
};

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
