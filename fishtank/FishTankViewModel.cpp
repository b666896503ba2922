/*
 * Keeps the tank and fish records in memory and answers questions about room, growth and price by
 * combining them with the table rows. The constructor makes the tanks from the table; server
 * records later patch those tanks in place and add, replace or move fish. Fish point to their tank
 * by index only, so counts and lists come from scanning the fish list. Sale prices build on the
 * growth check, the growth rate and the buffs of open tanks, and every float result passes through
 * TruncateToInt. The row helpers can return null, and each reader has its own fallback for that.
 */
#include "fishtank/FishTankViewModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "engine/Log.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Util.h"

namespace {

constexpr int kCoin = static_cast<int>(Skerry::QX_Enum::eConsumeItem::Coin);

std::shared_ptr<tb_FishTank> TankRow(int index) { return tb_FishTank::Manager.GetItemByIndex(index); }
std::shared_ptr<tb_Fish> FishRow(int index) { return tb_Fish::Manager.GetItemByIndex(index); }

// All growth questions go through this one clock, so they can't disagree about which time base
// applies.
sys::DateTime Now() { return QX_Util::GetNowDateTime(true); }

// Groups the amounts by index, in the order each index first occurs.
std::vector<FishSaleProceeds> Grouped(const std::vector<FishSaleProceeds>& each) {
    // The amounts (1, 10), (2, 5), (1, 7) become (1, 17), (2, 5). The sum is made in double and
    // clamped, so two amounts of 2000000000 give 2147483647 and don't wrap round.
    std::vector<FishSaleProceeds> groups;
    for (const auto& p : each) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const FishSaleProceeds& g) { return g.CurrencyIndex == p.CurrencyIndex; });
        if (it == groups.end())
            groups.push_back(p);
        else
            it->CurrencyAmount = FishTankViewModel::TruncateToInt(static_cast<double>(it->CurrencyAmount) +
                                                                  static_cast<double>(p.CurrencyAmount));
    }
    return groups;
}

} // namespace

