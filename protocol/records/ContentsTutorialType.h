#pragma once
// One content tutorial.
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service::Param {

struct ContentsTutorialType {
    RC_WIRE_FIELDS(ContentsTutorialType,
                   (int, contents_type), // content kind
                   (bool, contents_state)); // already seen
};

} // namespace Rivercast::Service::Param
