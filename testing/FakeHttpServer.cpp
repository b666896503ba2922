/*
 * Serves scripted HTTP or HTTPS answers on the loopback address, including answers that arrive
 * late, broken off or not at all. httplib accepts and parses, while Impl takes over each socket
 * and runs its requests through a Connection, which does the plain or TLS transfer and keeps the
 * raw head. Dispatch then records the request, picks a handler, tells the observer and carries out
 * the chosen action. One mutex guards the state shared between test and worker threads, but
 * handlers and the observer run outside it. Stopping shuts the open sockets and wakes waiting
 * workers before it joins the listener.
 */
#include "testing/FakeHttpServer.h"

#include "testing/TestCertificate.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <set>
#include <stdexcept>

namespace testing {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from `a` alone. The casts
    // matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The header lines of a raw request head, in the order sent.
HeaderList ParseHead(const std::string& raw) {
    HeaderList headers;
    std::size_t at = raw.find("\r\n"); // skip the request line
    // Each round starts on the line break before a header. For "GET / HTTP/1.1\r\nHost: a\r\n\r\n"
    // the first break is at 14, the header runs from 16 to 23 and yields Host with "a"; the next
    // round has `at` and `end` both 25, the empty line that ends the head.
    while (at != std::string::npos) {
        at += 2;
        const std::size_t end = raw.find("\r\n", at);
        if (end == std::string::npos || end == at) break;
        const std::string line = raw.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t v = colon + 1;
            while (v < line.size() && (line[v] == ' ' || line[v] == '\t')) ++v;
            std::size_t e = line.size();
            while (e > v && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
            headers.emplace_back(line.substr(0, colon), line.substr(v, e - v));
        }
        at = end;
    }
    return headers;
}

// One accepted connection, plain or TLS, seen by httplib as its stream. It
// keeps the raw bytes of the request head so the header order is known.
class Connection : public httplib::Stream {
public:
    // Borrows both handles: process_and_close_socket frees the SSL object and closes the
    // descriptor after the Connection is gone. A null `ssl` selects plain socket calls.
    Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}

    bool is_readable() const override {
        if (dropped_) return false;
        // Bytes OpenSSL has already decrypted no longer show on the socket, so poll alone could
        // wait for data that is already here.
        if (ssl_ != nullptr && SSL_pending(ssl_) > 0) return true;
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 5000) > 0;
    }
    bool is_writable() const override {
        if (dropped_) return false;
        pollfd p{fd_, POLLOUT, 0};
        return ::poll(&p, 1, 5000) > 0;
    }
    ssize_t read(char* ptr, size_t size) override {
        if (dropped_) return -1;
        // SSL_read takes its length as an int, so one call is capped at 1 MiB (1 << 20); a short
        // read is normal for a stream.
        const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 20));
        const ssize_t n = ssl_ != nullptr ? SSL_read(ssl_, ptr, chunk) : ::recv(fd_, ptr, chunk, 0);
        if (n > 0 && !headDone_) {
            head_.append(ptr, static_cast<size_t>(n));
            // Searching the whole collected head finds a blank line split between two reads. The
            // resize drops body bytes that came in the same read, and later reads are not
            // collected until NextRequest.
            const std::size_t end = head_.find("\r\n\r\n");
            if (end != std::string::npos) {
                head_.resize(end + 4);
                headDone_ = true;
            }
        }
        return n;
    }
    ssize_t write(const char* ptr, size_t size) override { return WriteAll(ptr, size) ? static_cast<ssize_t>(size) : -1; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return fd_; }

    bool WriteAll(const char* ptr, size_t size) {
        // One send may take just part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
        // covers the plain send; SSL_write has no such flag and relies on SIGPIPE being ignored in
        // Impl's constructor.
        while (size > 0 && !dropped_) {
            const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 20));
            const ssize_t n = ssl_ != nullptr ? SSL_write(ssl_, ptr, chunk) : ::send(fd_, ptr, chunk, MSG_NOSIGNAL);
            if (n <= 0) return false;
            ptr += n;
            size -= static_cast<size_t>(n);
        }
        return !dropped_;
    }
    // Ends the exchange without giving up the descriptor, which its worker still has to close. The
    // flag also makes later writes fail, so httplib cannot send its own response after Dispatch
    // has dropped the connection.
    void Drop() {
        dropped_ = true;
        ::shutdown(fd_, SHUT_RDWR);
    }
    bool dropped() const { return dropped_; }
    const std::string& head() const { return head_; }
    // The next request on the same connection: its head is taken anew.
    void NextRequest() {
        head_.clear();
        headDone_ = false;
    }
    // Whether the client sends another request within `idle`.
    bool AwaitsMore(std::chrono::milliseconds idle) const {
        if (dropped_) return false;
        if (ssl_ != nullptr && SSL_pending(ssl_) > 0) return true;
        pollfd p{fd_, POLLIN, 0};
        // Poll reports a connection closed by the client as readable too; the next process_request
        // then finds no request line and fails, which ends the serving loop.
        return ::poll(&p, 1, static_cast<int>(idle.count())) > 0 && !dropped_;
    }