int FishTankViewModel::TruncateToInt(double value) {
    // The order matters: converting a not-a-number or out-of-range double to int is undefined in
    // C++, so those cases leave before the cast. 2.7 gives 2 and -2.7 gives -2.
    if (!std::isfinite(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value); // toward zero
}

FishTankViewModel::FishTankViewModel() {
    _fishTankList.reserve(5);
    _haveFishList.reserve(20);
    for (const auto& row : tb_FishTank::Objects()) {
        auto tank = std::make_shared<FishTankInfo>();
        tank->index = row->Index;
        tank->setFishIndex.assign(row->SetFishIndex.begin(), row->SetFishIndex.end());
        _fishTankList.push_back(std::move(tank));
    }
    // front() on an empty vector is undefined, so the defaults below need at least one row.
    if (_fishTankList.empty()) {
        engine::Log::Warning("Fish tanks: the tank table holds no row; no fish can be kept");
        return;
    }
    // Gives the player one usable tank before any server record arrives. The stored buff sums
    // aren't computed here; they stay 0 until UpdateBuffEffect runs.
    SetOpenFishTank(_fishTankList.front()->index);
    _fishTankList.front()->isRepresent = true;
}

// ---- reading ----

FishTankViewModel::TankPtr FishTankViewModel::GetFishTankInfo(int _fishTankIndex) const {
    for (const auto& tank : _fishTankList)
        if (tank->index == _fishTankIndex) return tank;
    return nullptr;
}

FishTankViewModel::FishPtr FishTankViewModel::GetHaveFishInfo(std::int64_t _Uid) const {
    for (const auto& fish : _haveFishList)
        if (fish->id == _Uid) return fish;
    return nullptr;
}

FishTankViewModel::TankPtr FishTankViewModel::GetRepresentFishTankInfo() const {
    // Several tanks can carry the flag for a while, as UpdateFishTank writes only the one it is
    // given; table order then decides.
    for (const auto& tank : _fishTankList)
        if (tank->isRepresent) return tank;
    return nullptr;
}

int FishTankViewModel::GetFishTankSlotCount(const FishTankInfo& tank) const {
    const auto row = TankRow(tank.index);
    // A tank without a usable row has 0 slots, so CheckExistEmptySlotFishTank reports no room in
    // it.
    if (!row || row->FishtankSlot.empty()) return 0;
    // Worked out in 64 bits so that a large extension count can't overflow the product; the result
    // is clamped afterwards. A first entry of 4 with 3 extensions of 2 slots gives 10.
    const std::int64_t count = static_cast<std::int64_t>(row->FishtankSlot[0]) +
                               static_cast<std::int64_t>(tank.slotExtendCount) *
                                   Skerry::QX_Define::OPEN_SLOT_COUNT_FOR_FISH_TANK;
    return TruncateToInt(static_cast<double>(count));
}

bool FishTankViewModel::IsMaxFishTankSlotCount(const FishTankInfo& tank) const {
    const auto row = TankRow(tank.index);
    if (!row || row->FishtankSlot.empty()) return false;
    return GetFishTankSlotCount(tank) == row->FishtankSlot[row->FishtankSlot.size() - 1];
}

std::optional<FishTankSlotPrice> FishTankViewModel::GetNextSlotPrice(const FishTankInfo& tank) const {
    const auto row = TankRow(tank.index);
    if (!row || row->FishtankSlot.empty() || IsMaxFishTankSlotCount(tank)) return std::nullopt;
    // Catches a count that steps over the last entry. With 4 slots at first, steps of 2 and a last
    // entry of 9, the counts run 4, 6, 8, 10; 10 never equals 9 but ends the sale here.
    if (GetFishTankSlotCount(tank) >= row->FishtankSlot.back()) return std::nullopt;
    // Without this check, -1 would turn into index 0 after the unsigned addition and return the
    // entry for a new tank.
    if (tank.slotExtendCount < 0) return std::nullopt;
    // A tank with no extension yet reads entry 1, one with two extensions reads entry 3. Both
    // lists are checked because their lengths may differ.
    const std::size_t next = static_cast<std::size_t>(tank.slotExtendCount) + 1;
    if (next >= row->BuySlotItemIndex.size() || next >= row->BuySlotCost.size()) return std::nullopt;
    return FishTankSlotPrice{row->BuySlotItemIndex[next], row->BuySlotCost[next]};
}

int FishTankViewModel::GetFishCountForFishTank(int _fishTankIndex) const {
    return static_cast<int>(std::count_if(_haveFishList.begin(), _haveFishList.end(),
                                          [&](const FishPtr& f) { return f->fishTankIndex == _fishTankIndex; }));
}

std::vector<FishTankViewModel::FishPtr> FishTankViewModel::GetFishListForFishTank(int _fishTankIndex) const {
    // The list is a copy of shared pointers: it stays valid while fish are removed from the model,
    // and changes to a fish show through it.
    std::vector<FishPtr> list;
    for (const auto& fish : _haveFishList)
        if (fish->fishTankIndex == _fishTankIndex) list.push_back(fish);
    return list;
}

std::vector<FishTankViewModel::FishPtr> FishTankViewModel::GetMaxGrowthFishListForFishTank(int _fishTankIndex) const {
    std::vector<FishPtr> list;
    for (const auto& fish : _haveFishList)
        if (fish->fishTankIndex == _fishTankIndex && IsMaxGrowthFish(*fish)) list.push_back(fish);
    return list;
}

bool FishTankViewModel::CheckExistEmptySlotFishTank(const FishTankInfo& tank) const {
    // Strictly less, so a tank holding as many fish as it has slots, or more, counts as full.
    return GetFishCountForFishTank(tank.index) < GetFishTankSlotCount(tank);
}

FishTankViewModel::TankPtr FishTankViewModel::GetEmptyFishTank() const {
    const TankPtr represent = GetRepresentFishTankInfo();
    if (represent && CheckExistEmptySlotFishTank(*represent)) return represent;
    for (const auto& tank : _fishTankList) {
        // The representative tank was already found full above, so it isn't tested again.
        if (represent && tank->index == represent->index) continue;
        if (tank->isOpen && CheckExistEmptySlotFishTank(*tank)) return tank;
    }
    return nullptr;
}

// The end time itself counts as grown, so the sale price switches at that exact moment.
bool FishTankViewModel::IsMaxGrowthFish(const HaveFishInfo& fish) const { return fish.maxGrowthTime <= Now(); }

bool FishTankViewModel::IsExistMaxGrowthFishForFishTank() const {
    // The clock is read once so that the whole scan judges the fish at the same moment.
    const auto now = Now();
    return std::any_of(_haveFishList.begin(), _haveFishList.end(),
                       [&](const FishPtr& f) { return f->maxGrowthTime <= now; });
}

bool FishTankViewModel::IsExistMaxGrowthFishForFishTank(int _fishTankIndex) const {
    const auto now = Now();
    return std::any_of(_haveFishList.begin(), _haveFishList.end(), [&](const FishPtr& f) {
        return f->fishTankIndex == _fishTankIndex && f->maxGrowthTime <= now;
    });
}

float FishTankViewModel::GetFishGrowthRate(const HaveFishInfo& fish) const {
    // With a start at 10:00, an end at 12:00 and the clock at 10:30 this is 1800 s of 7200 s, a
    // rate of 0.25.
    const float a = static_cast<float>((Now() - fish.startGrowthTime).TotalSeconds());
    const float b = static_cast<float>((fish.maxGrowthTime - fish.startGrowthTime).TotalSeconds());
    // A fish without a growth span is grown from its start on; before the
    // start the division would give minus infinity, which no price can use.
    if (b == 0.0f) return a >= 0.0f ? 1.0f : 0.0f;
    const float rate = a / b;
    if (!std::isfinite(rate)) return 0.0f;
    // Only the upper end is capped; a negative rate passes through to the caller.
    return std::min(rate, 1.0f);
}

float FishTankViewModel::GetBuffGainCurrencyIncrease() const {
    // Percentages add up before the division: open tanks with 10 and 15 give 0.25. This is
    // computed from the tanks at each call and doesn't depend on the sums UpdateBuffEffect stores.
    std::int64_t percent = 0;
    for (const auto& tank : _fishTankList) {
        if (!tank->isOpen) continue;
        if (const auto row = TankRow(tank->index); row && row->FishtankBuffType == FishTankBuffType::GainCurrencyIncrease)
            percent += row->FishtankBuffValue;
    }
    return static_cast<float>(percent) / 100.0f;
}

bool FishTankViewModel::IsBuffSpecialCurrency() const {
    for (const auto& tank : _fishTankList) {
        if (!tank->isOpen) continue;
        if (const auto row = TankRow(tank->index); row && row->FishtankBuffType == FishTankBuffType::SpecialCurrency)
            return true;
    }
    return false;
}

int FishTankViewModel::GetFishMaxGrowthCurrencyType(int _fishIndex) const {
    // Both conditions are needed for a currency other than coins: an open tank with the buff, and
    // a fish row that names a type.
    if (IsBuffSpecialCurrency())
        if (const auto row = FishRow(_fishIndex); row && row->MaxGrowthType != 0) return row->MaxGrowthType;
    return kCoin;
}

int FishTankViewModel::GetFishMaxGrowthCurrencyPrice(int _fishIndex, int _maxGrowthCoin) const {
    int p = _maxGrowthCoin;
    const float g = GetBuffGainCurrencyIncrease();
    if (g > 0.0f) {
        // The gain is truncated on its own before it is added, so the bonus is a whole number of
        // coins. A price of 1000 with a gain of 0.5 becomes 1500.
        const float gain = g * static_cast<float>(p);
        p = TruncateToInt(static_cast<double>(p) + static_cast<double>(TruncateToInt(gain)));
    }
    if (!IsBuffSpecialCurrency()) return p;
    const auto row = FishRow(_fishIndex);
    if (!row || row->MaxGrowthType == 0 || row->MaxGrowthNumber < 1) return p;
    // Zero can't be used as the divisor below.
    if (row->MaxGrowthCoin == 0) {
        engine::Log::Error("Fish " + std::to_string(_fishIndex) +
                           ": MaxGrowthCoin is 0, so its fully grown price in the special currency is shown as 0");
        return 0;
    }
    // Scales the special amount by how far the buffed price exceeds the row's own coin price. With
    // p 1500, MaxGrowthCoin 1000 and MaxGrowthNumber 4 the result is 6.
    const float converted =
        static_cast<float>(p) / static_cast<float>(row->MaxGrowthCoin) * static_cast<float>(row->MaxGrowthNumber);
    return TruncateToInt(converted);
}

FishSaleProceeds FishTankViewModel::GetFishSaleProceeds(const HaveFishInfo& fish) const {
    // Grown fish leave here, so the interpolation below prices only those still growing, and
    // always in coins.
    if (IsMaxGrowthFish(fish))
        return {GetFishMaxGrowthCurrencyType(fish.fishIndex),
                GetFishMaxGrowthCurrencyPrice(fish.fishIndex, fish.maxGrowthCoin)};
    const float r = GetFishGrowthRate(fish);
    const float g = GetBuffGainCurrencyIncrease();
    const std::int64_t m = fish.maxGrowthCoin;
    const std::int64_t d = fish.defaultCoin;
    // The gain raises only the fully grown value, and the price moves in a line from defaultCoin
    // towards it. With default 100, maximum 300, gain 0.5 and rate 0.5 the span is 300 + 150 - 100
    // = 350 and the price 0.5 * 350 + 100 = 275. The 64-bit operands keep the sum from
    // overflowing.
    const std::int64_t span = m + TruncateToInt(g * static_cast<float>(m)) - d;
    const float price = r * static_cast<float>(span) + static_cast<float>(d);
    return {kCoin, TruncateToInt(price)};
}

FishSaleProceeds FishTankViewModel::GetFishTankMaxBonus(const HaveFishInfo& fish) const {
    if (!IsMaxGrowthFish(fish)) return {};
    const auto tank = GetFishTankInfo(fish.fishTankIndex);
    // The bonus belongs to the tank the fish sits in, not to the fish, so a tank index that isn't
    // in the list gives an empty result.
    const auto row = tank ? TankRow(tank->index) : nullptr;
    if (!row) return {};
    return {row->MaxFishGrowthRewardIndex, row->MaxFishGrowthRewardAmount};
}

std::vector<FishSaleProceeds> FishTankViewModel::GetFishSaleProceeds(std::span<const FishPtr> fishes) const {
    // Each fish is priced and truncated by itself before grouping, so a total equals the sum of
    // the single prices unless it hits the int limit.
    std::vector<FishSaleProceeds> each;
    for (const auto& fish : fishes)
        if (fish) each.push_back(GetFishSaleProceeds(*fish));
    return Grouped(each);
}

std::vector<FishSaleProceeds> FishTankViewModel::GetFishTankMaxBonus(std::span<const FishPtr> fishes) const {
    // A fish that isn't fully grown still adds a default entry, which is grouped like the others.
    // Callers must expect that entry in the result.
    std::vector<FishSaleProceeds> each;
    for (const auto& fish : fishes)
        if (fish) each.push_back(GetFishTankMaxBonus(*fish));
    return Grouped(each);
}

// ---- changing ----

void FishTankViewModel::UpdateFishTanks(const std::vector<std::shared_ptr<Aquarium>>& tanks) {
    // Tanks the list doesn't mention keep their state; nothing is closed here. The buffs are
    // recomputed after each record, so the last pass sees all the tanks opened before it.
    for (const auto& record : tanks) {
        if (!record) continue;
        UpdateFishTank(*record);
        SetOpenFishTank(record->aquarium_idx);
        if (const auto tank = GetFishTankInfo(record->aquarium_idx)) tank->slotExtendCount = record->extend;
    }
}

void FishTankViewModel::UpdateFishTank(const Aquarium& _aquarium) {
    if (const auto tank = GetFishTankInfo(_aquarium.aquarium_idx)) {
        tank->isOpen = true;
        tank->slotExtendCount = _aquarium.extend;
        tank->maxSlotCount = _aquarium.slot_count;
        tank->nowFishCount = _aquarium.cur_count;
        tank->isRepresent = _aquarium.selected;
    } else {
        engine::Log::Warning("Fish tanks: the server names tank " + std::to_string(_aquarium.aquarium_idx) +
                             ", which the tank table lacks; its record is ignored");
    }
    // Must come after isOpen is set, since only open tanks count towards the buffs.
    UpdateBuffEffect();
}

void FishTankViewModel::SetOpenFishTank(int _fishTankIndex) {
    if (const auto tank = GetFishTankInfo(_fishTankIndex)) tank->isOpen = true;
}

void FishTankViewModel::SetRepresentFishTank(int _fishTankIndex) {
    // Clears the flag on all the other tanks in the same pass. An index that matches no tank
    // leaves none representative, and GetEmptyFishTank then goes straight to the open tanks.
    for (const auto& tank : _fishTankList) tank->isRepresent = tank->index == _fishTankIndex;
}

void FishTankViewModel::UpdateBuffEffect() {
    double growth = 0;
    double gain = 0;
    for (const auto& tank : _fishTankList) {
        if (!tank->isOpen) continue;
        const auto row = TankRow(tank->index);
        if (!row) continue;
        if (row->FishtankBuffType == FishTankBuffType::GrowthSpeedIncrease) growth += row->FishtankBuffValue;
        if (row->FishtankBuffType == FishTankBuffType::GainCurrencyIncrease) gain += row->FishtankBuffValue;
    }
    // Stored as percentages, unlike GetBuffGainCurrencyIncrease: 25 here is 0.25 there. They are
    // refreshed only by this method, so call it after opening a tank through SetOpenFishTank
    // alone.
    _increaseGrowthSpeed = static_cast<float>(growth);
    _increaseGainCurrency = static_cast<float>(gain);
}

FishTankViewModel::FishPtr FishTankViewModel::MakeHaveFish(const Fish& record) const {
    auto fish = std::make_shared<HaveFishInfo>(record.fish_idx, static_cast<float>(record.fish_length), record.coin);
    fish->id = record.idx;
    fish->fishTankIndex = record.aquarium_idx;
    fish->catchedTime = QX_Util::GetDateTimeCheck(record.created.value_or(""));
    fish->startGrowthTime = QX_Util::GetDateTimeCheck(record.start_time.value_or(""));
    fish->maxGrowthTime = QX_Util::GetDateTimeCheck(record.max_time.value_or(""));
    const auto row = FishRow(record.fish_idx);
    // A fish whose row isn't in the table is still kept, just not marked as a boss.
    fish->isBoss = row && TableExtension::IsBoss(*row);
    fish->isLock = record.is_lock;
    fish->maxGrowthCoin = record.max_growth_coin;
    return fish;
}

void FishTankViewModel::UpdateHaveFishes(const std::vector<std::shared_ptr<Fish>>& fishes) {
    // The whole list is replaced with new objects. A pointer taken earlier stays alive but is no
    // longer the kept fish, so changes made through it don't reach the model.
    ClearHaveFishList();
    for (const auto& record : fishes)
        if (record) AddHaveFish(*record);
}

void FishTankViewModel::AddHaveFish(const Fish& fish) { _haveFishList.push_back(MakeHaveFish(fish)); }

void FishTankViewModel::RemoveHaveFish(const FishPtr& fish) {
    // Compares pointers, not ids: another object with the same id removes nothing, and neither
    // does a fish that was already removed.
    const auto it = std::find(_haveFishList.begin(), _haveFishList.end(), fish);
    if (it != _haveFishList.end()) _haveFishList.erase(it);
}

void FishTankViewModel::RemoveHaveFishs(std::span<const FishPtr> fishes) {
    // The span must not view _haveFishList itself, because each erase shifts that vector's
    // elements; pass a separate list such as the ones the getters return.
    for (const auto& fish : fishes) RemoveHaveFish(fish);
}

void FishTankViewModel::ChangeFishTank(const Fish& record) {
    const auto fish = GetHaveFishInfo(record.idx);
    if (!fish) {
        engine::Log::Error("Fish tanks: the move answer names fish " + std::to_string(record.idx) +
                           ", which is not kept; nothing is moved");
        return;
    }
    // Patches the kept object in place, so holders of the same pointer see the move at once. Coin
    // values, lock and catch time stay as they were.
    fish->fishTankIndex = record.aquarium_idx;
    fish->startGrowthTime = QX_Util::GetDateTimeCheck(record.created.value_or(""));
    fish->maxGrowthTime = QX_Util::GetDateTimeCheck(record.max_time.value_or(""));
}

void FishTankViewModel::AddFishTankSlot(int _fishTankIndex) {
    // An unknown index is ignored. Only the local count goes up, which raises the slot count and
    // moves GetNextSlotPrice on to the following entry.
    if (const auto tank = GetFishTankInfo(_fishTankIndex)) AddFishTankSlot(*tank);
}

void FishTankViewModel::SetFishTankUnSelectedSlotAllFish(int _fishTankIndex) {
    // Drops the selection on this tank's fish only; marks on fish in other tanks remain.
    for (const auto& fish : _haveFishList)
        if (fish->fishTankIndex == _fishTankIndex) fish->isSelectedFishTankSlot = false;
}
