#pragma once
// The engine's HTTP client: requests run on libcurl's multi interface and
// never block the frame loop. The client is polled once per frame (the
// engine's input stage); completions and their callbacks are delivered on
// the main thread during that poll, never from elsewhere.
//
// A request in flight is an AsyncOperation, so a routine can co_await it.
// TLS always verifies the peer's certificate and host name; what changes is
// only which CA file is trusted (the system's by default).
//
// Outcome of a request (HttpResult):
//   responded  a status line and headers came back (a response exists);
//              false when the connection failed, timed out or was aborted
//              before any answer;
//   finished() the exchange completed (outcome Finished) - only then is the
//              body whole;
//   status     the HTTP status (0 without a response; 0 for file:// reads).
// So "no response at all" is !responded, and an error status such as 500 is
// responded && finished() && status == 500.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/EnumText.h"

namespace engine {

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

// The text made safe to stand in a query value or a path segment: every
// byte but letters, digits and "-._~" becomes %XX (upper-case hex).
std::string EscapeURL(std::string_view text);

// Response headers in the order received; lookups ignore the case of names
// and give the first value of a header.
class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    const HttpHeaderList& all() const { return headers_; }
    void Clear() { headers_.clear(); }

private:
    HttpHeaderList headers_;
};

enum class HttpMethod { Get, Post };

enum class HttpOutcome {
    InFlight = 0,
    Finished = 1, // the exchange completed (whatever the status)
    Failed = 2,   // connection, TLS or protocol failure
    TimedOut = 3, // connect, read or total time-out
    Aborted = 4,  // Abort() or the client shut down
};

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    std::string url; // http://, https:// or file:// (file only with GET)
    // Sent in this order. Names and values holding CR or LF are refused.
    HttpHeaderList headers;
    std::string body; // raw bytes, sent with POST
    // Time to set up the connection (TCP and TLS).
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    // The request ends TimedOut when no byte has come in or gone out for this
    // long once the connection is up (a slow but steady answer never does);
    // zero switches it off. It is checked at each poll, after the poll has
    // taken in what arrived, so a stalled frame loop does not trip it.
    std::chrono::milliseconds readTimeout{std::chrono::seconds(30)};
    // Limit of the whole exchange; zero is none.
    std::chrono::milliseconds totalTimeout{0};
    // The request ends Failed as soon as its answer announces or brings more
    // body bytes than this (zero allows no body at all); absent is no limit.
    std::optional<std::size_t> maxBodyBytes;
    // CA file to trust for this request; empty takes the client's default.
    std::filesystem::path caFile;
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::InFlight;
    bool responded = false;
    long status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error; // why the request did not finish ("" when it did)

    bool finished() const { return outcome == HttpOutcome::Finished; }
};

class HttpClient;

class HttpRequest : public AsyncOperation, public std::enable_shared_from_this<HttpRequest> {
public:
    using Callback = std::function<void(HttpRequest&)>;

    bool isDone() const override { return result_.outcome != HttpOutcome::InFlight; }
    float progress() const override;

    const HttpRequestOptions& options() const { return options_; }
    // Complete once isDone(); before that only the parts received so far.
    const HttpResult& result() const { return result_; }

    // Runs once on the main thread during a poll when the request ends
    // (at once on the next poll when it has already ended).
    void OnDone(Callback callback);
    // Ends the request with outcome Aborted (no effect once it is done).
    void Abort();

    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

private:
    friend class HttpClient;
    struct Transfer;
    explicit HttpRequest(HttpRequestOptions options);

    HttpRequestOptions options_;
    HttpResult result_;
    std::vector<Callback> callbacks_;
    std::unique_ptr<Transfer> transfer_;
    HttpClient* client_ = nullptr;
    std::size_t expected_ = 0;  // announced body length, for progress
    bool notified_ = false;
};

class HttpClient {
public:
    static HttpClient& Instance();

    std::shared_ptr<HttpRequest> Send(HttpRequestOptions options);
    std::shared_ptr<HttpRequest> Get(std::string url);
    std::shared_ptr<HttpRequest> Post(std::string url, HttpHeaderList headers, std::string body);

    // Moves every transfer along without waiting, then delivers the
    // completions. The engine calls it once per frame.
    void Poll();

    // CA file trusted by requests without their own; empty is the system's.
    void SetDefaultCaFile(std::filesystem::path file) { defaultCaFile_ = std::move(file); }
    const std::filesystem::path& defaultCaFile() const { return defaultCaFile_; }

    std::size_t inFlight() const { return active_.size(); }
    // Aborts every request in flight; their callbacks run on the next poll.
    void AbortAll();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

private:
    friend class HttpRequest;
    HttpClient();
    void Start(const std::shared_ptr<HttpRequest>& request);
    void Finish(HttpRequest& request, HttpOutcome outcome, std::string error);
    void Abort(HttpRequest& request);
    // Moves a request on the wire to the delivery list and ends it.
    void Retire(HttpRequest& request, HttpOutcome outcome, std::string error);
    void EndSilentTransfers();
    void Deliver();

    void* multi_ = nullptr;
    std::filesystem::path defaultCaFile_;
    std::vector<std::shared_ptr<HttpRequest>> active_;  // on the wire
    std::vector<std::shared_ptr<HttpRequest>> pending_; // ended, callbacks not yet run
};

} // namespace engine

RC_ENUM_TEXT(engine::HttpOutcome, {engine::HttpOutcome::InFlight, "InFlight"},
             {engine::HttpOutcome::Finished, "Finished"}, {engine::HttpOutcome::Failed, "Failed"},
             {engine::HttpOutcome::TimedOut, "TimedOut"}, {engine::HttpOutcome::Aborted, "Aborted"});
