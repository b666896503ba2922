#pragma once
// The view model of the fish tanks and their kept fish: one instance in the
// game's view-model container between two installs (Rivercast::GameIoc), made
// on its first lookup with the parameterless constructor.
//
// It holds one record per row of the tank table (file order) and one per kept
// fish, and answers the price, growth and room questions of the tank screens,
// the fishing scene, the landing result, partner fishing and the lobby's new
// marks. The server decides where a fish goes, its growth times and every
// price paid; prices here are only shown. Growth is judged on the server-based
// clock (QX_Util::GetNowDateTime(true)), at each question: nothing is cached.
//
// Requests: every change goes through the game server; each request attaches
// the model's own success step first and returns the handle, so a caller
// chains its screen work after the model has been patched. A failed call
// changes nothing (the pipeline shows its popup).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "fishtank/FishTankInfo.h"
#include "fishtank/HaveFishInfo.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/Fish.h"
#include "protocol/services/FishTankServices.h"
#include "protocol/services/FishingServices.h"

// The price of a tank's next slot extension: the item paid and how many.
struct FishTankSlotPrice {
    int itemIndex = 0;
    int cost = 0;
};

class FishTankViewModel : public std::enable_shared_from_this<FishTankViewModel> {
public:
    using Aquarium = Rivercast::Service::Param::Aquarium;
    using Fish = Rivercast::Service::Param::Fish;
    using TankPtr = std::shared_ptr<FishTankInfo>;
    using FishPtr = std::shared_ptr<HaveFishInfo>;

    // Attribution events of tank purchases are tied to these tank indexes.
    static constexpr int kSecondTankIndex = 25002;
    static constexpr int kThirdTankIndex = 2225003;

    // One tank per row of the tank table; the first is open and representative.
    FishTankViewModel();

    // ---- reading ----
    const std::vector<TankPtr>& GetFishTankInfoList() const { return _fishTankList; }
    const std::vector<FishPtr>& GetHaveFishList() const { return _haveFishList; }
    TankPtr GetFishTankInfo(int _fishTankIndex) const;
    FishPtr GetHaveFishInfo(std::int64_t _Uid) const;
    TankPtr GetRepresentFishTankInfo() const;

    // The table's first slot count plus two per extension.
    int GetFishTankSlotCount(const FishTankInfo& tank) const;
    // Only an exact match with the table's last slot count is the maximum.
    bool IsMaxFishTankSlotCount(const FishTankInfo& tank) const;

    // The next extension's price: the row's BuySlotItemIndex and BuySlotCost
    // at slotExtendCount + 1 (entry 0 belongs to a new tank's slots). None
    // for an open tank's last level: at its most slots, at or past the row's
    // last slot count (a table whose steps skip it), or with a list too short.
    std::optional<FishTankSlotPrice> GetNextSlotPrice(const FishTankInfo& tank) const;
    // Whether the add-slot button and cell show: an open tank with a next level.
    bool CanAddFishTankSlot(const FishTankInfo& tank) const { return tank.isOpen && GetNextSlotPrice(tank).has_value(); }

    int GetFishCountForFishTank(int _fishTankIndex) const;
    std::vector<FishPtr> GetFishListForFishTank(int _fishTankIndex) const;
    std::vector<FishPtr> GetMaxGrowthFishListForFishTank(int _fishTankIndex) const;

    bool CheckExistEmptySlotFishTank(const FishTankInfo& tank) const;
    // The representative tank when it has room, else the first other open
    // tank with room, else null.
    TankPtr GetEmptyFishTank() const;
    bool CheckExistEmptyFishTank() const { return GetEmptyFishTank() != nullptr; }

    bool IsMaxGrowthFish(const HaveFishInfo& fish) const;
    bool IsExistMaxGrowthFishForFishTank() const;
    bool IsExistMaxGrowthFishForFishTank(int _fishTankIndex) const;

    // min(elapsed / growth span, 1) in floats; negative before the start. A
    // fish whose start equals its end is 1 from the start on, 0 before it.
    float GetFishGrowthRate(const HaveFishInfo& fish) const;

    // The open tanks' gain buff as a fraction (percent / 100).
    float GetBuffGainCurrencyIncrease() const;
    bool IsBuffSpecialCurrency() const;

