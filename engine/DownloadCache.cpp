/*
 * Fetches whole files over the HTTP client and keeps copies on disk, two files per address: the
 * bytes and the address they belong to. A fetch is first checked against its own size limit, then
 * against the cached copy, and only then sent out. The completion handler checks status, size and
 * checksum, stores the file if asked, and finishes the Download. Each outcome ends in
 * Download::Finish, where the first call wins. The folder and size limit are process-wide settings
 * that Statics can reset.
 */
#include "engine/DownloadCache.h"

#include "engine/Crypto.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Statics.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// An empty folder means none was set, and the device's cache path is used instead.
struct Settings {
    std::filesystem::path folder;
    std::uint64_t maxCacheBytes = 256u << 20;
};

Settings& Current() {
    static Settings settings;
    static const bool registered = [] {
        // The callback calls Current() again, so it may run only after this registration has
        // finished.
        Statics::Register([] { Current() = Settings{}; });
        return true;
    }();
    (void)registered;
    return settings;
}

// Hashing the address gives a file name of fixed length without slashes or other awkward
// characters. The data and address files differ only in extension, which lets Trim derive one name
// from the other.
std::filesystem::path DataFile(const std::string& url) {
    return DownloadCache::folder() / (crypto::Md5Hex(url) + ".data");
}
std::filesystem::path AddressFile(const std::string& url) {
    return DownloadCache::folder() / (crypto::Md5Hex(url) + ".url");
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration. An empty file gives an empty text, not nullopt.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Written beside, then renamed over the old file, so a reader never sees half.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary file lies in the same folder, as in "x.data.part", because a rename can
    // replace the target in one step only within one file system.
    const auto temporary = std::filesystem::path(path).concat(".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors such as a full disk before the rename; the block's end
        // then closes the file.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

// Fills from the right, four bits at a time, so leading zeros stay: 0x1A gives "0000001a".
std::string Hex(std::uint32_t value) {
    static const char* digits = "0123456789abcdef";
    std::string text = "00000000";
    for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 15];
    return text;
}

// Why the bytes do not fit the request's expectations ("" when they do).
std::string Mismatch(const DownloadRequest& request, const std::string& bytes) {
    // The size is compared first because it costs nothing, while the checksum has to go over all
    // the bytes.
    if (request.expectedSize && bytes.size() != *request.expectedSize)
        return "size " + std::to_string(bytes.size()) + " is not the expected " + std::to_string(*request.expectedSize);
    if (request.expectedChecksum) {
        const std::uint32_t crc = crypto::Crc32(bytes);
        if (crc != *request.expectedChecksum)
            return "checksum " + Hex(crc) + " is not the expected " + Hex(*request.expectedChecksum);
    }
    return {};
}

bool IsFileAddress(const std::string& url) {
    return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<std::string> CachedCopy(const std::string& url) {
    const auto address = ReadFile(AddressFile(url));
    // The stored address must equal the one asked for, so two addresses with the same hash never
    // serve each other's bytes. The content itself is not checked here; Fetch does that with
    // Mismatch.
    if (!address || *address != url) return std::nullopt;
    return ReadFile(DataFile(url));
}

// Drops the copies written longest ago until the folder fits its limit; the
// copy of `keep` goes last.
void Trim(const std::string& keep) {
    struct Entry {
        std::filesystem::path data;
        std::filesystem::file_time_type written;
        std::uint64_t size;
    };
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    std::error_code ec;
    const auto kept = DataFile(keep);
    for (const auto& item : std::filesystem::directory_iterator(DownloadCache::folder(), ec)) {
        // Only data files are counted, so the small address files do not weigh against the limit.
        if (item.path().extension() != ".data") continue;
        std::error_code e;
        const auto size = item.file_size(e);
        if (e) continue;
        entries.push_back({item.path(), item.last_write_time(e), size});
        total += size;
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        // The kept copy sorts behind all others whatever its time; the rest go oldest first.
        // Reading a copy does not change its write time, so frequent use does not protect it.
        if ((a.data == kept) != (b.data == kept)) return b.data == kept;
        return a.written < b.written;
    });
    // With a limit of 100 and copies of 60 (oldest), 30 and 40 (kept), the total is 130. Dropping
    // the first leaves 70 and the loop stops.
    for (const auto& entry : entries) {
        if (total <= DownloadCache::maxCacheBytes()) break;
        std::error_code e;
        std::filesystem::remove(entry.data, e);
        std::filesystem::remove(std::filesystem::path(entry.data).replace_extension(".url"), e);
        total -= entry.size;
    }
}

void Store(const std::string& url, const std::string& bytes) {
    // A file over the whole limit would make Trim drop every other copy and then this one as well.
    if (bytes.size() > DownloadCache::maxCacheBytes()) return;
    std::error_code ec;
    std::filesystem::create_directories(DownloadCache::folder(), ec);
    // The address last: a copy is found only once its data is whole.
    std::filesystem::remove(AddressFile(url), ec);
    if (!WriteFile(DataFile(url), bytes) || !WriteFile(AddressFile(url), url)) {
        // A failed write costs only the cached copy; the download itself still succeeds, since
        // Store reports nothing to its caller.
        Log::Warning("download cache: cannot write the copy of " + url);
        return;
    }
    Trim(url);
}

} // namespace

