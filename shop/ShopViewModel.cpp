/*
 * Turns the server's shop answer into the lists the shop page shows and the flags behind the
 * package icons. UpdateShopInfo replaces the whole shop state; categories, tabs and products are
 * then each built from that state and the tables. The lists lean on each other by position:
 * GetTabCategoryList reads the category list built last, and ListUpShopProduct reads both, so they
 * must be built in that order, and again after a new answer. The package refreshes only store
 * their lists; the icon methods turn these into flags when called.
 */
#include "shop/ShopViewModel.h"

#include "engine/Log.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"
#include "missions/tutorial/TutorialManager.h"

#include <algorithm>
#include <charconv>

using namespace Rivercast::Service;

// ---- catalogue and shop state

std::shared_ptr<WaitForResponse<ShopInfomaitionService, ShopInfomaitionService::ResponseContext>>
ShopViewModel::RequestShopInfo() {
    // Only an instance owned by a shared_ptr can be kept alive this way: without such an owner,
    // weak_from_this().lock() yields an empty pointer instead of throwing.
    auto service = ShopInfomaitionService::Spawn();
    // The answers keep the view model alive: they are applied even when the
    // container was renewed meanwhile.
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock()](
                                                 const ShopInfomaitionService::ResponseContext& answer) { UpdateShopInfo(answer); });
}

void ShopViewModel::UpdateShopInfo(const ShopInfomaitionService::ResponseContext& answer) {
    // Built aside and moved in as a whole, so a list the answer leaves out ends up empty rather
    // than keeping its former content. Buy counts set through SetBuyValidCount are replaced too.
    ShopInfomationDecs state;
    if (answer.products)
        for (const auto& product : *answer.products)
            if (product) state.shopProductInfo.push_back({product->index, product->buy_count});
    if (answer.shop_idxes) state.shopCategoryIdx = *answer.shop_idxes;
    if (answer.shop_tab_idxes) state.tapCategoryIdx = *answer.shop_tab_idxes;
    state.eventType = answer.events;
    _shoInfoDesc = std::move(state);
}

