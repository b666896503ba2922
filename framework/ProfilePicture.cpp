/*
 * Turns an outside address into a texture in two steps that the caller joins: Fetch tests the
 * address and starts a bounded download, and Picture decodes that download once it has finished.
 * The address test cuts the host out of the URL, brings it to one spelling, then judges it by name
 * and, for a dotted address, by its number ranges. A replacement rule, held in one function-local
 * static, stands in for that test until it is emptied or the statics are reset.
 */
#include "framework/ProfilePicture.h"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/DownloadCache.h"
#include "engine/Statics.h"
#include "framework/PngCodec.h"

namespace {

// The four octets of a dotted IPv4 address, or none.
std::optional<std::array<int, 4>> Ipv4(std::string_view host) {
    std::array<int, 4> octets{};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at >= host.size() || host[at] != '.') return std::nullopt;
            ++at;
        }
        const char* begin = host.data() + at;
        const char* end = host.data() + host.size();
        int value = -1;
        auto [next, error] = std::from_chars(begin, end, value);
        // from_chars stops at the first character that does not belong to the number, which is
        // where the next round expects its dot. A group such as 0001 fails by its length, one such
        // as 256 by its range.
        if (error != std::errc() || next == begin || next - begin > 3 || value < 0 || value > 255) return std::nullopt;
        octets[static_cast<std::size_t>(i)] = value;
        at = static_cast<std::size_t>(next - host.data());
    }
    // Text left after the fourth octet, such as a fifth group, makes the whole host no address.
    if (at != host.size()) return std::nullopt;
    return octets;
}

bool IsPublicIpv4(const std::array<int, 4>& a) {
    if (a[0] == 0 || a[0] == 10 || a[0] == 127) return false;             // unspecified, private, loopback
    if (a[0] == 169 && a[1] == 254) return false;                         // link-local
    if (a[0] == 172 && a[1] >= 16 && a[1] <= 31) return false;            // private
    if (a[0] == 192 && a[1] == 168) return false;                         // private
    if (a[0] == 100 && a[1] >= 64 && a[1] <= 127) return false;           // shared address space
    if (a[0] >= 224) return false;                                        // multicast and reserved
    return true;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test must come first: with a longer tail the unsigned subtraction would wrap and substr
// would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The reset callback calls Rule() again, which is fine because it runs after both statics have
// been initialised.
std::function<bool(std::string_view)>& Rule() {
    static std::function<bool(std::string_view)> rule;
    static const bool registered = [] {
        engine::Statics::Register([] { Rule() = nullptr; });
        return true;
    }();
    (void)registered;
    return rule;
}

} // namespace

bool ProfilePicture::IsPictureUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Refuses a bare scheme without a host, and keeps url[i] in the loop below within the text.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (Lower(url[i]) != scheme[i]) return false;
    std::string_view rest = url.substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return false; // no credentials in a picture address
    if (authority.empty() || authority.front() == '[') return false;  // literal IPv6 hosts are not public pictures
    std::string host(authority.substr(0, authority.find(':')));
    // Lower case and no trailing dots, so that "LOCALHOST." meets the name tests below as
    // "localhost".
    for (char& c : host) c = Lower(c);
    while (!host.empty() && host.back() == '.') host.pop_back();
    if (host.empty()) return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    if (host == "localhost" || EndsWith(host, ".localhost") || EndsWith(host, ".local") ||
        EndsWith(host, ".internal") || host.find('.') == std::string::npos)
        return false;
    if (const auto octets = Ipv4(host)) return IsPublicIpv4(*octets);
    // A host of digits and dots that is no dotted address (a number form of
    // an address) is refused rather than guessed at.
    if (host.find_first_not_of("0123456789.") == std::string::npos) return false;
    return true;
}

std::shared_ptr<engine::Download> ProfilePicture::Fetch(const std::string& url) {
    const auto& rule = Rule();
    // An installed rule replaces IsPictureUrl entirely; the two are not combined. An empty address
    // is refused before either is asked.
    if (url.empty() || !(rule ? rule(url) : IsPictureUrl(url))) return nullptr;
    engine::DownloadRequest request;
    request.url = url;
    request.maxBytes = kMaxBytes;
    request.timeout = std::chrono::seconds(kTimeoutSeconds);
    request.readTimeout = std::chrono::seconds(kTimeoutSeconds);
    request.reuse = false;
    request.store = false;
    return engine::DownloadCache::Fetch(std::move(request));
}

std::shared_ptr<const engine::Texture2D> ProfilePicture::Picture(const engine::Download& download) {
    if (!download.ok() || download.bytes().empty()) return nullptr;
    auto decoded = PngCodec::Decode(download.bytes());
    if (!decoded) return nullptr;
    decoded->name = download.request().url;
    return std::make_shared<const engine::Texture2D>(std::move(*decoded));
}

void ProfilePicture::SetAddressRule(std::function<bool(std::string_view)> rule) { Rule() = std::move(rule); }