Download::~Download() {
    // The completion handler holds only a weak pointer, which has expired by now, so an abort here
    // cannot reach back into this object.
    if (http_) http_->Abort();
}

float Download::progress() const {
    // A failed fetch also reports 1, so progress says nothing about success; ok() does.
    if (done_) return 1.0f;
    return http_ ? http_->progress() : 0.0f;
}

void Download::Abort() {
    if (done_) return;
    if (http_) http_->Abort();
    Finish("aborted");
}

// An empty error means success, so a failure must always bring a text. Bytes and the cache flag
// are kept only on success. Letting go of the HTTP request comes last and makes done downloads
// independent of it.
void Download::Finish(std::string error, std::string bytes, bool fromCache) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    if (error_.empty()) bytes_ = std::move(bytes);
    fromCache_ = fromCache && error_.empty();
    http_.reset();
}

std::filesystem::path DownloadCache::folder() {
    const auto& set = Current().folder;
    // The default is worked out on each call, so it follows a changed device path; asking for it
    // also creates the device's cache folder.
    return set.empty() ? std::filesystem::path(Device::temporaryCachePath()) / "downloads" : set;
}
void DownloadCache::SetFolder(std::filesystem::path folder) { Current().folder = std::move(folder); }
std::uint64_t DownloadCache::maxCacheBytes() { return Current().maxCacheBytes; }
void DownloadCache::SetMaxCacheBytes(std::uint64_t bytes) { Current().maxCacheBytes = bytes; }

std::optional<std::string> DownloadCache::Cached(const std::string& url) { return CachedCopy(url); }

void DownloadCache::Forget(const std::string& url) {
    std::error_code ec;
    // Without its address file a copy is no longer found, so the address goes first. Errors,
    // including a missing file, are ignored.
    std::filesystem::remove(AddressFile(url), ec);
    std::filesystem::remove(DataFile(url), ec);
}

std::shared_ptr<Download> DownloadCache::Fetch(DownloadRequest request) {
    auto download = std::make_shared<Download>(std::move(request));
    // The request was moved into the download, so from here it is read through this reference.
    const DownloadRequest& r = download->request();
    // Refused without touching the cache or the network. This also guarantees that the expected
    // size fits size_t when it is narrowed further down.
    if (r.expectedSize && *r.expectedSize > r.maxBytes) {
        download->Finish("expected size " + std::to_string(*r.expectedSize) + " is over the limit of " +
                         std::to_string(r.maxBytes) + " bytes");
        return download;
    }
    if (r.reuse) {
        if (auto copy = CachedCopy(r.url)) {
            // A copy that does not fit is left in place and the fetch goes on to the network; a
            // stored good download overwrites it later.
            if (Mismatch(r, *copy).empty()) {
                download->Finish({}, std::move(*copy), true);
                return download;
            }
        }
    }
    HttpRequestOptions options;
    options.url = r.url;
    // The smaller of the two: an expected size of 0 allows no body, it never
    // lifts the request's own limit.
    options.maxBodyBytes = r.expectedSize ? std::min<std::size_t>(static_cast<std::size_t>(*r.expectedSize), r.maxBytes)
                                          : r.maxBytes;
    options.totalTimeout = r.timeout;
    options.readTimeout = r.readTimeout;
    // Connecting may not take longer than the whole exchange is allowed to.
    options.connectTimeout = std::min(options.connectTimeout, r.timeout);
    download->http_ = HttpClient::Instance().Send(std::move(options));
    // The download owns the HTTP request, which holds this handler. A strong pointer here would
    // close a circle and keep an abandoned fetch alive, so its destructor would never stop the
    // transfer.
    std::weak_ptr<Download> weak = download;
    download->http_->OnDone([weak](HttpRequest& http) {
        const auto d = weak.lock();
        if (!d || d->done_) return;
        const HttpResult& result = http.result();
        const DownloadRequest& req = d->request();
        // Finish would take an empty error for success, so the outcome's name stands in when the
        // client gives no reason.
        if (!result.finished()) return d->Finish(result.error.empty() ? std::string(EnumName(result.outcome)) : result.error);
        // The status is ignored for file addresses, as it is an HTTP notion.
        const bool statusOk = IsFileAddress(req.url) ? true : (result.status >= 200 && result.status < 300);
        if (!statusOk) return d->Finish("HTTP status " + std::to_string(result.status));
        if (std::string mismatch = Mismatch(req, result.body); !mismatch.empty()) return d->Finish(std::move(mismatch));
        // Storing comes before Finish, so the copy is already in place when a waiter sees the
        // fetch done, and because Finish drops the download's hold on the request that carries
        // this result.
        if (req.store) Store(req.url, result.body);
        d->Finish({}, result.body);
    });
    return download;
}

} // namespace engine
