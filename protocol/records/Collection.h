#pragma once
// An older form of a collection set; no endpoint carries it.
#include "protocol/records/CollectionFish.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct Collection {
    RC_WIRE_FIELDS(Collection,
                   (int, index),
                   (Text, name),
                   (int, type),
                   (List<Ptr<CollectionFish>>, fishes),
                   (bool, complete),
                   (bool, rewarded),
                   (sys::DateTime, reward_time));
};

} // namespace Rivercast::Service::Param
