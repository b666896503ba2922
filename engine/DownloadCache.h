#pragma once
// The engine's download of whole files (content packs, pictures) over the
// HTTP client, with a disk cache keyed by address.
//
// A fetch with reuse on first looks for a cached copy of its address: with an
// expected checksum (CRC-32 of the whole file) or size, the copy serves only
// when it matches them; without, any copy serves. Otherwise the file is
// downloaded and checked: an answer that is not a finished 2xx, that is
// larger than the request's limit, that takes longer than its time-out, or
// that differs from the expected size or checksum fails the fetch with the
// reason, and nothing of it is cached. A good download replaces the cached
// copy of its address. The cache folder is kept under its size limit by
// dropping the copies written longest ago.
//
// A fetch is an AsyncOperation a routine can co_await; it ends on the main
// thread during the HTTP client's poll (a cache hit or a refused request at
// once, in Fetch).
#include "engine/AsyncOperation.h"
#include "engine/HttpClient.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct DownloadRequest {
    std::string url; // http://, https:// or file://
    std::optional<std::uint32_t> expectedChecksum; // CRC-32 of the whole file
    std::optional<std::uint64_t> expectedSize;     // bytes
    // Larger files are refused as they arrive (also when the expected size
    // is larger).
    std::size_t maxBytes = 64u << 20;
    // The whole exchange, and the longest silence once connected.
    std::chrono::milliseconds timeout{std::chrono::seconds(120)};
    std::chrono::milliseconds readTimeout{std::chrono::seconds(20)};
    // Take a fitting cached copy; off always downloads.
    bool reuse = true;
    // Keep the downloaded file in the cache.
    bool store = true;
};

class Download final : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override;

    const DownloadRequest& request() const { return request_; }
    // Once done: the file arrived (or came from the cache) and passed its checks.
    bool ok() const { return done_ && error_.empty(); }
    // Why it did not ("" while running and when ok).
    const std::string& error() const { return error_; }
    // The file's bytes (empty unless ok).
    const std::string& bytes() const { return bytes_; }
    bool fromCache() const { return fromCache_; }
    // Ends a running fetch with the error "aborted".
    void Abort();

    explicit Download(DownloadRequest request) : request_(std::move(request)) {}
    // A fetch nobody holds any more stops its transfer.
    ~Download() override;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

private:
    friend class DownloadCache;
    void Finish(std::string error, std::string bytes = {}, bool fromCache = false);

    DownloadRequest request_;
    std::shared_ptr<HttpRequest> http_;
    std::string bytes_;
    std::string error_;
    bool fromCache_ = false;
    bool done_ = false;
};

class DownloadCache {
public:
    // The folder of cached copies: its own setting, else
    // Device::temporaryCachePath() + "/downloads".
    static std::filesystem::path folder();
    static void SetFolder(std::filesystem::path folder);
    // Bytes the folder may hold (default 256 MiB).
    static std::uint64_t maxCacheBytes();
    static void SetMaxCacheBytes(std::uint64_t bytes);

    static std::shared_ptr<Download> Fetch(DownloadRequest request);
    // Drops the cached copy of an address (nothing when there is none).
    static void Forget(const std::string& url);
    // The cached copy's bytes, or nullopt.
    static std::optional<std::string> Cached(const std::string& url);
};

} // namespace engine
