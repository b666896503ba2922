#pragma once
// The price widget of the shop cells, the item detail popup's shop buttons
// and the supply box contents: a cost with its currency, red when the
// player cannot pay, and whether the product is affordable (IsBuyable).
// Every operation shows the first price line.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class AtlasImage;
struct tb_ProductList;

class ShopProductPrice : public engine::Component {
public:
    // The cash cost index: paid in the store, always affordable here.
    static constexpr int kCashCostIndex = 6501;

    struct PriceGroup {
        engine::Ref<AtlasImage> Icon;
        engine::Ref<engine::Text> Amount;
        engine::Ref<engine::Text> prevSaleAmount; // may be absent
        engine::Ref<engine::GameObject> Object;
    };
    std::vector<PriceGroup> _priceList;
    bool IsBuyable = false;

    // A widget named `name` with one price line: "Icon_0", "Amount_0",
    // "PrevSaleAmount_0" under "Price_0".
    static engine::ViewNode Node(std::string name);

    void Awake() override;
    // Shows the row's price when it has one cost; any other row changes
    // nothing (IsBuyable keeps its value).
    void SetPrice(const tb_ProductList& product);
    void SetPrice(int costIndex, int amount, int saleAmount, int productIndex);
    // Whether SetPrice(product) shows the row's price: false for a row with
    // more costs than the widget shows, which SetPrice leaves alone. A cell
    // or a popup reused for such a row hides the widget (and does not offer
    // the buy), so that nothing of the previous product's price stays.
    bool ShowsPriceOf(const tb_ProductList& product);

private:
    bool ShowLine(int costIndex, int amount, int saleAmount);
    bool _wired = false;
};
