// The fish tank's server requests and how each answer patches the model,
// then the player state, then analytics.
#include "fishtank/FishTankViewModel.h"

#include <string>

#include "data/tables/tb_FishTank.h"
#include "engine/Log.h"
#include "framework/QX_App.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"

namespace Service = Rivercast::Service;

namespace {

// An answer without a player, or a moment without a player model, leaves the player state as it
// is, so handlers can pass res.player on unchecked.
void ApplyPlayer(const std::shared_ptr<Service::Param::Player>& player) {
    if (!player) return;
    if (const auto model = Rivercast::GameIoc::PlayerViewModel()) model->UpdatePlayer(player);
}

// The value's type is a template parameter so that one helper serves names and numbers: the buy
// event sends a string, the slot event an int. Without a Facebook wrapper the event is dropped.
template <class Arg>
void LogTankEvent(Skerry::eFacebookEventParam param, const Arg& value) {
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Fishtank, param, value);
}

} // namespace

// Success applies the player first, then the bought tank, then the fish list, and reports last, so
// the events go out when the model already shows the purchase.
Service::BuyAquariumService::Handle FishTankViewModel::RequestBuyAquarium(int aquariumIndex) {
    auto service = Service::BuyAquariumService::Spawn();
    service->Context->aquarium_idx = aquariumIndex;
    // The handler works through the raw this, so keep holds a shared reference that lets the model
    // outlive the wait for the answer. For a model that no shared_ptr owns,
    // weak_from_this().lock() gives an empty pointer where shared_from_this() would throw.
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock(), aquariumIndex](const Service::BuyAquariumService::ResponseContext& res) {
            ApplyPlayer(res.player);
            if (res.aquarium) UpdateFishTank(*res.aquarium);
            UpdateHaveFishes(res.fishes.value_or(std::vector<std::shared_ptr<Fish>>{}));
            const auto row = tb_FishTank::Manager.GetItemByIndex(aquariumIndex);
            LogTankEvent(Skerry::eFacebookEventParam::Fishtank_Buy, row ? row->EventName : std::string());
            // Only these two tanks have a tracklet of their own; another index is reported through
            // the Facebook event alone.
            if (aquariumIndex == kSecondTankIndex) Skerry::QX_App::AnalyseTracklet("fishtank_02_buy");
            if (aquariumIndex == kThirdTankIndex) Skerry::QX_App::AnalyseTracklet("fishtank_03_buy");
        });
}

Service::BuyAquariumSlotService::Handle FishTankViewModel::RequestBuyAquariumSlot(int aquariumIndex) {
    auto service = Service::BuyAquariumSlotService::Spawn();
    service->Context->aquarium_idx = aquariumIndex;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::BuyAquariumSlotService::ResponseContext& res) {
            ApplyPlayer(res.player);
            // The extension count is the server's; the client adds none itself.
            if (res.aquarium) UpdateFishTank(*res.aquarium);
            // The event carries the tank index from the answer, not the one asked for, and 0 when
            // the answer holds no tank.
            LogTankEvent(Skerry::eFacebookEventParam::Fishtank_Slot_Buy, res.aquarium ? res.aquarium->aquarium_idx : 0);
            Skerry::QX_App::AnalyseTracklet("fishtank_slot_buy");
        });
}

// fishIndex is sent as user_fish_idx, so it must be the id of the one kept fish
// (HaveFishInfo::id), not its fish row. The move popup passes fish->id.
Service::MoveFishService::Handle FishTankViewModel::RequestMoveFish(int fishIndex, int nowAquariumIndex,
                                                                   int newAquariumIndex) {
    auto service = Service::MoveFishService::Spawn();
    service->Context->user_fish_idx = fishIndex;
    service->Context->cur_aquarium_idx = nowAquariumIndex;
    service->Context->new_aquarium_idx = newAquariumIndex;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::MoveFishService::ResponseContext& res) {
            if (res.fish)
                ChangeFishTank(*res.fish);
            else
                engine::Log::Error("Fish tanks: the move answer holds no fish; nothing is moved");
        });
}

