#pragma once
// Fish tanks: tanks and slots, the kept fish, locking, moving and selling.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/AquariumEffectsInfo.h"
#include "protocol/records/Fish.h"
#include "protocol/records/Player.h"

namespace Rivercast::Service {

// All kept fish.
RC_SERVICE(FishListService, "/fishTank")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::Fish>>, fishes))
RC_SERVICE_END;

// Buys a tank.
RC_SERVICE(BuyAquariumService, "/aquarium/buy")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Text, nickname), (Ptr<Param::Aquarium>, aquarium),
                        (List<Ptr<Param::Fish>>, fishes))
RC_SERVICE_END;

// Adds slots to a tank.
RC_SERVICE(BuyAquariumSlotService, "/aquarium/extend")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Text, nickname), (Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// Makes a tank the representative one, from the representative button of the tank list.
RC_SERVICE(SwitchingAquariumService, "/aquarium/changeaquariums")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// Toggles the lock of a kept fish, from the fish detail screen's lock button.
RC_SERVICE(LockFishTankService, "/fishTank/lock")
    RC_SERVICE_REQUEST((int, user_fish_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Fish>, fish))
RC_SERVICE_END;

// Moves a kept fish to another tank.
RC_SERVICE(MoveFishService, "/fishTank/moveFish")
    RC_SERVICE_REQUEST((int, user_fish_idx), (int, cur_aquarium_idx), (int, new_aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Fish>, fish), (List<Ptr<Param::Aquarium>>, aquariums))
RC_SERVICE_END;

// Sells one kept fish.
RC_SERVICE(SellFishTankService, "/fishTank/sell")
    RC_SERVICE_REQUEST((int, user_fish_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// Sells a chosen set of kept fish of one tank.
RC_SERVICE(SellFishTanksService, "/fishTank/sells")
    RC_SERVICE_REQUEST((List<int>, user_fish_idxes), (int, is_ad))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Aquarium>, aquarium),
                        (List<Ptr<Param::Fish>>, fishes))
RC_SERVICE_END;

// No caller.
RC_SERVICE(SellAllFishTankService, "/fishTank/sellAll")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// No caller.
RC_SERVICE(SellMaxFishTankService, "/fishTank/sellMax")
    RC_SERVICE_REQUEST((int, aquarium_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// No caller.
RC_SERVICE(AquariumListService, "/aquarium")
    struct MaxFish {
        RC_WIRE_FIELDS(MaxFish, (int, aquarium_idx), (int, max_count));
    };
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::Aquarium>>, aquariums),
                        (Ptr<Param::AquariumEffectsInfo>, aquarium_effects), (Ptr<MaxFish>, max_fishes))
RC_SERVICE_END;

// No caller.
RC_SERVICE(AquariumDetailService, "/aquarium/{aquarium_dix}")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Aquarium>, aquarium), (List<Ptr<Param::Fish>>, fishes))
RC_SERVICE_END;

} // namespace Rivercast::Service
