#pragma once
// Another player's profile picture, fetched from the address the server
// hands on (ranking rows, the result page's records). The address is outside
// input: it is fetched only over https from a public host, bounded in size
// and time, never from the cache and never stored, and without the game
// server's session headers (the download goes around the request pipeline).
// Only a PNG that decodes becomes a texture; anything else gives none.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Texture2D.h"

namespace engine {
class Download;
} // namespace engine

class ProfilePicture {
public:
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr int kTimeoutSeconds = 10;

    // An address a picture may be fetched from: https, a host name or a
    // public address (no loopback, private, link-local or unspecified one,
    // no credentials, no literal IPv6 host).
    static bool IsPictureUrl(std::string_view url);

    // Starts the fetch of the picture at `url`; null when the address rule
    // (or the rule a test put in its place) refuses it.
    static std::shared_ptr<engine::Download> Fetch(const std::string& url);
    // The picture of a finished fetch, decoded; null for a failed fetch or
    // a body that is no PNG.
    static std::shared_ptr<const engine::Texture2D> Picture(const engine::Download& download);

    // Replaces the address rule (tests that serve pictures from the loopback
    // server); an empty function puts the rule back. The statics reset does too.
    static void SetAddressRule(std::function<bool(std::string_view)> rule);
};
