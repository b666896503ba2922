#pragma once
// A scripted HTTP(S) server on the loopback interface, for tests. It starts on
// a free port of 127.0.0.1 at construction and stops at destruction. Each
// route (method and path) answers with a scripted response or a handler's;
// every request is recorded with its headers in the order they were sent.
// The HTTPS form serves the process's TestCertificate, so clients verify it
// by trusting caFile().
//
// Connections are kept alive, as a real server keeps them: a client sends
// its next requests on the connection it opened, until it closes it, leaves
// it idle for 5 s or an answer ends it (Drop, NeverAnswer, CutBody,
// Trickle). Handlers run on the server's worker threads.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct FakeResponse {
    enum class Action {
        Answer,      // status, headers and body after `delay`
        Drop,        // close the connection after `delay` without answering
        NeverAnswer, // keep the connection open without a word until released or stopped
        CutBody,     // status and headers announcing the whole body, half of it, then close
        Trickle,     // status and headers announcing the whole body, then one byte of it
                     // every `interval` (the first after `interval`), then close
    };
    int status = 200;
    HeaderList headers;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::chrono::milliseconds interval{0}; // Trickle: pause before each byte of the body
    Action action = Action::Answer;

    static FakeResponse Text(int status, std::string body, HeaderList headers = {});
    static FakeResponse Dropped();
    static FakeResponse Silent();
    static FakeResponse Trickled(std::string body, std::chrono::milliseconds interval);
};

struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string target; // as sent, with the query
    HeaderList headers; // as sent, in order
    std::string body;

    // First value of a header; names compare without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

class FakeHttpServer {
public:
    enum class Scheme { Http, Https };
    using Handler = std::function<FakeResponse(const RecordedRequest&)>;

    // `port` 0 takes a free port; another port must be free
    // (std::runtime_error otherwise).
    explicit FakeHttpServer(Scheme scheme = Scheme::Https, int port = 0);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    void Route(const std::string& method, const std::string& path, FakeResponse response);
    void Route(const std::string& method, const std::string& path, Handler handler);
    // Every path that starts with `prefix` and has no route of its own; the
    // longest such prefix wins.
    void RoutePrefix(const std::string& method, const std::string& prefix, Handler handler);
    // Each request takes the next response; the last one repeats.
    void RouteSequence(const std::string& method, const std::string& path, std::vector<FakeResponse> responses);

    // "https://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = "") const;
    int port() const { return port_; }
    Scheme scheme() const { return scheme_; }
    // The certificate to trust for the HTTPS form.
    std::filesystem::path caFile() const;

    // Told of every request once its answer is chosen, on the worker thread
    // that serves it: the request, the answer's status (0 when the
    // connection is dropped or held without an answer) and whether a route
    // answered it (false: no route, answered 404).
    using Observer = std::function<void(const RecordedRequest& request, int status, bool routed)>;
    void SetObserver(Observer observer);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // The connections accepted so far.
    std::size_t connectionCount() const;
    // Off: every connection carries one request (the answer says
    // "Connection: close"). For tests of a connection that ends under a
    // request (Drop, NeverAnswer): libcurl sends a request again, once and
    // unasked, on a new connection when a kept one ends under it without a
    // word, which a test counting the requests of a drop would see.
    void SetKeepAlive(bool on);
    // Drops every connection held by NeverAnswer (later ones are held again).
    void ReleaseSilent();
    // Stops accepting and ends every open connection; the destructor calls it.
    void Stop();

    class Impl;

private:
    Scheme scheme_;
    int port_ = 0;
    std::unique_ptr<Impl> impl_;
};

} // namespace testing