private:
    void Address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        auto* sa = reinterpret_cast<sockaddr*>(&addr);
        // On failure `ip` and `port` keep the caller's values.
        if ((remote ? ::getpeername(fd_, sa, &len) : ::getsockname(fd_, sa, &len)) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            const auto* in = reinterpret_cast<sockaddr_in*>(&addr);
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            const auto* in = reinterpret_cast<sockaddr_in6*>(&addr);
            ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    int fd_;
    SSL* ssl_;
    std::atomic<bool> dropped_{false};
    std::string head_;
    bool headDone_ = false;
};

// Status line and headers announcing the whole body, written by hand for the
// answers that then send less of it, or send it slowly.
std::string RawHead(const FakeResponse& response, std::string_view reason) {
    // The length is that of the whole body even if less will be sent; this lets a client recognise
    // a body that was cut short.
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + std::string(reason) +
                       "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

// The connection whose request the current worker thread handles.
thread_local Connection* tConnection = nullptr;

} // namespace

// Derives from httplib::Server to replace its handling of an accepted socket. The listener thread
// accepts, pool workers serve one connection each, and the test's thread changes routes and reads
// records.
class FakeHttpServer::Impl : public httplib::Server {
public:
    Impl(Scheme scheme, int port) {
        // Writes to a connection the client has closed must fail, not kill the process.
        std::signal(SIGPIPE, SIG_IGN);
        // For plain HTTP `ctx_` stays null, and that is what later makes a connection skip the TLS
        // handshake.
        if (scheme == Scheme::Https) {
            const auto& cert = TestCertificate::Shared();
            ctx_ = SSL_CTX_new(TLS_server_method());
            if (ctx_ == nullptr || SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION) != 1 ||
                SSL_CTX_use_certificate_file(ctx_, cert.certFile().c_str(), SSL_FILETYPE_PEM) != 1 ||
                SSL_CTX_use_PrivateKey_file(ctx_, cert.keyFile().c_str(), SSL_FILETYPE_PEM) != 1)
                throw std::runtime_error("fake server: TLS set-up failed");
        }
        // Idle kept connections hold a worker each; enough workers that a
        // client's parallel requests never wait for one.
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // What the answers announce ("Keep-Alive: timeout=5, max=100000").
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kIdleTimeout).count());
        set_keep_alive_max_count(kMaxRequests);
        const auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
        // Every path matches here, so httplib's own routing decides nothing and Dispatch looks up
        // the test's routes, which may change while the server runs.
        Get(".*", dispatch);
        Post(".*", dispatch);
        Put(".*", dispatch);
        Delete(".*", dispatch);
        Patch(".*", dispatch);
        Options(".*", dispatch);
        // Both ways of binding end in one check: bind_to_any_port gives the chosen port or -1, and
        // a failed fixed port is turned into -1.
        if (port == 0) port_ = bind_to_any_port("127.0.0.1");
        else port_ = bind_to_port("127.0.0.1", port) ? port : -1;
        if (port_ <= 0)
            throw std::runtime_error(port == 0 ? "fake server: no free port"
                                               : "fake server: port " + std::to_string(port) + " is not free");
        // Binding came first, so a taken port throws in the constructor and not on the thread.
        // Waiting until the server runs also matters for a quick StopAll, since httplib's stop()
        // has no effect before that.
        listener_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Impl() override {
        // Must come before the context is freed: workers create their SSL objects from it, and the
        // listener returns only when the pool has finished.
        StopAll();
        if (ctx_ != nullptr) SSL_CTX_free(ctx_);
    }

    int port() const { return port_; }

    void SetRoute(const std::string& method, const std::string& path, FakeHttpServer::Handler handler) {
        std::lock_guard lock(mutex_);
        // Setting the same method and path again replaces the handler; a request already past its
        // lookup keeps the copy it took.
        routes_[{method, path}] = std::move(handler);
    }

    void SetPrefixRoute(const std::string& method, const std::string& prefix, FakeHttpServer::Handler handler) {
        std::lock_guard lock(mutex_);
        prefixRoutes_[{method, prefix}] = std::move(handler);
    }

    void SetObserver(FakeHttpServer::Observer observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return recorded_;
    }

    std::size_t Connections() const {
        std::lock_guard lock(mutex_);
        return connections_;
    }

    void SetKeepAlive(bool on) {
        std::lock_guard lock(mutex_);
        keepAlive_ = on;
    }

    void ReleaseSilent() {
        {
            std::lock_guard lock(mutex_);
            ++releases_;
        }
        wake_.notify_all();
    }

    void StopAll() {
        {
            std::lock_guard lock(mutex_);
            // Stop and both destructors lead here, so calls after the first return at once.
            if (stopping_) return;
            stopping_ = true;
            // Shutdown wakes workers blocked on these sockets but leaves closing to them. As the
            // flag is set under the same lock, a new connection is either in `open_` and shut
            // here, or sees the flag and closes itself.
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        }
        wake_.notify_all();
        stop();
        if (listener_.joinable()) listener_.join();
    }

