/*
 * Converts text to Base64 AES-CBC cipher text and back, decoding the key and IV anew on each call
 * and turning a failure at any step into the empty text.
 */
#include "protocol/AES.h"

#include "engine/Crypto.h"

#include <optional>

namespace Rivercast {

namespace {

struct KeyAndIv {
    std::string key;
    std::string iv;
};

// Both parameters have the same type, so swapping IV and key still compiles; the result holds raw
// bytes, no longer Base64.
std::optional<KeyAndIv> DecodeKeyAndIv(std::string_view iv, std::string_view key) {
    auto keyBytes = engine::crypto::Base64Decode(key);
    auto ivBytes = engine::crypto::Base64Decode(iv);
    if (!keyBytes || !ivBytes) return std::nullopt;
    return KeyAndIv{std::move(*keyBytes), std::move(*ivBytes)};
}

} // namespace

std::string AES::Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty()) return {};
    const auto secrets = DecodeKeyAndIv(iv, key);
    if (!secrets) return {};
    // The engine refuses key lengths other than 16, 24 or 32 bytes and IVs
    // other than one block.
    const auto cipher = engine::crypto::AesCbcEncrypt(secrets->key, secrets->iv, strCryptoText);
    if (!cipher) return {};
    // PKCS7 always adds padding: 16 input bytes become 32 cipher bytes, hence 44 Base64
    // characters.
    return engine::crypto::Base64Encode(*cipher);
}

std::string AES::Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key) {
    if (strCryptoText.empty()) return {};
    const auto secrets = DecodeKeyAndIv(iv, key);
    if (!secrets) return {};
    const auto cipher = engine::crypto::Base64Decode(strCryptoText);
    if (!cipher) return {};
    auto plain = engine::crypto::AesCbcDecrypt(secrets->key, secrets->iv, *cipher);
    if (!plain) return {};
    // `plain` is not const, unlike `cipher`, so its text can be moved out instead of copied.
    return std::move(*plain);
}

} // namespace Rivercast