Service::CaughtFishPutService::Handle FishTankViewModel::RequestCaughtFishPut() {
    auto service = Service::CaughtFishPutService::Spawn();
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::CaughtFishPutService::ResponseContext& res) {
            ApplyPlayer(res.player);
            if (res.fish) AddHaveFish(*res.fish);
        });
}

Service::SellFishTankService::Handle FishTankViewModel::RequestSellAquariumFish(std::int64_t fishId) {
    auto service = Service::SellFishTankService::Spawn();
    service->Context->user_fish_idx = static_cast<int>(fishId);
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock(), fishId](const Service::SellFishTankService::ResponseContext& res) {
            ApplyPlayer(res.player);
            // The fish is looked up when the answer arrives, not when the request leaves, so the
            // record removed is the one the list holds by then.
            RemoveHaveFish(GetHaveFishInfo(fishId));
            LogTankEvent(Skerry::eFacebookEventParam::Fishtank_Sell_Fish, 0);
            Skerry::QX_App::AnalyseTracklet("fishtank_sell_fish");
        });
}

// The four public bulk sales end here. isAd goes to the server, while onlyGrown only picks the
// analytics label: the caller has already chosen the fish, and passing true does not filter
// sellFish.
FishTankViewModel::SellManyHandle FishTankViewModel::RequestSellMany(const std::vector<int>& sellFish, bool isAd,
                                                                     bool onlyGrown) {
    auto service = Service::SellFishTanksService::Spawn();
    service->Context->user_fish_idxes = sellFish;
    service->Context->is_ad = isAd ? 1 : 0;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock(), onlyGrown, sellFish](const Service::SellFishTanksService::ResponseContext& res) {
            ApplyPlayer(res.player);
            // The server sold the fish that were sent, nothing else: a fish
            // that finished growing while the request was out stays. A
            // locked fish is never sold.
            std::vector<FishPtr> sold;
            // With 4, 7 and 9 sent, 7 no longer in the list and 9 locked, only fish 4 is
            // collected. The records are gathered first and then removed in one call.
            for (const int id : sellFish)
                if (const auto fish = GetHaveFishInfo(id); fish && !fish->isLock) sold.push_back(fish);
            RemoveHaveFishs(sold);
            // The std::string makes the helper pass a string on rather than a character array.
            LogTankEvent(Skerry::eFacebookEventParam::Fishtank_Sell_Fish, std::string(onlyGrown ? "Max" : "All"));
            Skerry::QX_App::AnalyseTracklet("fishtank_sell_fish");
        });
}

FishTankViewModel::SellManyHandle FishTankViewModel::RequestSellMaxFishTank(const std::vector<int>& sellFish) {
    return RequestSellMany(sellFish, false, true);
}
FishTankViewModel::SellManyHandle FishTankViewModel::RequestSellMaxFishTankAD(const std::vector<int>& sellFish) {
    return RequestSellMany(sellFish, true, true);
}
FishTankViewModel::SellManyHandle FishTankViewModel::RequestSellAllFishTank(const std::vector<int>& sellFish) {
    return RequestSellMany(sellFish, false, false);
}
FishTankViewModel::SellManyHandle FishTankViewModel::RequestSellAllFishTankAD(const std::vector<int>& sellFish) {
    return RequestSellMany(sellFish, true, false);
}

// No success handler is attached: the model is not changed here, and the caller continues on the
// returned handle.
Service::SwitchingAquariumService::Handle FishTankViewModel::RequestSwitchingAquarium(int aquariumIndex) {
    auto service = Service::SwitchingAquariumService::Spawn();
    service->Context->aquarium_idx = aquariumIndex;
    return service->Request(true);
}

// Only the fish id is sent, not a wanted lock state, and isLock is not touched here when the
// answer comes.
Service::LockFishTankService::Handle FishTankViewModel::RequestLockFish(int fishId) {
    auto service = Service::LockFishTankService::Spawn();
    service->Context->user_fish_idx = fishId;
    return service->Request(true);
}
