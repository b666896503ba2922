/*
 * Turns preference names into hashed keys and values into encrypted texts that carry their own
 * checksum. A write passes through Seal and the encrypting helpers into PlayerPrefs; a read comes
 * back through Open, which yields "" when any step fails. Both directions take their key material
 * from Derive, which caches it until the settings generation changes.
 */
#include "framework/EncryptedPrefsStore.h"

#include "engine/Crypto.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"

#include <stdexcept>

namespace {

EncryptedPrefsSettings::Values g_settings;
int g_generation = 0;

struct Cache {
    // Differs from the starting generation 0, so the first Derive computes.
    int generation = -1;
    encrypted_prefs::Material material;
};
Cache g_cache;

// The comma expression registers the reset during static initialisation. The reset raises the
// generation instead of zeroing it: back at 0, a following Set would reach 1 again and could match
// material cached from older settings.
const bool g_registered = (engine::Statics::Register([] {
                               g_settings = {};
                               ++g_generation;
                           }),
                           true);

// Expects digits already checked by IsHex; "1f" gives 1 * 16 + 15 = 31.
std::string HexToBytes(std::string_view hex) {
    std::string out;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(nibble(hex[i]) * 16 + nibble(hex[i + 1]));
    return out;
}

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

} // namespace

// Both checks precede the assignment, so refused values leave the settings and generation as they
// were.
void EncryptedPrefsSettings::Set(const Values& values) {
    if (values.saltHex.size() != 16 || !IsHex(values.saltHex))
        throw std::invalid_argument("EncryptedPrefsSettings: the salt must be 16 hexadecimal digits");
    if (values.iterations < 1) throw std::invalid_argument("EncryptedPrefsSettings: at least one iteration");
    g_settings = values;
    ++g_generation;
}

const EncryptedPrefsSettings::Values& EncryptedPrefsSettings::Get() { return g_settings; }

int EncryptedPrefsSettings::Generation() { return g_generation; }

namespace encrypted_prefs {

const Material& Derive() {
    if (g_cache.generation != g_generation) {
        const auto& s = g_settings;
        const std::string salt = HexToBytes(s.saltHex);
        const auto keyName = engine::crypto::Pbkdf2HmacSha1(s.keyNamePassword, salt, s.iterations, 16);
        // One run gives 48 bytes, cut below into the 32-byte AES-256 key and the 16-byte IV.
        const auto cipher = engine::crypto::Pbkdf2HmacSha1(s.cipherPassword, salt, s.iterations, 48);
        // Both only fail for arguments the settings refuse.
        if (!keyName || !cipher) throw std::logic_error("encrypted preferences: key derivation failed");
        g_cache.material.saltForKey = engine::crypto::Base64Encode(*keyName);
        g_cache.material.keys = cipher->substr(0, 32);
        g_cache.material.iv = cipher->substr(32, 16);
        // Stamped last, so a failed derivation is tried again on the next call.
        g_cache.generation = g_generation;
    }
    return g_cache.material;
}

std::string MakeHash(std::string_view text) { return engine::crypto::Md5Hex(text); }

// The order of the three parts is part of the stored format; changing it would make existing
// entries unfindable.
std::string StoredKey(std::string_view prefix, std::string_view keyName) {
    std::string joined(prefix);
    joined += keyName;
    joined += Derive().saltForKey;
    return MakeHash(joined);
}

std::string EncryptBytes(std::string_view plain) {
    const Material& m = Derive();
    return engine::crypto::AesCbcEncrypt(m.keys, m.iv, plain).value_or(std::string());
}

std::string DecryptBytes(std::string_view cipher) {
    const Material& m = Derive();
    return engine::crypto::AesCbcDecrypt(m.keys, m.iv, cipher).value_or(std::string());
}

std::string EncryptText(std::string_view plain) { return engine::crypto::Base64Encode(EncryptBytes(plain)); }

std::string DecryptText(std::string_view base64) {
    const auto cipher = engine::crypto::Base64Decode(base64);
    if (!cipher) return {};
    return DecryptBytes(*cipher);
}

// An empty value still stores something: 32 hash characters pad to 48 cipher bytes, or 64 Base64
// characters.
std::string Seal(std::string_view value) {
    std::string plain(value);
    plain += MakeHash(value);
    return EncryptText(plain);
}

std::string Open(std::string_view stored) {
    constexpr size_t hashLen = 32;
    if (stored.empty()) return {};
    const std::string plain = DecryptText(stored);
    // Keeps the subtraction below from wrapping around. A 37-byte plain text splits into 5 bytes
    // of value and 32 of hash.
    if (plain.size() < hashLen) return {};
    const std::string_view body = std::string_view(plain).substr(0, plain.size() - hashLen);
    const std::string_view check = std::string_view(plain).substr(plain.size() - hashLen);
    if (MakeHash(body) != check) return {};
    return std::string(body);
}

void SetValue(std::string_view prefix, std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(StoredKey(prefix, key), Seal(value));
    // Saves after every single value, so an array of n elements saves n + 1 times, counting its
    // length entry.
    engine::PlayerPrefs::Save();
}

std::string GetValue(std::string_view prefix, std::string_view key) {
    return Open(engine::PlayerPrefs::GetString(StoredKey(prefix, key), ""));
}

} // namespace encrypted_prefs
