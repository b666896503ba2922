/*
 * Runs HTTP requests and file reads on one libcurl multi handle that a frame poller drives, so
 * callbacks run on the thread that runs the frames. Send checks a request and puts it in active_,
 * and Poll moves the transfers on and retires the ended ones into pending_, from which Deliver
 * calls their callbacks. A request refused at the start goes straight to pending_, so its
 * callbacks also wait for a poll. The libcurl callbacks hold raw pointers to the request and its
 * transfer, which active_ keeps alive while the transfer runs.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>

namespace engine {
namespace {

// Compares without regard to case, as header names and URL schemes require. The cast to unsigned
// char is needed because tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Header lines arrive from libcurl with their line ending, which is cut here as well.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A line break inside a name or value would start another header line in the request.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool HasHeader(const HttpHeaderList& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

void LogWarning(const std::string& text) { Log::Warning("HTTP: " + text); }

} // namespace

// ---------------------------------------------------------------- headers

void HttpHeaders::Add(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }

// Gives the first match. A header that was sent several times keeps its separate entries in the
// list.
std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : headers_)
        if (SameName(n, name)) return v;
    return std::nullopt;
}

// ---------------------------------------------------------------- transfer

struct HttpRequest::Transfer {
    // The transfer owns the easy handle and the header list, while the multi handle belongs to the
    // client.
    CURL* easy = nullptr;
    CURLM* multi = nullptr; // set while the easy handle is added
    curl_slist* headers = nullptr;
    // libcurl writes its message here during the transfer, so the buffer has to live as long as
    // the easy handle.
    char error[CURL_ERROR_SIZE] = {};
    // For the read time-out: whether the connection is up, and when a byte
    // last came in or went out.
    bool connected = false;
    // Read only once connected is true, and the callback that sets connected also calls Touch, so
    // the initial value is not used.
    std::chrono::steady_clock::time_point lastByte;
    curl_off_t sent = 0;
    // The answer grew past the request's maxBodyBytes.
    bool tooLarge = false;

    // The steady clock does not jump when the system time is changed.
    void Touch() { lastByte = std::chrono::steady_clock::now(); }

    ~Transfer() {
        // The order matters: the easy handle must leave the multi handle before its cleanup, and
        // the header list goes last because the handle still refers to it.
        if (multi != nullptr) curl_multi_remove_handle(multi, easy);
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// ---------------------------------------------------------------- request

HttpRequest::HttpRequest(HttpRequestOptions options) : options_(std::move(options)) {}
// Defined here, where Transfer is a complete type, so that its destructor can run.
HttpRequest::~HttpRequest() = default;

// Stays at 0.99 or below until the request is done: 500 of 1000 bytes gives 0.5, and 1000 of 1000
// still gives 0.99. With no announced length it stays 0, which also avoids a division by zero.
float HttpRequest::progress() const {
    if (isDone()) return 1.0f;
    if (expected_ == 0) return 0.0f;
    return std::min(0.99f, static_cast<float>(result_.body.size()) / static_cast<float>(expected_));
}

// On a request that is already done the callback is not called here. The request is queued again
// and the next Deliver calls it.
void HttpRequest::OnDone(Callback callback) {
    if (!callback) return;
    callbacks_.push_back(std::move(callback));
    if (isDone()) {
        auto& pending = HttpClient::Instance().pending_;
        // A request may still be waiting in pending_, and then the new callback simply goes along
        // with the others. During its own Deliver it is no longer in the list, so it is queued for
        // the following poll.
        const bool queued = std::any_of(pending.begin(), pending.end(), [this](const auto& r) { return r.get() == this; });
        if (!queued) pending.push_back(shared_from_this());
    }
}

// Has no effect once the request is done. Otherwise the callbacks still run, at the next poll,
// with the outcome Aborted.
void HttpRequest::Abort() {
    if (!isDone()) HttpClient::Instance().Abort(*this);
}

// ---------------------------------------------------------------- client

std::string EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Taken as unsigned so that the shift below gives 0 to 15 for bytes above 127 too.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte: a space (0x20) becomes "%20", and a two-byte UTF-8 character
            // becomes two such groups.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // The token is not kept, since the poller is meant to last as long as the world it is added
    // to.
    Engine::Instance().AddFramePoller([this] { Poll(); });
    // A renewed engine has dropped its pollers: requests of the old world end
    // without callbacks, and the client polls again in the new one.
    Statics::Register([this] {
        // Callers may still hold these requests, so each is given a final outcome. Dropping the
        // transfer also takes its handle out of the multi handle.
        for (auto& request : active_) {
            request->transfer_.reset();
            request->result_.outcome = HttpOutcome::Aborted;
            request->result_.error = "aborted";
            request->callbacks_.clear();
        }
        active_.clear();
        pending_.clear();
        defaultCaFile_.clear();
        Engine::Instance().AddFramePoller([this] { Poll(); });
    });
}

HttpClient::~HttpClient() {
    // Callers may hold requests longer than the client lives, so the transfers are ended
    // explicitly. Their handles must be out of the multi handle before it is cleaned up.
    for (auto& request : active_) request->transfer_.reset();
    active_.clear();
    pending_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) {
    HttpRequestOptions options;
    options.url = std::move(url);
    return Send(std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string url, HttpHeaderList headers, std::string body) {
    HttpRequestOptions options;
    options.method = HttpMethod::Post;
    options.url = std::move(url);
    options.headers = std::move(headers);
    options.body = std::move(body);
    return Send(std::move(options));
}

// The returned request may already have failed. Callbacks added right after the call are still
// reached, because delivery waits for a poll.
std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(options)));
    Start(request);
    return request;
}

// Sets up the transfer without moving any data, which begins with the next Poll. Each refusal puts
// the request in pending_ directly, because Retire handles only requests found in active_.
void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    const HttpRequestOptions& o = request->options_;
    const bool https = StartsWithNoCase(o.url, "https://");
    const bool file = StartsWithNoCase(o.url, "file://");
    if (!https && !file && !StartsWithNoCase(o.url, "http://")) {
        pending_.push_back(request);
        return Finish(*request, HttpOutcome::Failed, "unsupported address: " + o.url);
    }
    if (file && o.method != HttpMethod::Get) {
        pending_.push_back(request);
        return Finish(*request, HttpOutcome::Failed, "a file address can only be read");
    }
    for (const auto& [name, value] : o.headers) {
        // A colon in the name would move the point where the value begins.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            pending_.push_back(request);
            return Finish(*request, HttpOutcome::Failed, "malformed request header: " + name);
        }
    }

    auto transfer = std::make_unique<HttpRequest::Transfer>();
    CURL* easy = transfer->easy = curl_easy_init();
    if (easy == nullptr) {
        pending_.push_back(request);
        return Finish(*request, HttpOutcome::Failed, "out of transfer handles");
    }
    curl_easy_setopt(easy, CURLOPT_URL, o.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects never leave HTTPS, and never lead to the file system.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its time-outs, since signal handlers are shared by the
    // whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl check that the certificate names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The request's own file comes before the client's default. If both are empty, libcurl's
    // built-in setting stays.
    const std::filesystem::path& ca = o.caFile.empty() ? defaultCaFile_ : o.caFile;
    if (!ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
    // Zero selects libcurl's default connect time-out, not an unlimited wait.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
    // Zero or less leaves the whole transfer without a time limit.
    if (o.totalTimeout.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
    if (o.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes, where libcurl would otherwise stop
        // at the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.body.size()));
        // libcurl does not copy this data. It stays in the request's options, which must not
        // change while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, o.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : o.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // The append copies the text, so the local string may go. It returns the head of the list,
        // which is new when the list was empty.
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // The body goes out at once (no "Expect: 100-continue" round trip), and a
    // raw POST body gets no form content type the caller did not ask for.
    if (!HasHeader(o.headers, "Expect")) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (o.method == HttpMethod::Post && !HasHeader(o.headers, "Content-Type"))
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    // The list is used in place, not copied, so it is kept in the transfer until the easy handle
    // is gone.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    HttpRequest* raw = request.get();
    // Lets Poll find the request again from a finished easy handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // The read time-out is this client's own (see Poll): libcurl's low-speed
    // limit is an average over the period, so a slow but steady answer would
    // trip it. These callbacks note when the connection is up and each byte.
    using DataFn = size_t (*)(char*, size_t, size_t, void*);
    // Held in a typed function pointer first, because curl_easy_setopt is variadic and would not
    // convert a lambda to one.
    DataFn onBody = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& r = *static_cast<HttpRequest*>(user);
        r.transfer_->Touch();
        const auto& max = r.options_.maxBodyBytes;
        // Tested before appending, so the body does not grow past the limit. With a limit of 1000
        // and 900 bytes held, a block of 100 is taken and one of 200 ends the transfer.
        if (max && r.result_.body.size() + size * count > *max) {
            r.transfer_->tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        r.result_.body.append(data, size * count);
        return size * count;
    };
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    using PrereqFn = int (*)(void*, char*, char*, int, int);
    // libcurl calls this when the connection is ready and before the request is sent, so the time
    // spent connecting does not count towards the read time-out.
    PrereqFn onConnected = [](void* user, char*, char*, int, int) -> int {
        auto& t = *static_cast<HttpRequest::Transfer*>(user);
        t.connected = true;
        t.Touch();
        return CURL_PREREQFUNC_OK;
    };
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, transfer.get());
    using ProgressFn = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    ProgressFn onProgress = [](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) -> int {
        auto& t = *static_cast<HttpRequest::Transfer*>(user);
        // libcurl also calls this when nothing has moved, so only a changed upload count is taken
        // as activity. Received bytes are noted by the body and header callbacks.
        if (sent != t.sent) {
            t.sent = sent;
            t.Touch();
        }
        // Any other value could end the transfer.
        return 0;
    };
    // The transfer, not the request: libcurl reports progress once more while
    // the transfer is being taken down.
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress calls are off by default and have to be switched on for the callback above.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Receives one whole header line per call. The empty line that ends the headers has no colon,
    // so it falls through both branches.
    DataFn onHeader = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& r = *static_cast<HttpRequest*>(user);
        r.transfer_->Touch();
        const std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line: an interim answer or a redirect went before.
            r.result_.responded = true;
            // After a 302 followed by a 200, only the headers and body of the 200 remain.
            r.result_.headers.Clear();
            r.result_.body.clear();
            r.expected_ = 0;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(Trim(line.substr(0, colon)));
            std::string value(Trim(line.substr(colon + 1)));
            if (SameName(name, "Content-Length")) {
                // Text that is not a number gives 0, which progress() treats as an unknown length.
                r.expected_ = std::strtoull(value.c_str(), nullptr, 10);
                if (r.options_.maxBodyBytes && r.expected_ > *r.options_.maxBodyBytes) {
                    r.transfer_->tooLarge = true;
                    return 0; // announced too large: ends the transfer before the body
                }
            }
            r.result_.headers.Add(std::move(name), std::move(value));
        }
        // Returning a count other than the one received makes libcurl end the transfer.
        return size * count;
    };
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);

    auto* multi = static_cast<CURLM*>(multi_);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        // The request takes the transfer so that Finish frees it. Its multi field is still null,
        // so the destructor does not try to remove a handle that was not added.
        raw->transfer_ = std::move(transfer);
        pending_.push_back(request);
        return Finish(*raw, HttpOutcome::Failed, "cannot start the transfer");
    }
    transfer->multi = multi;
    // The body and header callbacks reach the transfer through the request, so this must be in
    // place before the first perform, which happens in Poll.
    raw->transfer_ = std::move(transfer);
    active_.push_back(request);
}

// Frees the transfer first, so whatever is needed from it, such as the error text or the status,
// must be copied out before the call. Moving the request between the lists is left to the caller.
void HttpClient::Finish(HttpRequest& request, HttpOutcome outcome, std::string error) {
    request.transfer_.reset();
    request.result_.outcome = outcome;
    request.result_.error = std::move(error);
    if (outcome != HttpOutcome::Finished && outcome != HttpOutcome::Aborted)
        LogWarning(std::string(EnumName(outcome)) + " " + request.options_.url + ": " + request.result_.error);
}

// Ends a running request and queues it for delivery. A request that is not in active_ is left
// alone, so it cannot be ended twice this way.
void HttpClient::Retire(HttpRequest& request, HttpOutcome outcome, std::string error) {
    const auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r.get() == &request; });
    if (it == active_.end()) return;
    // Added to pending_ before the erase, because active_ may hold the last reference to the
    // request.
    pending_.push_back(*it);
    active_.erase(it);
    Finish(request, outcome, std::move(error));
}

void HttpClient::Abort(HttpRequest& request) { Retire(request, HttpOutcome::Aborted, "aborted"); }

// Each Abort removes the front entry, so the loop ends. No callback runs in between that could add
// a request.
void HttpClient::AbortAll() {
    while (!active_.empty()) Abort(*active_.front());
}

// Delivery runs even with no active transfer, since pending_ may hold refused requests or
// callbacks added late.
void HttpClient::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (!active_.empty()) {
        int running = 0;
        // Does the work that is possible now and returns without waiting, so the frame is not held
        // up by the network.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // The result is copied now because the message becomes invalid once Retire takes the
            // handle out of the multi handle.
            const CURLcode code = message->data.result;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            // The size limit is named first, since libcurl would report it as a mere write error.
            // Next comes the detailed message, and the general text for the code is used if that
            // one is empty.
            const std::string detail =
                request->transfer_->tooLarge
                    ? "answer larger than " + std::to_string(request->options_.maxBodyBytes.value_or(0)) + " bytes"
                    : (request->transfer_->error[0] ? request->transfer_->error : curl_easy_strerror(code));
            request->result_.status = status;
            if (code == CURLE_OK) {
                request->result_.responded = true; // also for file reads, which have no status line
                Retire(*request, HttpOutcome::Finished, "");
            } else {
                // libcurl gives the same code for the connect and the total time-out, and both
                // become TimedOut.
                Retire(*request, code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed, detail);
            }
        }
        EndSilentTransfers();
    }
    Deliver();
}

void HttpClient::EndSilentTransfers() {
    // Runs right after a perform, so bytes that waited in the socket while
    // the frame loop was busy have been counted.
    const auto now = std::chrono::steady_clock::now();
    // Collected first, because Retire erases from active_ and would upset a loop running over it.
    std::vector<HttpRequest*> silent;
    for (const auto& request : active_) {
        const auto limit = request->options_.readTimeout;
        const HttpRequest::Transfer& transfer = *request->transfer_;
        // A limit of zero or less turns the check off, and before the connection is up the connect
        // time-out applies instead. With a limit of 5000 ms, a transfer whose last byte came 5200
        // ms ago is ended.
        if (limit.count() > 0 && transfer.connected && now - transfer.lastByte >= limit) silent.push_back(request.get());
    }
    for (HttpRequest* request : silent) {
        // Read before Retire, which frees the easy handle. The status may already be known if the
        // answer stopped midway.
        curl_easy_getinfo(request->transfer_->easy, CURLINFO_RESPONSE_CODE, &request->result_.status);
        Retire(*request, HttpOutcome::TimedOut,
               "no data for " + std::to_string(request->options_.readTimeout.count()) + " ms");
    }
}

void HttpClient::Deliver() {
    // Callbacks may send new requests or add callbacks; those wait for the next poll.
    std::vector<std::shared_ptr<HttpRequest>> done;
    // The local list also keeps each request alive through its callbacks, even if the caller has
    // let go of it.
    done.swap(pending_);
    for (const auto& request : done) {
        // Taken out before the calls, so that each callback runs once and one added meanwhile goes
        // into the request's emptied list.
        auto callbacks = std::move(request->callbacks_);
        // A moved-from container has no guaranteed content, so it is emptied explicitly.
        request->callbacks_.clear();
        for (auto& callback : callbacks) {
            try {
                callback(*request);
            } catch (...) {
                // The other callbacks and requests still get their answers.
                Log::Error("HTTP: a callback of " + request->options_.url +
                           " threw: " + detail::WhatOf(std::current_exception()));
            }
        }
    }
}

} // namespace engine
