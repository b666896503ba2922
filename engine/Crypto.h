#pragma once
// Cryptographic helpers of the platform layer: AES in CBC mode with PKCS7
// padding, MD5, PBKDF2 with HMAC-SHA1 and Base64. Everything works on
// binary-safe byte strings (std::string holding raw bytes). A failure is
// reported as an empty optional, never as an empty text, so callers can tell
// "nothing" from "it failed".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// The key length (16, 24 or 32 bytes) selects AES-128, AES-192 or AES-256;
// the IV is one 16-byte block. Any other length gives nullopt.
std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
// nullopt on a bad key or IV length, a cipher text that is empty or not a
// whole number of blocks, and on bad padding.
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// CRC-32 (the reflected 0xEDB88320 polynomial of zip and PNG) of the bytes;
// the checksum the content update lists for each published file.
std::uint32_t Crc32(std::string_view data);

// MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);

// PBKDF2 with HMAC-SHA1: `length` bytes derived from the password and salt.
// nullopt for fewer than one iteration or a zero length.
std::optional<std::string> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                          std::size_t length);

// Standard Base64 alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::string_view data);
// Accepts the standard alphabet with the padding that completes the last
// group of four; ASCII white space between characters is skipped. Anything
// else (stray characters, missing or misplaced padding, a lone trailing
// character) gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace engine::crypto
