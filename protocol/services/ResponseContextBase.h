#pragma once
// The base of every answer record: the result code, the server's message and
// the missions the call advanced. Every answer carries these three, also one
// that declares no fields of its own.
#include "protocol/records/Mission.h"
#include "protocol/records/WireRecord.h"

namespace Rivercast::Service {

struct ResponseContextBase {
    virtual ~ResponseContextBase() = default;

    RC_WIRE_FIELDS(ResponseContextBase,
                   (int, code),          // the result code; 1000 is success, 0 when the answer has none
                   (Text, message),      // sent by the server, read by nothing
                   (List<Ptr<Param::Mission>>, perform_missions)); // handed to the missions before success callbacks
};

} // namespace Rivercast::Service

// The fields of an answer record derived from ResponseContextBase, in wire
// order (after the base's three); used inside the record's body.
#define RC_WIRE_RESPONSE_FIELDS(Type, ...)                                                                 \
    RC_WIRE_FIELDS_DERIVED(Type, ::Rivercast::Service::ResponseContextBase __VA_OPT__(, ) __VA_ARGS__)