private:
    bool process_and_close_socket(socket_t sock) override {
        // Limits each blocking receive or send to 5 seconds, those of the TLS handshake included,
        // so a client that connects and says nothing does not hold its worker for good.
        timeval timeout{5, 0};
        ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        // An answer goes out as soon as it is written, as from a real
        // server: on a kept connection its body would otherwise wait for the
        // client's (delayed) acknowledgement of its head, 40 ms.
        const int noDelay = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(sock);
                return false;
            }
            open_.insert(sock);
            // Counted before the handshake, so a client that rejects the certificate still adds
            // one.
            ++connections_;
        }
        SSL* ssl = nullptr;
        bool ok = true;
        if (ctx_ != nullptr) {
            ssl = SSL_new(ctx_);
            ok = ssl != nullptr && SSL_set_fd(ssl, sock) == 1 && SSL_accept(ssl) == 1;
        }
        if (ok) {
            Connection connection(sock, ssl);
            tConnection = &connection;
            // Requests one after another on the connection, as long as the
            // client sends them (until it closes it, it idles too long, an
            // answer ends it or the server stops).
            for (std::size_t served = 1;; ++served) {
                bool keep = false;
                {
                    std::lock_guard lock(mutex_);
                    // Read anew for each request, so SetKeepAlive also affects connections already
                    // open. `served` starts at 1, which makes request 100000 the last: `keep` is
                    // false for it.
                    keep = keepAlive_ && !stopping_ && served < kMaxRequests;
                }
                bool closed = false;
                connection.NextRequest();
                // Passing !keep makes httplib announce the close in its answer; `closed` comes
                // back true when the client asked for it.
                if (!process_request(connection, !keep, closed, {}) || closed || !keep) break;
                if (!connection.AwaitsMore(kIdleTimeout)) break;
            }
            tConnection = nullptr;
            // A dropped connection gets no TLS closing message, as its socket is already shut in
            // both directions.
            if (ssl != nullptr && !connection.dropped()) SSL_shutdown(ssl);
        }
        if (ssl != nullptr) SSL_free(ssl);
        {
            // The descriptor leaves the set before it is closed. In the other order the system
            // could reuse the number and StopAll would shut an unrelated socket.
            std::lock_guard lock(mutex_);
            open_.erase(sock);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }

    void Dispatch(const httplib::Request& req, httplib::Response& res) {
        // Set by process_and_close_socket on this same thread, which calls process_request and so
        // Dispatch; it is never null here.
        Connection& connection = *tConnection;
        RecordedRequest recorded{req.method, req.path, req.target, ParseHead(connection.head()), req.body};
        FakeHttpServer::Handler handler;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the handler runs, so a handler or a client that has its answer
            // already finds the request in requests().
            recorded_.push_back(recorded);
            // An exact route wins over a prefix route, however long the prefix. The handler is
            // copied so that it can run after the lock is released.
            const auto it = routes_.find({req.method, req.path});
            if (it != routes_.end()) handler = it->second;
            else handler = LongestPrefixRoute(req.method, req.path);
        }
        // Runs unlocked, since a handler that adds a route or reads requests() would otherwise
        // block on the mutex its own thread holds. Handlers of parallel requests can run at the
        // same time and must guard what they share.
        const FakeResponse response =
            handler ? handler(recorded) : FakeResponse::Text(404, "no route for " + req.method + " " + req.path);
        FakeHttpServer::Observer observer;
        {
            std::lock_guard lock(mutex_);
            observer = observer_;
        }
        // Told before the delay and before anything is sent. Status 0 stands for the actions that
        // send no status line, Drop and NeverAnswer; the last argument is false when no route
        // matched and the 404 is used.
        if (observer)
            observer(recorded, response.action == FakeResponse::Action::Answer || response.action == FakeResponse::Action::CutBody ||
                                       response.action == FakeResponse::Action::Trickle
                                   ? response.status
                                   : 0,
                     static_cast<bool>(handler));

        if (response.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            // Only stopping ends the delay early: ReleaseSilent wakes this wait too, but the
            // condition is still false and it goes on.
            wake_.wait_for(lock, response.delay, [this] { return stopping_; });
            if (stopping_) return connection.Drop();
        }
        switch (response.action) {
        case FakeResponse::Action::Answer:
            // Only this action leaves the sending to httplib, after Dispatch returns; the others
            // write for themselves or not at all, and then drop the connection.
            res.status = response.status;
            for (const auto& [name, value] : response.headers) res.set_header(name, value);
            res.body = response.body;
            return;
        case FakeResponse::Action::Drop:
            return connection.Drop();
        case FakeResponse::Action::NeverAnswer: {
            std::unique_lock lock(mutex_);
            // Comparing a count instead of a flag frees just the requests already waiting. One
            // that noted 0 leaves when the count becomes 1; one arriving afterwards notes 1 and
            // waits for the next release.
            const int releases = releases_;
            wake_.wait(lock, [&] { return stopping_ || releases_ != releases; });
            return connection.Drop();
        }
        case FakeResponse::Action::CutBody: {
            // Half is rounded down: a body of 11 bytes announces 11 and sends 5 before the drop.
            const std::string head = RawHead(response, "Cut") + response.body.substr(0, response.body.size() / 2);
            connection.WriteAll(head.data(), head.size());
            return connection.Drop();
        }
        case FakeResponse::Action::Trickle: {
            const std::string head = RawHead(response, "Trickle");
            if (!connection.WriteAll(head.data(), head.size())) return connection.Drop();
            for (const char byte : response.body) {
                std::unique_lock lock(mutex_);
                // The wait comes before each byte, so 3 bytes at 100 ms take about 300 ms. It
                // doubles as the check for stopping.
                if (wake_.wait_for(lock, response.interval, [this] { return stopping_; })) break;
                // The write may block on a slow client, and holding the mutex meanwhile would
                // stall the other workers and StopAll.
                lock.unlock();
                if (!connection.WriteAll(&byte, 1)) break;
            }
            // Dropped even after the full body, because httplib would otherwise add a response of
            // its own.
            return connection.Drop();
        }
        }
    }

    // The handler of the longest prefix of `path` routed for `method`.
    FakeHttpServer::Handler LongestPrefixRoute(const std::string& method, const std::string& path) const {
        // The caller holds the mutex, as this walks the shared map; the result is a copy and stays
        // valid after unlocking.
        const FakeHttpServer::Handler* best = nullptr;
        std::size_t bestLength = 0;
        for (const auto& [key, handler] : prefixRoutes_) {
            const auto& [m, prefix] = key;
            // For "/a/b/c" both "/a" and "/a/b" match, and length 4 beats 2. The match is plain
            // text, so "/a" also takes "/ab". The test for no match yet lets an empty prefix of
            // length 0 serve as a catch-all.
            if (m == method && path.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
                best = &handler;
                bestLength = prefix.size();
            }
        }
        return best ? *best : FakeHttpServer::Handler{};
    }

    static constexpr int kWorkers = 64;
    static constexpr std::size_t kMaxRequests = 100000; // on one connection
    static constexpr std::chrono::milliseconds kIdleTimeout{5000};

    SSL_CTX* ctx_ = nullptr;
    int port_ = 0;
    // Connections accepted since the start, not those open now.
    std::size_t connections_ = 0;
    bool keepAlive_ = true;
    std::thread listener_;
    // Guards the flags, counts, sets, routes, records and observer below and above, and is the
    // mutex `wake_` waits with; mutable so that const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int releases_ = 0;
    std::set<int> open_;
    std::map<std::pair<std::string, std::string>, FakeHttpServer::Handler> routes_;
    std::map<std::pair<std::string, std::string>, FakeHttpServer::Handler> prefixRoutes_;
    std::vector<RecordedRequest> recorded_;
    FakeHttpServer::Observer observer_;
};

