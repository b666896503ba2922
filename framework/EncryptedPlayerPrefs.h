#pragma once
// The encrypted preference store of the sign-in services (the account id
// "UID" and the guest flag "GUEST_LOGIN"). Same format and key space as
// QX_PlayerPrefs: an entry written through one is read through the other.
#include "framework/EncryptedPrefsStore.h"

#include <string>

namespace Skerry {

class EncryptedPlayerPrefs : public EncryptedPrefsStore<EncryptedPlayerPrefs> {
public:
    static constexpr int _keySize = 256;
    static constexpr int _blockSize = 128;
    static constexpr int _hashLen = 32;
    // Put before every key name before hashing; nothing sets it.
    inline static std::string UniqueId;

    static const std::string& Prefix() { return UniqueId; }
};

} // namespace Skerry
