/*
 * Wraps OpenSSL's EVP calls for AES-CBC, MD5 and PBKDF2, and computes CRC-32 and Base64 by hand.
 * Both AES entry points run through one shared pass, which picks the cipher from the key length
 * and sizes its output for the worst case before trimming it. Base64 encoding and decoding share
 * one alphabet, from which the decode table is built at compile time, so the two directions cannot
 * drift apart. The functions keep no state between calls except the CRC table, which is built on
 * first use and then only read.
 */
#include "engine/Crypto.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

// Gives null for an unsupported key length, which AesCbc turns into nullopt before OpenSSL sees
// the key. This check matters because EVP_CipherInit_ex gets no key length and would read as many
// bytes as the cipher needs.
const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

// Lets unique_ptr free the context on each early return in AesCbc.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

constexpr std::size_t kBlock = 16;

// One pass of EVP encryption or decryption; PKCS7 padding is OpenSSL's default.
std::optional<std::string> AesCbc(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    // OpenSSL takes int lengths, so the input is capped one block below INT_MAX. That keeps both
    // the cast of the input size and the later sum written + tail within int.
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (cipher == nullptr || iv.size() != kBlock || input.size() > static_cast<std::size_t>(INT_MAX) - kBlock)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1) return std::nullopt;

    // Padding adds 1 to 16 bytes on encryption, so one extra block is enough: 5 bytes become 16,
    // and 16 bytes become 32. An empty plain text still gives one full block of padding.
    std::string out(input.size() + kBlock, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int tail = 0;
    // The final step writes behind what the update wrote. On encryption it emits the padded last
    // block; on decryption it checks and strips the padding, and fails when that is malformed.
    // Success shows that the padding fits, not that the key was the right one.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1) return std::nullopt;
    // Cuts the spare room off; without this the result would end in zero bytes that are not part
    // of the data.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet: a character's entry is its 6-bit value, and -1 marks a character outside the
// alphabet. "A" gives 0, "a" gives 26 and "/" gives 63. The loop stops at 64 to leave out the
// string's terminating zero.
constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return AesCbc(true, key, iv, plain);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    // Padded CBC output is at least one block and a whole number of blocks, so other sizes are
    // refused before any key setup.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return AesCbc(false, key, iv, cipher);
}

std::uint32_t Crc32(std::string_view data) {
    // Each entry is the effect of eight single-bit steps on one byte value. For 128, seven shifts
    // bring the bit down to 1 and the eighth step gives 0xEDB88320.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Iterating as unsigned char keeps bytes from 0x80 up from being sign-extended into the
    // checksum.
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    // The closing inversion undoes the starting value when there is no data, so empty input gives
    // 0.
    return crc ^ 0xFFFFFFFFu;
}

std::string Md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The return type has no room for a failure, so a library that refuses MD5 leads to an
    // exception here, unlike the optional results elsewhere.
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest is unavailable");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0f]);
    }
    return out;
}

std::optional<std::string> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                          std::size_t length) {
    // The upper limits guard the int casts below; an empty password or salt passes this check.
    if (iterations < 1 || length == 0 || password.size() > static_cast<std::size_t>(INT_MAX) ||
        salt.size() > static_cast<std::size_t>(INT_MAX) || length > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::string out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return std::nullopt;
    return out;
}

std::string Base64Encode(std::string_view data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
    for (; i + 3 <= data.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero. The single byte 0x41 gives v = 0x410000, whose
        // first two 6-bit values are both 16, so the text is "QQ==".
        unsigned v = byte(i) << 16;
        if (rest == 2) v |= byte(i + 1) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Collects 6 bits per character and writes bytes only when a group of four is complete. For "QQ=="
// the group ends as 0x410000 with padding 2, so just the byte 0x41 is written.
std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0; // bits of the current group of four
    int count = 0;      // characters in the current group
    int padding = 0;    // "=" seen; only white space may follow the group they end
    for (char c : text) {
        if (IsBase64Space(c)) continue;
        if (c == '=') {
            // Padding may only fill the third and fourth place of a group.
            if (count < 2) return std::nullopt;
            ++padding;
            ++count;
            group <<= 6;
        } else {
            const int value = kDecode[static_cast<unsigned char>(c)];
            // Refuses characters outside the alphabet, and also valid ones after a "=", as in
            // "QQ=Q".
            if (value < 0 || padding > 0) return std::nullopt;
            group = (group << 6) | static_cast<unsigned>(value);
            ++count;
        }
        if (count == 4) {
            out.push_back(static_cast<char>((group >> 16) & 0xff));
            if (padding < 2) out.push_back(static_cast<char>((group >> 8) & 0xff));
            if (padding < 1) out.push_back(static_cast<char>(group & 0xff));
            group = 0;
            count = 0;
            // From here another letter fails because padding is above 0, and another "=" fails
            // because count is back to 0.
            if (padding > 0) padding = 3; // the text must end here
        }
    }
    // A group left incomplete, such as "QQ=" or "QQQ", is an error, not a short result.
    if (count != 0) return std::nullopt;
    return out;
}

} // namespace engine::crypto
