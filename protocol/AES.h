#pragma once
// The body cipher of the server protocol: AES in CBC mode with PKCS7 padding,
// the key and IV given as Base64 texts (the key's decoded length, 16, 24 or 32
// bytes, selects AES-128, -192 or -256; the IV is one 16-byte block), the
// cipher text travelling as standard Base64. The key and IV are settings of
// the application object and are never written to the log.
//
// Note the argument order: the IV comes before the key.
#include <string>
#include <string_view>

namespace Rivercast {

class AES {
public:
    // The Base64 text of the encrypted UTF-8 bytes. The empty text for an
    // empty input and for any failure (a key or IV that is not Base64 or has
    // the wrong length); a non-empty input never encrypts to the empty text,
    // so the caller can tell the failure apart.
    static std::string Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
    // The plain text of a Base64 cipher text. The empty text for an empty
    // input and for any failure (bad key or IV, cipher text that is not
    // Base64, not whole blocks, or with bad padding).
    static std::string Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
};

} // namespace Rivercast
