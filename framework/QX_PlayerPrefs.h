#pragma once
// The encrypted preference store of settings, progress flags and content
// data. Each feature owns its key names. It shares its stored format and key
// space with Skerry::EncryptedPlayerPrefs (see EncryptedPrefsStore.h).
#include "framework/EncryptedPrefsStore.h"

#include <string>

class QX_PlayerPrefs : public EncryptedPrefsStore<QX_PlayerPrefs> {
public:
    static constexpr int mKeySize = 256;   // bits of the AES key
    static constexpr int mBlockSize = 128; // bits of a cipher block
    static constexpr int mHashLen = 32;    // characters of the check value
    // Put before every key name before hashing; nothing sets it.
    inline static std::string mUserID;
    // Kept with the store; no operation reads it.
    inline static std::string mUserName;

    static const std::string& Prefix() { return mUserID; }
};
