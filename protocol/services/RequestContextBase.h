#pragma once
// The base of every request record. It declares no fields, so a request's
// JSON is the object of the derived record's own fields.
#include "protocol/records/WireRecord.h"

#include <string>

namespace Rivercast::Service {

struct RequestContextBase {
    virtual ~RequestContextBase() = default;

    // The record as compact JSON text, its fields in declaration order.
    virtual std::string ToJson() const { return ::engine::json::ToJson(*this); }

    RC_WIRE_FIELDS(RequestContextBase);
};

} // namespace Rivercast::Service

// The fields of a request record derived from RequestContextBase, in wire
// order; used inside the record's body. Also gives the record its ToJson.
#define RC_WIRE_REQUEST_FIELDS(Type, ...)                                                                  \
    std::string ToJson() const override { return ::engine::json::ToJson(*this); }                          \
    RC_WIRE_FIELDS_DERIVED(Type, ::Rivercast::Service::RequestContextBase __VA_OPT__(, ) __VA_ARGS__)
