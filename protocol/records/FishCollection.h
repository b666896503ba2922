#pragma once
// One set of the fish collection book.
#include "protocol/records/CollectionFishInfo.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct FishCollection {
    RC_WIRE_FIELDS(FishCollection,
                   (int, index), // collection table index
                   (Text, name),
                   (int, type),
                   (List<Ptr<CollectionFishInfo>>, fishes),
                   (bool, complete),
                   (Text, complete_time),
                   (bool, rewarded),
                   (Text, reward_time));
};

} // namespace Rivercast::Service::Param