    int GetFishMaxGrowthCurrencyType(int _fishIndex) const;
    int GetFishMaxGrowthCurrencyPrice(int _fishIndex, int _maxGrowthCoin) const;

    FishSaleProceeds GetFishSaleProceeds(const HaveFishInfo& fish) const;
    FishSaleProceeds GetFishTankMaxBonus(const HaveFishInfo& fish) const;
    // One entry per currency, in the order each first occurs.
    std::vector<FishSaleProceeds> GetFishSaleProceeds(std::span<const FishPtr> fishes) const;
    std::vector<FishSaleProceeds> GetFishTankMaxBonus(std::span<const FishPtr> fishes) const;

    float IncreaseGrowthSpeed() const { return _increaseGrowthSpeed; }
    float IncreaseGainCurrency() const { return _increaseGainCurrency; }

    // ---- changing ----
    // Per record: the record, the tank opened, its extensions again. Null
    // records are skipped.
    void UpdateFishTanks(const std::vector<std::shared_ptr<Aquarium>>& tanks);
    // A record for an index without a tank row only recomputes the buffs.
    void UpdateFishTank(const Aquarium& _aquarium);
    void SetOpenFishTank(int _fishTankIndex);
    void SetRepresentFishTank(int _fishTankIndex);
    void UpdateBuffEffect();

    void UpdateHaveFishes(const std::vector<std::shared_ptr<Fish>>& fishes);
    void AddHaveFish(const Fish& fish);
    void ClearHaveFishList() { _haveFishList.clear(); }
    void RemoveHaveFish(const FishPtr& fish);
    void RemoveHaveFishs(std::span<const FishPtr> fishes);
    // A move's answer: the fish's tank, growth from the answer's "created" to
    // its "max_time". A fish that is not kept is logged and nothing changes.
    void ChangeFishTank(const Fish& fish);

    void AddFishTankSlot(FishTankInfo& tank) { ++tank.slotExtendCount; }
    void AddFishTankSlot(int _fishTankIndex);
    void SetFishTankUnSelectedSlotAllFish(int _fishTankIndex);

    // ---- requests ----
    Rivercast::Service::BuyAquariumService::Handle RequestBuyAquarium(int aquariumIndex);
    Rivercast::Service::BuyAquariumSlotService::Handle RequestBuyAquariumSlot(int aquariumIndex);
    Rivercast::Service::MoveFishService::Handle RequestMoveFish(int fishIndex, int nowAquariumIndex,
                                                                                  int newAquariumIndex);
    Rivercast::Service::CaughtFishPutService::Handle RequestCaughtFishPut();
    Rivercast::Service::SellFishTankService::Handle RequestSellAquariumFish(std::int64_t fishId);
    // Bulk sales: the answer's tank loses its unlocked fish (fully grown ones
    // only for the max variants) as they are when the answer arrives, not the
    // ids sent. The ad variants go after a watched rewarded video.
    using SellManyHandle = Rivercast::Service::SellFishTanksService::Handle;
    SellManyHandle RequestSellMaxFishTank(const std::vector<int>& sellFish);
    SellManyHandle RequestSellMaxFishTankAD(const std::vector<int>& sellFish);
    SellManyHandle RequestSellAllFishTank(const std::vector<int>& sellFish);
    SellManyHandle RequestSellAllFishTankAD(const std::vector<int>& sellFish);

    // Makes the tank the representative one on the server; the tank list
    // applies it on success (SetRepresentFishTank).
    Rivercast::Service::SwitchingAquariumService::Handle RequestSwitchingAquarium(int aquariumIndex);
    // Toggles a kept fish's lock on the server; the answer's "is_lock" is the
    // new state, which the caller applies.
    Rivercast::Service::LockFishTankService::Handle RequestLockFish(int fishId);

    // A float value truncated toward zero into an int: not-a-number and the
    // infinities give 0, values beyond the int range its nearest end.
    static int TruncateToInt(double value);

private:
    SellManyHandle RequestSellMany(const std::vector<int>& sellFish, bool isAd, bool onlyGrown);
    FishPtr MakeHaveFish(const Fish& fish) const;

    std::vector<TankPtr> _fishTankList;
    std::vector<FishPtr> _haveFishList;
    float _increaseGrowthSpeed = 0;
    float _increaseGainCurrency = 0;
};