FakeResponse FakeResponse::Text(int status, std::string body, HeaderList headers) {
    FakeResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

FakeResponse FakeResponse::Dropped() {
    FakeResponse r;
    r.action = Action::Drop;
    return r;
}

FakeResponse FakeResponse::Silent() {
    FakeResponse r;
    r.action = Action::NeverAnswer;
    return r;
}

FakeResponse FakeResponse::Trickled(std::string body, std::chrono::milliseconds interval) {
    FakeResponse r;
    r.body = std::move(body);
    r.interval = interval;
    r.action = Action::Trickle;
    return r;
}

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    // The name is compared without regard to case, and the first of several equal names in the
    // order sent is returned.
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

FakeHttpServer::FakeHttpServer(Scheme scheme, int port)
    : scheme_(scheme), impl_(std::make_unique<Impl>(scheme, port)) {
    port_ = impl_->port();
}

FakeHttpServer::~FakeHttpServer() { Stop(); }

void FakeHttpServer::Route(const std::string& method, const std::string& path, FakeResponse response) {
    // The response is captured by value, so each request gets the same answer whatever the caller
    // does with its own copy.
    impl_->SetRoute(method, path, [response](const RecordedRequest&) { return response; });
}

void FakeHttpServer::Route(const std::string& method, const std::string& path, Handler handler) {
    impl_->SetRoute(method, path, std::move(handler));
}

void FakeHttpServer::RoutePrefix(const std::string& method, const std::string& prefix, Handler handler) {
    impl_->SetPrefixRoute(method, prefix, std::move(handler));
}

void FakeHttpServer::RouteSequence(const std::string& method, const std::string& path,
                                   std::vector<FakeResponse> responses) {
    // With an empty list size() - 1 would wrap round to a huge index.
    if (responses.empty()) throw std::invalid_argument("RouteSequence needs at least one response");
    auto script = std::make_shared<std::vector<FakeResponse>>(std::move(responses));
    // Dispatch copies the handler for each request. The shared counter makes those copies advance
    // one sequence, and being atomic it gives parallel requests different positions.
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    impl_->SetRoute(method, path, [script, next](const RecordedRequest&) {
        const std::size_t at = next->fetch_add(1);
        // The last response repeats: with three of them, calls 0, 1, 2 and 3 get entries 0, 1, 2
        // and 2.
        return (*script)[std::min(at, script->size() - 1)];
    });
}

std::string FakeHttpServer::url(std::string_view path) const {
    // The path is appended as it is, so it needs its own leading slash.
    return (scheme_ == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) +
           std::string(path);
}

// The same certificate file the HTTPS context loads, for a client to verify the server with.
std::filesystem::path FakeHttpServer::caFile() const { return TestCertificate::Shared().certFile(); }

std::vector<RecordedRequest> FakeHttpServer::requests() const { return impl_->Requests(); }

void FakeHttpServer::SetObserver(Observer observer) { impl_->SetObserver(std::move(observer)); }
std::size_t FakeHttpServer::requestCount() const { return impl_->Requests().size(); }
std::size_t FakeHttpServer::connectionCount() const { return impl_->Connections(); }
void FakeHttpServer::SetKeepAlive(bool on) { impl_->SetKeepAlive(on); }
void FakeHttpServer::ReleaseSilent() { impl_->ReleaseSilent(); }
void FakeHttpServer::Stop() { impl_->StopAll(); }

} // namespace testing
