#pragma once
// The shape every endpoint class shares, written as a few declarative lines:
//
//   // Reports a landed fish.
//   RC_SERVICE(FishingSuccService, "/fishing/succ")
//       RC_SERVICE_REQUEST((int, fish_deal), (int, fgt_dur))
//       RC_SERVICE_RESPONSE((Ptr<Param::PredatorRateInfo>, predator_rate), (Ptr<Param::Player>, player))
//   RC_SERVICE_END;
//
// gives the class FishingSuccService (a ProtocolServiceBase) with
//   - Url(): the path, a constant text appended to the server address;
//   - the nested request record RequestContext (derived from
//     RequestContextBase) and answer record ResponseContext (derived from
//     ResponseContextBase), their fields listed as for RC_WIRE_FIELDS; an
//     empty list is a record without fields of its own;
//   - Context: the request record, made with the object and kept for its
//     whole life. Endpoint objects are pooled and Context is never cleared,
//     so a field a caller leaves alone is sent with the value of the
//     object's previous use (the server may rely on it);
//   - static Spawn(): an object of this class from the per-type pool;
//   - Request(showIndicator): sends Context and returns the call's handle.
// RC_SERVICE_END_INDICATED in place of RC_SERVICE_END gives Request() without
// the argument, which always shows the loading indicator.
//
// A record that only one endpoint uses is declared inside the class, between
// RC_SERVICE and the request, as a struct with RC_WIRE_FIELDS.
#include "protocol/NetworkService.h"
#include "protocol/ProtocolServicePool.h"
#include "protocol/WaitForResponse.h"
#include "protocol/records/WireRecord.h"
#include "protocol/services/ProtocolServiceBase.h"
#include "protocol/services/RequestContextBase.h"
#include "protocol/services/ResponseContextBase.h"

#include <memory>
#include <string_view>

#define RC_SERVICE(Name, path)                                                                             \
    class Name : public ::Rivercast::Service::ProtocolServiceBase {                                        \
        using Self = Name;                                                                                 \
                                                                                                           \
    public:                                                                                                \
        static constexpr std::string_view Path = path;                                                     \
        std::string_view Url() const override { return Path; }

#define RC_SERVICE_REQUEST(...)                                                                            \
    struct RequestContext : ::Rivercast::Service::RequestContextBase {                                     \
        RC_WIRE_REQUEST_FIELDS(RequestContext __VA_OPT__(, ) __VA_ARGS__);                                  \
    };

#define RC_SERVICE_RESPONSE(...)                                                                           \
    struct ResponseContext : ::Rivercast::Service::ResponseContextBase {                                   \
        RC_WIRE_RESPONSE_FIELDS(ResponseContext __VA_OPT__(, ) __VA_ARGS__);                                \
    };

#define RC_SERVICE_DETAIL_COMMON                                                                           \
    using Handle = std::shared_ptr<::Rivercast::Service::WaitForResponse<Self, ResponseContext>>;           \
    const std::shared_ptr<RequestContext> Context = std::make_shared<RequestContext>();                    \
    template <class RcSelf = Self>                                                                         \
    static std::shared_ptr<RcSelf> Spawn() { return ::Rivercast::ProtocolServicePool::Spawn<RcSelf>(); }

#define RC_SERVICE_END                                                                                     \
    RC_SERVICE_DETAIL_COMMON                                                                               \
    template <class RcSelf = Self>                                                                         \
    Handle Request(bool showIndicator) {                                                                   \
        return ::Rivercast::NetworkService::Request<RcSelf, typename RcSelf::ResponseContext>(            \
            static_cast<RcSelf*>(this), *Context, showIndicator);                                          \
    }                                                                                                      \
    }

#define RC_SERVICE_END_INDICATED                                                                           \
    RC_SERVICE_DETAIL_COMMON                                                                               \
    template <class RcSelf = Self>                                                                         \
    Handle Request() {                                                                                     \
        return ::Rivercast::NetworkService::Request<RcSelf, typename RcSelf::ResponseContext>(            \
            static_cast<RcSelf*>(this), *Context, true);                                                   \
    }                                                                                                      \
    }

// The older shape, without Spawn or Request: the request record RequestBody
// (nested class Request) and the answer record ResponseBody (nested class
// Response), both made with the object.
//
//   RC_OLDER_SERVICE(PartnerFishingSellFishService, "/partner/sell")
//       RC_OLDER_SERVICE_REQUEST((int, idx))
//       RC_OLDER_SERVICE_RESPONSE((Ptr<Param::Fish>, fish))
//   RC_OLDER_SERVICE_END;
#define RC_OLDER_SERVICE(Name, path) RC_SERVICE(Name, path)

#define RC_OLDER_SERVICE_REQUEST(...)                                                                      \
    struct Request : ::Rivercast::Service::RequestContextBase {                                            \
        RC_WIRE_REQUEST_FIELDS(Request __VA_OPT__(, ) __VA_ARGS__);                                         \
    };

#define RC_OLDER_SERVICE_RESPONSE(...)                                                                     \
    struct Response : ::Rivercast::Service::ResponseContextBase {                                          \
        RC_WIRE_RESPONSE_FIELDS(Response __VA_OPT__(, ) __VA_ARGS__);                                       \
    };

#define RC_OLDER_SERVICE_END                                                                               \
    using ResponseType = Response;                                                                         \
    std::shared_ptr<Request> RequestBody = std::make_shared<Request>();                                    \
    std::shared_ptr<Response> ResponseBody = std::make_shared<Response>();                                 \
    std::shared_ptr<::Rivercast::Service::RequestContextBase> RequestObject() const { return RequestBody; } \
    std::shared_ptr<::Rivercast::Service::ResponseContextBase> ResponseObject() const { return ResponseBody; } \
    /* Keeps the record when it is this class's Response, else stores null. */                             \
    void SetResponseObject(const std::shared_ptr<::Rivercast::Service::ResponseContextBase>& value) {      \
        ResponseBody = std::dynamic_pointer_cast<Response>(value);                                         \
    }                                                                                                      \
    }
