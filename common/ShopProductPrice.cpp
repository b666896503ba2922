/*
 * Displays a product's price on a single line and records in IsBuyable whether the player can pay
 * it. Both SetPrice overloads make sure the line is bound through Awake, then leave the work to
 * ShowLine. That method compares the balance, sets the icon and colour, and writes the normal or
 * reduced amount.
 */
#include "common/ShopProductPrice.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_ProductList.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Shown.h"
#include "player/PlayerViewModel.h"

// Awake finds these nodes by name, so the names have to change in both places together.
engine::ViewNode ShopProductPrice::Node(std::string name) {
    return engine::ViewNode(std::move(name))
        .Add<ShopProductPrice>()
        .Children({engine::ViewNode("Price_0").Children({
            engine::ViewNode("Icon_0").Add<AtlasImage>(),
            engine::TextNode("PrevSaleAmount_0").Inactive(),
            engine::TextNode("Amount_0"),
        })});
}

void ShopProductPrice::Awake() {
    // Until a line is found: a layout built onto a woken widget brings its
    // lines after the wake.
    if (_wired || !_priceList.empty()) return;
    engine::GameObject& go = gameObject();
    PriceGroup line;
    line.Object = engine::FindChild(go, "Price_0");
    line.Icon = engine::FindWidget<AtlasImage>(go, "Icon_0");
    line.Amount = engine::FindWidget<engine::Text>(go, "Amount_0");
    line.prevSaleAmount = engine::FindWidget<engine::Text>(go, "PrevSaleAmount_0");
    // The Amount label alone decides whether the line counts as found. Returning before _wired is
    // set lets the next call search again.
    if (!line.Amount) return;
    _wired = true;
    _priceList.push_back(line);
}

// Binds first because the result depends on the number of lines. With one line, a CostTypeCount of
// 3 passes for CostType 2, since min(1, 3) is 1, but fails for other cost types. With no line,
// min(0, 3) is 0 and fails too.
bool ShopProductPrice::ShowsPriceOf(const tb_ProductList& product) {
    Awake();
    const int lines = static_cast<int>(_priceList.size());
    return product.CostTypeCount == 1 || (product.CostType == 2 && std::min(lines, product.CostTypeCount) == 1);
}

void ShopProductPrice::SetPrice(const tb_ProductList& product) {
    // An unsupported product leaves both the labels and IsBuyable as they were.
    if (!ShowsPriceOf(product)) return;
    IsBuyable = ShowLine(product.CostIndex, product.CostCount, product.SaleType != 0 ? product.SaleCostCount : 0);
}

void ShopProductPrice::SetPrice(int costIndex, int amount, int saleAmount, int /*productIndex*/) {
    Awake();
    IsBuyable = ShowLine(costIndex, amount, saleAmount);
}

// A saleAmount of 0 means no sale. With amount 100, saleAmount 60 and 80 held, 60 is needed, so
// the price is affordable: 100 goes to the previous label and 60 to the main one, in white.
bool ShopProductPrice::ShowLine(int costIndex, int amount, int saleAmount) {
    static const engine::Color kRed(1, 0, 0, 1);
    bool affordable = true;
    PriceGroup* line = _priceList.empty() ? nullptr : &_priceList.front();
    // A cash price is not compared with any balance and so always counts as affordable.
    if (costIndex == kCashCostIndex) {
        if (line && line->Amount) line->Amount->color = engine::Color::white();
        if (line) Skerry::SetShown(line->Icon, false);
    } else {
        const auto player = Rivercast::GameIoc::PlayerViewModel();
        const int held = player ? player->GetConsumeItemCount(costIndex) : 0;
        const int needed = saleAmount != 0 ? saleAmount : amount;
        affordable = held >= needed;
        if (line && line->Amount) line->Amount->color = affordable ? engine::Color::white() : kRed;
        if (line && line->Icon) {
            // An earlier cash price may have hidden the icon on this same widget.
            Skerry::SetShown(line->Icon, true);
            line->Icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
            line->Icon->SetSpriteName(ResourceHelper::ItemSpriteName(costIndex));
        }
    }
    // Affordability is worked out before this point, so the caller gets a valid answer even
    // without a line.
    if (!line) return affordable;
    Skerry::SetShown(line->Amount, true);
    if (saleAmount != 0) {
        if (auto* before = line->prevSaleAmount.get()) {
            Skerry::SetShown(line->prevSaleAmount, true);
            before->text = std::to_string(amount);
        }
        if (auto* shown = line->Amount.get()) shown->text = std::to_string(saleAmount);
    } else {
        if (auto* shown = line->Amount.get()) shown->text = std::to_string(amount);
        // Removes the old price that an earlier sale may have left visible.
        Skerry::SetShown(line->prevSaleAmount, false);
    }
    return affordable;
}
