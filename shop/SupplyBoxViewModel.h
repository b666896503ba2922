#pragma once
// The view model of the player's supply boxes and their rewards: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It keeps the owned boxes (one entry per box item index), builds the
// contents preview of a box item from the SupplyBox and ItemDrop tables,
// sends the list and open requests, applies what an opening grants, and
// keeps the rewards of the last opening. Nothing is stored on the device.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/QX_Enum.h"
#include "protocol/services/ShopServices.h"

#include <memory>
#include <utility>
#include <vector>

// One line of a box's contents.
struct SupplyBoxPreviewItemDesc {
    int ItemIndex = 0;
    int RewardType = 0;     // the ItemDrop drop group
    float dropRate = 0.0f;  // on the scale where DEFALUT_CALCULRATE_RATE is certainty
    int rateGroupType = 0;
    int ItemType = 0;
    int MinAmount = 0;
    int MaxAmount = 0;
    Skerry::QX_Enum::eSupplyBoxRateType RateType = Skerry::QX_Enum::eSupplyBoxRateType::None;
};

// One owned box entry.
struct SupplyBoxDesc {
    int Idx = 0; // the server's id of the owned-box record, sent back to open it
    int Rarity = 0;
    int ShopItemIndex = 0; // the box's item index
    int Count = 0;
    std::vector<SupplyBoxPreviewItemDesc> PreviewItemDesc;
    bool IsNew = false;
};

// One reward of an opening.
struct SupplyBoxRewardedItemDesc {
    int ItemIndex = 0;
    int ItemType = 0;
    int Count = 0;
    bool IsConfirmation = false; // shown face up
};

// From the contents popup to its rows: rates (true) or amounts (false).
class RateToggleMessage {
public:
    bool isActive = false;
};

class SupplyBoxViewModel : public std::enable_shared_from_this<SupplyBoxViewModel> {
public:
    using ReadHandle = std::shared_ptr<Rivercast::Service::WaitForResponse<
        Rivercast::Service::ReadBoxService, Rivercast::Service::ReadBoxService::ResponseContext>>;
    using OpenHandle = std::shared_ptr<Rivercast::Service::WaitForResponse<
        Rivercast::Service::BuyboxRealeaseService, Rivercast::Service::BuyboxRealeaseService::ResponseContext>>;

    SupplyBoxViewModel() = default;

    ReadHandle RequestSupplyBoxInfo();
    // Counts and ids follow the list; item indexes listed before keep their
    // marks, new ones are marked new; an absent list changes nothing.
    void UpdateHaveSupplybox(const Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::SupplyBox>>& supply_box);
    // A known item index adds its count (the entry keeps its id and is
    // marked new); another becomes a new entry with its preview.
    void AddSupplyBox(const Rivercast::Service::Param::SupplyBox& supplyBox, bool isNew);
    // Drawn lines first, then the guaranteed ones, sorted stably by kind
    // (item kinds, partner item kinds, others, currencies) and item index.
    // A box item without exactly one SupplyBox row has an empty preview.
    const std::vector<SupplyBoxPreviewItemDesc>& CreateSupplyPreviewItems(int itemIndex);
    // (guaranteed, drawn) entries of the box's RateType list; (0, 0) without its row.
    std::pair<int, int> GetCountByGroup(int itemIndex) const;
    OpenHandle RequestSupplyBoxOpen(int idx);

    void UpdateRewardedItemInfo(const Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::Item>>& items);
    void UpdateRewardedPartnerItemInfo(
        const Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::PartnerInven>>& items);
    void UpdateRewardedCurrencyInfo(const Rivercast::Service::Ptr<Rivercast::Service::Param::Currency>& currencies,
                                    const Rivercast::Service::Ptr<Rivercast::Service::Param::Player>& player);
    void UpdateRewardedSupplyItems(
        const Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::RewardBoxItem>>& reward_view_items);

    bool IsAllSupplyBoxItemConfirmation() const;
    bool IshaveNextSupplyItem() const;
    void CheckSupplyBoxNotification();

    SupplyBoxDesc& GetSupplyBoxInfo(int index) { return _haveSupplyBoxDesc.at(static_cast<std::size_t>(index)); }
    int GetSupplyBoxCount() const { return static_cast<int>(_haveSupplyBoxDesc.size()); }
    std::vector<SupplyBoxDesc>& GetHaveSupplyBoxAll() { return _haveSupplyBoxDesc; }
    SupplyBoxRewardedItemDesc& GetRewardedSupplyBoxItemInfo(int index) {
        return _rewardedItemDesc.at(static_cast<std::size_t>(index));
    }
    std::vector<SupplyBoxRewardedItemDesc>& GetRewardedSupplyBoxItemList() { return _rewardedItemDesc; }

    int CurrentSelectIndex() const { return _currentSelectIndex; }
    void SetCurrentSelectIndex(int index) { _currentSelectIndex = index; }
    int CurrentSupplyBoxIdx = 0;
    engine::ReactiveProperty<bool> IsNewSupplyBox{false};
    const std::vector<SupplyBoxPreviewItemDesc>& PreviewSupplyDesc() const { return _previewItemDesc; }
    void SetPreviewSupplyDesc(std::vector<SupplyBoxPreviewItemDesc> preview) { _previewItemDesc = std::move(preview); }

private:
    std::vector<SupplyBoxDesc> _haveSupplyBoxDesc;
    std::vector<SupplyBoxRewardedItemDesc> _rewardedItemDesc;
    int _currentSelectIndex = 0;
    std::vector<SupplyBoxPreviewItemDesc> _previewItemDesc;
};