// Indexes without a table row are dropped and the rest is sorted, so a position here need not
// match the position in the server's list. The returned reference is to the member, which the next
// call rebuilds.
const std::vector<std::shared_ptr<tb_ShopCategory>>& ShopViewModel::GetShopCategoryList() {
    _shopCateList.clear();
    if (_shoInfoDesc)
        for (const int index : _shoInfoDesc->shopCategoryIdx)
            if (auto row = tb_ShopCategory::Manager.GetItemByIndex(index)) _shopCateList.push_back(std::move(row));
    std::stable_sort(_shopCateList.begin(), _shopCateList.end(),
                     [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return _shopCateList;
}

// Takes a position in the list built last and gives the table index. A position outside that list,
// negative ones included, makes at() throw std::out_of_range.
int ShopViewModel::GetShopCategoryIndex(int index) const {
    return _shopCateList.at(static_cast<std::size_t>(index))->Index;
}

const std::vector<std::shared_ptr<tb_TapCategory>>& ShopViewModel::GetTabCategoryList(int shopIndex) {
    // Looked up before the clear, so that a bad position throws while the former tab list is still
    // whole.
    const int category = GetShopCategoryIndex(shopIndex);
    _tapCateList.clear();
    if (_shoInfoDesc)
        for (const int index : _shoInfoDesc->tapCategoryIdx)
            if (auto row = tb_TapCategory::Manager.GetItemByIndex(index); row && row->ShopIndex == category)
                _tapCateList.push_back(std::move(row));
    std::stable_sort(_tapCateList.begin(), _tapCateList.end(),
                     [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
    return _tapCateList;
}

int ShopViewModel::GetTabIndex(int nowtabIndex) const { return _tapCateList.at(static_cast<std::size_t>(nowtabIndex))->Index; }

std::vector<std::string> ShopViewModel::GetEventProduct(int nowtabIndex) const {
    const auto& match = _tapCateList.at(static_cast<std::size_t>(nowtabIndex))->EventMatch;
    return std::vector<std::string>(match.begin(), match.end());
}

std::vector<std::shared_ptr<Param::Event>> ShopViewModel::GetLimitSaleTime() const {
    if (_shoInfoDesc && _shoInfoDesc->eventType) return *_shoInfoDesc->eventType;
    return {};
}

// Returns the number of products listed; positions from 0 up to that number less one are then
// valid for GetItemProductByIndex. Both positions are resolved before the old list is cleared.
int ShopViewModel::ListUpShopProduct(int nowShopIndex, int nowtabIndex) {
    const int category = GetShopCategoryIndex(nowShopIndex);
    const int tab = GetTabIndex(nowtabIndex);
    _itemUIDesc.clear();
    for (const auto& row : tb_ProductList::Objects()) {
        if (row->ShopIndex != category || row->TapIndex != tab) continue;
        const bool onSale = _shoInfoDesc && std::any_of(_shoInfoDesc->shopProductInfo.begin(),
                                                        _shoInfoDesc->shopProductInfo.end(),
                                                        [&](const ShopProductInfo& p) { return p.productIndex == row->Index; });
        if (!onSale) continue; // a product the server does not list is not on sale
        ItemUIDesc desc;
        desc.ProductList = row;
        // The item kinds of eItemType run to 21 (supply boxes); partner items from 31.
        if (row->ItemType < 22) desc.ItemList = tb_Item::Manager.GetItemByIndex(row->ItemIndex);
        else desc.PartnerItemList = tb_PartnerItem::Manager.GetItemByIndex(row->ItemIndex);
        _itemUIDesc.push_back(std::move(desc));
    }
    // Products with the same TapSort keep their table order.
    std::stable_sort(_itemUIDesc.begin(), _itemUIDesc.end(),
                     [](const ItemUIDesc& a, const ItemUIDesc& b) { return a.ProductList->TapSort < b.ProductList->TapSort; });
    return static_cast<int>(_itemUIDesc.size());
}

// The result counts purchases made, not purchases left. A listed product never bought and an
// unlisted one both give 0.
int ShopViewModel::GetBuyValidCount(int productIndex) const {
    if (!_shoInfoDesc) return 0;
    for (const auto& p : _shoInfoDesc->shopProductInfo)
        if (p.productIndex == productIndex) return p.buyCnt;
    return 0;
}

// Sets the count, it does not add to it. A product the state does not hold is ignored, not added.
void ShopViewModel::SetBuyValidCount(int productIndex, int cnt) {
    if (!_shoInfoDesc) return;
    for (auto& p : _shoInfoDesc->shopProductInfo)
        if (p.productIndex == productIndex) {
            p.buyCnt = cnt;
            return;
        }
}

// ---- packages

std::shared_ptr<WaitForResponse<>> ShopViewModel::RefreshDailyPackageInfo(Callback successCallback) {
    auto service = ShopDailySupplyInfoService::Spawn();
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock(), successCallback](const ShopDailySupplyInfoService::ResponseContext& answer) {
            // An absent list empties the stored one. It is stored before the callback runs, so the
            // callback can already read the new packages; IsDailyPackage changes only through
            // IsDailyPackageIconActivate.
            _dailyPackageList = answer.active_ds_prdcts.value_or(DSList{});
            if (successCallback) successCallback();
        });
}

std::shared_ptr<WaitForResponse<>> ShopViewModel::RefreshGrowPackageInfo(Callback successCallback) {
    auto service = ShopGrowInfoService::Spawn();
    return service->Request(true)->OnSuccess([this, keep = weak_from_this().lock(),
                                              successCallback](const ShopGrowInfoService::ResponseContext& answer) {
        _growPackageList = answer.active_items.value_or(LvlUpList{});
        if (successCallback) successCallback();
    });
}

void ShopViewModel::IsDailyPackageIconActivate() {
    IsDailyPackage.SetValue(std::any_of(_dailyPackageList.begin(), _dailyPackageList.end(), [](const auto& p) {
        return p && (p->daily_supply_idx == DAILY_PACKAGE_PRODUCT_1 || p->daily_supply_idx == DAILY_PACKAGE_PRODUCT_2);
    }));
}

void ShopViewModel::IsGrowPackageIconActivate() {
    // On and off first, so that the result always reaches subscribers as a change.
    IsGrowPackage.SetValue(true);
    IsGrowPackage.SetValue(false);
    bool result = true; // no growth package active
    if (!_growPackageList.empty()) {
        const auto& first = _growPackageList.front();
        // Only the first package counts. A null entry or absent flags give an empty text, which
        // fails the number check below and ends as value 0.
        const std::string flags = first && first->supply_flags ? *first->supply_flags : std::string();
        // Takes the part after the last '|': in "0|0|1" that bar is at position 3, so "1" is left
        // and the result is true. Without a bar the whole text is taken.
        const std::string last = flags.substr(flags.rfind('|') == std::string::npos ? 0 : flags.rfind('|') + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
        // The end check matters because from_chars stops at the first character that does not fit:
        // "1x" would otherwise read as 1.
        if (error != std::errc() || end != last.data() + last.size()) {
            // Not a number: the last reward cannot be told waiting.
            engine::Log::Warning("growth package: the reward flags \"" + flags + "\" do not read");
            value = 0;
        }
        result = value != 0;
    }
    // A running tutorial or prologue overrides whatever the package list gave.
    if (TutorialManager::HasInstance()) {
        const TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial->isTutorial || tutorial->isTutorialPrologue) result = false;
    }
    IsGrowPackage.SetValue(result);
}

void ShopViewModel::CheckSpecialPackage() {
    SpecialPackageIndex = 0;
    IsSpecialPackage.SetValue(true);
    // Leaves the flag off for the early return without player data and for levels outside every
    // band.
    IsSpecialPackage.SetValue(false);
    const auto data = Skerry::QX_DataManager::Instance().playerData;
    if (!data) return;
    const int level = data->PlayerLevel().Value();
    struct Band {
        int low, high, product;
    };
    // Both ends are inclusive and the bands join without a gap: level 26 gives index 2 and product
    // 15270, level 27 gives index 3 and product 15271. Levels 8 and 45 match none and leave the
    // index at 0.
    static constexpr Band kBands[] = {{9, 17, 15269}, {18, 26, 15270}, {27, 35, 15271}, {36, 44, 15272}};
    for (int band = 0; band < 4; ++band) {
        if (level < kBands[band].low || level > kBands[band].high) continue;
        // Set before the offer is checked, so a nonzero index tells the level band, not that the
        // offer is on.
        SpecialPackageIndex = band + 1;
        // Without the product in the shop state the offer stays off.
        const bool listed = _shoInfoDesc && std::any_of(_shoInfoDesc->shopProductInfo.begin(),
                                                        _shoInfoDesc->shopProductInfo.end(), [&](const ShopProductInfo& p) {
                                                            return p.productIndex == kBands[band].product;
                                                        });
        // The listing is tested on its own because GetBuyValidCount also answers 0 for an unlisted
        // product.
        IsSpecialPackage.SetValue(listed && GetBuyValidCount(kBands[band].product) == 0);
        return;
    }
}
