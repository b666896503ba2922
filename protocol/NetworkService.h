#pragma once
// The request pipeline: every exchange with the game server goes through
// NetworkService::Request. It turns an endpoint object and its request record
// into an HTTP POST through engine::HttpClient (TLS verified), waits for the
// answer in a step-wise routine without blocking the frame loop, reads it
// into the endpoint's answer record and decides what happens next.
//
// The life of one call (CoRequest), in four states:
//   0 build     address, body (enciphered when the application's switch is
//               on), headers ("Content-Type" first, then the stored headers;
//               the session token "rct" is left out for "/gameRun" and
//               "/cheat/gameRun"); then the send step: with network
//               reachability the request is sent (state 2), else the
//               no-network popup opens (state 1).
//   1 offline   popup closed: OK checks the network again; the back key
//               sends at once without a check.
//   2 awaited   the indicator is hidden; no response at all is resent once
//               silently (the resend counter is never reset), a second time
//               the call fails with code 0; then, once the pools are
//               preloaded, 401, 1083, 1091 and 9999 open their own popups
//               before anything else is looked at (HTTP status, token,
//               badges), and the call ends with no callback; an answer that
//               did not finish, has a status outside 200-299 and 304, cannot
//               be deciphered or is not JSON of the answer record goes to
//               state 3; a valid answer's "rct" header replaces the token;
//               code 1000 reads the badge headers, runs OnPreSuccess and the
//               handle's success side; any other code runs the handle's
//               error side when it has error callbacks, else the default
//               error popup (the handle's code then stays 0).
//   3 invalid   the "ProtocolResult_0" popup closed: OK resends (through the
//               send step), the back key fails the call with code 0.
// Every call finishes its handle exactly once and returns its endpoint object
// to the pool exactly once, also when the routine is stopped (the singleton
// destroyed): then nothing of the handle runs.
//
// Mended against a naive reading: a body that cannot be enciphered fails the
// call locally with code 0 (nothing empty is sent); the developer endpoints
// ("/cheat" and below) are refused, and nothing is sent, unless the server
// kind is Develop; the address learnt from "/status" (host and port) gets
// the scheme of the configured address of the server kind, https by default.
//
// The screen side is the overlay's shared loading indicator and the
// one-button system message popup "Popup" (QX_UiManager, QX_PopupManager);
// SetScreens can put other forms in their place. The player's badge counts
// belong to a layer above, which installs them (SetBadgeReceiver).
#include "engine/Event.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "framework/DateTime.h"
#include "framework/SingletonSceneBehaviour.h"
#include "framework/WaitForTask.h"
#include "protocol/ProtocolServicePool.h"
#include "protocol/WaitForResponse.h"
#include "protocol/services/ProtocolServiceBase.h"
#include "protocol/services/RequestContextBase.h"
#include "protocol/services/ResponseContextBase.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Rivercast {

class NetworkService : public SingletonSceneBehaviour<NetworkService> {
public:
    enum class eServerType { Develop = 0, QA = 1, Live = 2 };

    // Raised with every successful answer record before the caller's success
    // callbacks.
    using PreSuccess = std::function<void(const Service::ResponseContextBase&)>;

    static constexpr std::string_view NTF_GB = "ntf-gb"; // mail badge
    static constexpr std::string_view NTF_MS = "ntf-ms"; // mission-reward badge
    static constexpr std::string_view NTF_CL = "ntf-cl"; // collection-reward badge
    static constexpr std::string_view NTF_PF = "ntf-pf"; // partner-fishing-result badge
    static constexpr std::string_view RCT = "rct";       // the session token

    // What the screen layer shows for the pipeline.
    struct Screens {
        // Shows or hides the overlay's loading indicator.
        std::function<void(bool visible)> setLoading;
        // Opens the one-button system message popup with the text of the
        // result code ("ProtocolResult_<code>"), the back key not locked, and
        // `onOk` as its OK action; the task completes with 0 (OK) or 1 (back
        // key).
        std::function<std::shared_ptr<Skerry::WaitForTask<int>>(int code, std::function<void()> onOk)> resultPopup;
    };
    // Replaces the overlay's forms; an empty member keeps the overlay's. The
    // statics reset puts the overlay's back.
    static void SetScreens(Screens screens);

    // The player's badge counts that the answer headers update.
    struct BadgeReceiver {
        std::function<void(int)> SetMailCount;                 // "ntf-gb"
        std::function<void(int)> SetMissionRewardCount;        // "ntf-ms"
        std::function<void(int)> SetFishCollectionRewardCount; // "ntf-cl"
        std::function<void(int)> SetPartnerFishingResultCount; // "ntf-pf"
    };
    static void SetBadgeReceiver(BadgeReceiver receiver);

    // ---- fields ----
    // The server kind and one base address per kind: from the application's
    // settings when the object wakes.
    eServerType _eServerType = eServerType::Develop;
    std::array<std::string, 3> _serverUrl;
    sys::DateTime _suspendTime; // not used
    engine::HttpHeaderList _headerOnlyLogin{{"rct", ""}}; // nothing reads it
    // The stored request headers sent with every call, in the order added;
    // holds at most the session token under "rct".
    engine::HttpHeaderList _header;
    engine::Event<const Service::ResponseContextBase&> OnPreSuccess;
    // Time-outs of the HTTP client for the game server's calls.
    std::chrono::milliseconds _connectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds _readTimeout{std::chrono::seconds(30)};

    void Awake() override;

