/*
 * Checks AES::Encode and AES::Decode, which take the key and IV as Base64 text and exchange plain
 * text for Base64 cipher text. Known cipher texts pin the format for three key lengths; round
 * trips, sizes and bad arguments cover the rest. Both functions answer a failure with the empty
 * text, which is also the result for empty input, so the tests treat the two cases apart.
 */
#include "protocol/AES.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Rivercast::AES;

const std::string kIv = "8ODQwLCgkIBwYFBAMCAQAA==";
const std::string kKey256 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
// This body is 32 bytes, two whole blocks, so padding adds a third: 48 bytes, or 64 Base64
// characters, in every KeyCase below.
const std::string kBody = R"({"fish_deal":5,"fgt_dur":123456})";

// Cipher texts made with openssl enc -aes-{128,192,256}-cbc of kBody under
// the key bytes 00 01 02 ... and the IV bytes f0 e0 d0 ... 00.
struct KeyCase {
    const char* name;
    std::string key;
    std::string cipher;
};

class BodyCipherKeyLength : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BodyCipherKeyLength, KeyLengthComesFromTheBase64KeyAndMatchesOpenssl) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(AES::Encode(kBody, kIv, c.key), c.cipher);
    EXPECT_EQ(AES::Decode(c.cipher, kIv, c.key), kBody);
}

INSTANTIATE_TEST_SUITE_P(
    AllKeySizes, BodyCipherKeyLength,
    ::testing::Values(
        KeyCase{"aes128", "AAECAwQFBgcICQoLDA0ODw==", "Uegc5qGP3D9B4TBBT1dXe1uOtKkgob/C7D26LqiahqWPmkw1p9utWBQ7rogfPh36"},
        KeyCase{"aes192", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX",
                "LKNfrMREJq8vXdDmvRfvbmknxo92crbn+PRvOexeIXsIvSy2RNq2BLugwy8+VHNF"},
        KeyCase{"aes256", kKey256, "ZoM4ANxs6rPQ7Myo4XZ7bZPj03JrULXAf9Zp0aBWx2OUWg+hYFRxlEonWG+g8kZa"}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty text skips the cipher altogether; padding it would have given one block of 16 bytes.
TEST(BodyCipher, EmptyTextStaysEmptyBothWays) {
    EXPECT_EQ(AES::Encode("", kIv, kKey256), "");
    EXPECT_EQ(AES::Decode("", kIv, kKey256), "");
}

TEST(BodyCipher, RoundTripKeepsEveryTextIncludingNonLatin) {
    // 15 and 16 bytes lie on either side of a block boundary: the first pads to 16 bytes, the
    // second to 32.
    for (const std::string& text : {std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
                                   std::string(R"({"nickname":"낚시꾼","lang":"kr"})"), std::string("\xF0\x9F\x90\x9F fish")}) {
        const std::string cipher = AES::Encode(text, kIv, kKey256);
        ASSERT_FALSE(cipher.empty()) << text;
        EXPECT_EQ(AES::Decode(cipher, kIv, kKey256), text);
    }
}

TEST(BodyCipher, ThirtyThreeBytesEncryptToFortyEightBytesOfSixtyFourCharacters) {
    // 33 bytes are padded with 15 more to 48, and each 3 bytes become 4 characters: 64.
    EXPECT_EQ(AES::Encode(std::string(33, 'z'), kIv, kKey256).size(), 64u);
}

TEST(BodyCipher, FailuresGiveTheEmptyText) {
    // Made with the right key and IV, so each decoding case that uses it has a single thing wrong.
    const std::string good = AES::Encode(kBody, kIv, kKey256);
    struct Case {
        const char* what;
        std::string text, iv, key;
    } cases[] = {
        {"key not Base64", kBody, kIv, "not base64!"},
        {"key of 20 bytes", kBody, kIv, "AAECAwQFBgcICQoLDA0ODxAREhM="},
        {"IV of 8 bytes", kBody, "AAECAwQFBgc=", kKey256},
        {"IV not Base64", kBody, "%%%", kKey256},
    };
    for (const auto& c : cases) EXPECT_EQ(AES::Encode(c.text, c.iv, c.key), "") << c.what;

    const Case decodeCases[] = {
        {"cipher not Base64", "not base64!", kIv, kKey256},
        {"not whole blocks", "AAECAwQFBgcICQoLDA0O", kIv, kKey256},
        {"wrong key (bad padding)", good, kIv, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh4="},
        {"key of 20 bytes", good, kIv, "AAECAwQFBgcICQoLDA0ODxAREhM="},
    };
    for (const auto& c : decodeCases) EXPECT_EQ(AES::Decode(c.text, c.iv, c.key), "") << c.what;
}

} // namespace
