#pragma once
// The view model of the shop locked by the player's grade: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor, after the tables are loaded.
//
// It keeps the server-drawn offers, the grade groups and the redraw state:
// the list runs until the server's time, may be redrawn a limited number of
// times, and each offer can be bought once. The list is fetched before the
// grade shop popup opens (the navigation's data pre-request of
// "Popup_GradeShop"). Requests register only their own success handling, so
// a failing code shows the pipeline's default popup and changes nothing.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/DateTime.h"
#include "protocol/services/ShopServices.h"

#include <memory>
#include <vector>

class GradeShopViewModel : public std::enable_shared_from_this<GradeShopViewModel> {
public:
    // A group of offers and the least grade level that unlocks it.
    struct GradeGroupDesc {
        int Id = 0; // 1 to 4
        int LimitGradeLevel = 0;
    };
    // One offer as the cells hand it to the item detail popup.
    struct GradeShopDesc {
        int CostIndex = 0;
        int CostAmount = 0;
        int ItemKey = 0;   // the offer's gs_purchase_key
        int ItemType = 0;  // of its GradeShop row
        int ItemIndex = 0; // the grade_shop_idx (not an item index)
        int ItemCount = 0;
    };
    template <class S>
    using Handle = std::shared_ptr<Rivercast::Service::WaitForResponse<S, typename S::ResponseContext>>;

    // Groups from the Definedvalue rows 4 to 7 in file order, the redraw
    // price from row 2.
    GradeShopViewModel();

    Handle<Rivercast::Service::ReadGradeItemService> RequestList();
    Handle<Rivercast::Service::GradeShopRefreshService> RequestRefresh();
    Handle<Rivercast::Service::BuyGradeItemService> RequestBuyItem(int itemKey, int itemIndex);
    Handle<Rivercast::Service::BuyGradePartnerItemService> RequestBuyPartnerItem(int itemKey, int itemIndex);
    Handle<Rivercast::Service::BuyGradeCurrencyItemService> RequestBuyCurrencyItem(int itemKey, int itemIndex);

    // Null when no group has that id.
    const GradeGroupDesc* GetGradeGroupDesc(int gradeGroupId) const;
    // The group with the highest limit the grade level reaches; null below every group.
    const GradeGroupDesc* GetGradeGroupByGradeLevel(int gradeLevel) const;
    // The grade level reaches the group's limit (false for an unknown group).
    bool IsUsableGradeGroup(int gradeGroupId, int gradeLevel) const;
    sys::DateTime GetRemainingTime() const { return _lastSyncTime; }

    const std::vector<std::shared_ptr<Rivercast::Service::Param::UserGradeItem>>& GradeItems() const { return _gradeItems; }
    const std::vector<GradeGroupDesc>& GradeGroups() const { return _gradeGroups; }
    engine::ReadOnlyReactiveProperty<int> RefreshRemainingCount() const { return _refreshRemainingCount.AsReadOnly(); }
    int CurrencyIndex() const { return _currencyIndex; }
    int CurrencyAmount() const { return _currencyAmount; }

private:
    void ApplyList(const Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::UserGradeItem>>& list,
                   int resetCount, const Rivercast::Service::Text& time);
    void ApplyBuy(const Rivercast::Service::Ptr<Rivercast::Service::Param::Player>& player, int itemKey);

    std::vector<std::shared_ptr<Rivercast::Service::Param::UserGradeItem>> _gradeItems;
    std::vector<GradeGroupDesc> _gradeGroups;
    sys::DateTime _lastSyncTime;
    engine::ReactiveProperty<int> _refreshRemainingCount;
    int _currencyIndex = 0;
    int _currencyAmount = 0;
};