    // Starts one call of `service` with its request record and returns its
    // handle at once; the first state has run by then (the request is sent or
    // the no-network popup is open). Endpoint classes call it from their
    // Request(showIndicator); callers then attach callbacks to the handle.
    template <class T, class TR, class TReq>
    static std::shared_ptr<Service::WaitForResponse<T, TR>> Request(T* service, const TReq& requestContext,
                                                                   bool showIndicator);

    // Forgets the session token.
    void DeleteToken();
    // Reads the four badge headers of a successful answer.
    void ProcessGame(const engine::HttpResult& response);
    // Opens the popup of a pipeline-level result and returns its result task
    // (OK 0, back key 1; already finished for 1091, whose store notice is not
    // awaited).
    std::shared_ptr<Skerry::WaitForTask<int>> SetServerResult(int resultCode);
    // The one-button popup with the text of the code, the back key not
    // locked, `callBack` (may be empty) as its OK action.
    static void DefaultErrorHandler(const Service::ResponseContextBase& res, std::function<void()> callBack) {
        DefaultErrorHandler(res.code, std::move(callBack));
    }
    static void DefaultErrorHandler(int resCode, std::function<void()> callBack);

    // The steps of a call.
    void FillHeader(engine::HttpRequestOptions& request, bool skipToken) const;
    // The body text: the JSON text, enciphered when the switch is on (the
    // empty text when the cipher fails).
    std::string GetRequestMsg(const std::string& requestJson, std::string_view url) const;
    // The answer text, deciphered when the switch is on (the empty text when
    // that fails).
    std::string GetResponseMsg(const std::string& text) const;
    // The base address (the one learnt from "/status", else the configured
    // one of the server kind) followed by the endpoint's path.
    std::string GetUrl(std::string_view path) const;
    void SetIndicator(bool visible);
    static bool IsInvalidResponse(const engine::HttpRequest& request);
    // The HTTP statuses of a valid answer: 200 to 299 and 304. (Over the
    // HTTP client a 304 never carries a body, so no record can be read from
    // one; the rule still stands on its own.)
    static bool IsValidStatus(long status) { return (status >= 200 && status <= 299) || status == 304; }

private:
    // The type-free state of one call; CallOf<T, TR> adds the endpoint and
    // handle types.
    class Call {
    public:
        virtual ~Call() = default;
        std::string path;
        engine::HttpRequestOptions request;
        bool visibleIndicator = false;
        int resend = 0;
        std::shared_ptr<engine::HttpRequest> http;

        // A new answer record read from the text; false when the text is not
        // JSON of the record.
        virtual bool Read(const std::string& text) = 0;
        virtual int Code() const = 0;
        virtual const Service::ResponseContextBase& Response() const = 0;
        virtual bool HasErrorCallback() const = 0;
        virtual void Success() = 0;
        virtual void Error() = 0;
        // The error side with an empty answer of code 0.
        virtual void EmptyError() = 0;
        // Finishes the handle and returns the endpoint object, once.
        void End() {
            if (ended_) return;
            ended_ = true;
            if (http) http->Abort();
            FinishHandle();
            ReturnService();
        }

    protected:
        virtual void FinishHandle() = 0;
        virtual void ReturnService() = 0;

    private:
        bool ended_ = false;
    };

    template <class T, class TR>
    class CallOf final : public Call {
    public:
        CallOf(std::shared_ptr<Service::WaitForResponse<T, TR>> handle, T* service)
            : handle_(std::move(handle)), service_(service), lease_(ProtocolServicePool::Lease(service)) {}
        // A call whose routine was stopped still ends, with nothing run.
        ~CallOf() override { End(); }

        bool Read(const std::string& text) override {
            auto record = std::make_shared<TR>();
            if (!engine::json::FromJson(text, *record)) return false;
            answer_ = std::move(record);
            return true;
        }
        int Code() const override { return answer_->code; }
        const Service::ResponseContextBase& Response() const override { return *answer_; }
        bool HasErrorCallback() const override { return handle_->HasErrorCallback(); }
        void Success() override { handle_->Success(answer_); }
        void Error() override { handle_->Error(answer_); }
        void EmptyError() override {
            auto empty = std::make_shared<TR>();
            empty->code = 0;
            handle_->Error(empty);
        }

    protected:
        void FinishHandle() override { handle_->Finish(); }
        void ReturnService() override { ProtocolServicePool::Despawn(service_); }

    private:
        std::shared_ptr<Service::WaitForResponse<T, TR>> handle_;
        T* service_;
        std::shared_ptr<T> lease_; // keeps the object alive while the call runs
        std::shared_ptr<TR> answer_;
    };

    // Builds the call from the request's JSON text and starts its routine.
    static void Start(const std::shared_ptr<Call>& call, const std::string& requestJson);
    engine::Routine CoRequest(std::shared_ptr<Call> call);
    engine::Routine CoFailLocally(std::shared_ptr<Call> call);
};

template <class T, class TR, class TReq>
std::shared_ptr<Service::WaitForResponse<T, TR>> NetworkService::Request(T* service, const TReq& requestContext,
                                                                        bool showIndicator) {
    auto handle = std::make_shared<Service::WaitForResponse<T, TR>>();
    auto call = std::make_shared<CallOf<T, TR>>(handle, service);
    call->path = std::string(service->Url());
    call->visibleIndicator = showIndicator;
    Start(call, engine::json::ToJson(requestContext));
    return handle;
}

} // namespace Rivercast
