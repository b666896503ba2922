#pragma once
// The grade shop's cells besides the item cell (ItemShopListUnit, whose
// grade entry set-up is here too): PartnerShopListUnit for partner items
// and CoinShopListUnit for amounts of a currency. Each set-up finds the
// entry's GradeShop row, shows the row's price and ends with the grade
// overlay; what it does not name keeps what the cell had. An entry without
// its GradeShop row, or whose item has no row, is logged and leaves the cell
// empty (no name, its info button off), never a crash.
#include <memory>

#include "data/tables/tb_PartnerItem.h"
#include "engine/Ref.h"
#include "shop/GradeShopViewModel.h"
#include "shop/screens/ItemShopListUnit.h"

namespace engine {
class Button;
class RawImage;
class Text;
} // namespace engine

class AtlasImage;
class ShopViewModel;
struct tb_GradeShop;

namespace grade_cells {
// The GradeShop row of an entry; null, with an error in the log, without one.
std::shared_ptr<tb_GradeShop> RowOf(const Rivercast::Service::Param::UserGradeItem& entry);
// The description the item detail popup gets (ItemCount left 0).
GradeShopViewModel::GradeShopDesc DescOf(const tb_GradeShop& row, const Rivercast::Service::Param::UserGradeItem& entry);
} // namespace grade_cells

class PartnerShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::RawImage> iconBg, iconFrame;
    engine::Ref<engine::Text> textName, textAddExp;
    engine::Ref<engine::Button> _infoButton;

    std::shared_ptr<tb_PartnerItemEx> _partnerItemRecord;
    std::shared_ptr<Rivercast::Service::Param::UserGradeItem> _userGradeItem;
    std::shared_ptr<GradeShopViewModel::GradeShopDesc> _gradeShopDesc;
    // A cell of a shop product: its row (no grade entry then).
    std::shared_ptr<tb_ProductList> _shopRecord;

    PartnerShopListUnit() = default;
    PartnerShopListUnit(const PartnerShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    void Setup(std::shared_ptr<Rivercast::Service::Param::UserGradeItem> entry);
    // Fills the cell for a shop product of a partner item: rarity, picture,
    // the experience it gives, the price and the tier lock (the name is the
    // template's). A missing partner item row is logged: price and lock only.
    void Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_PartnerItemEx> partnerItem);
    void OnBtnSelect() { OnBtnSelectFromPartnerItemUnit(); }
    // The item detail popup on the entry with the GradeShop buttons, or on
    // the product with its Shop buttons.
    void OnBtnSelectFromPartnerItemUnit();

private:
    void Wire();
    bool _wired = false;
};

class CoinShopListUnit : public BaseShopListUnit {
public:
    engine::Ref<AtlasImage> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Button> _infoButton;

    std::shared_ptr<Rivercast::Service::Param::UserGradeItem> _userGradeItem;
    std::shared_ptr<ShopViewModel> _shopViewModel;

    CoinShopListUnit() = default;
    CoinShopListUnit(const CoinShopListUnit& other) : BaseShopListUnit(other) {}

    void Awake() override;
    void Setup(std::shared_ptr<Rivercast::Service::Param::UserGradeItem> entry);
    // The currency's detail popup with the GradeShop buttons; nothing
    // without an entry.
    void OnBtnSelect();
    // The shop's refresh message and the thanks for the purchase.
    void SuccessPurchase();

private:
    void Wire();
    bool _wired = false;
};
