#include "engine/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::crypto;

// Hexadecimal text to raw bytes, so the known answers below read as the
// openssl command line prints them.
std::string Bytes(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const std::string kIv = Bytes("000102030405060708090a0b0c0d0e0f");
const std::string kFox = "The quick brown fox jumps over the lazy dog";

// Known answers made with the openssl command line, independently of this code:
//   printf '%s' "The quick brown fox jumps over the lazy dog" |
//     openssl enc -aes-<bits>-cbc -K <key> -iv 000102030405060708090a0b0c0d0e0f | xxd -p
struct AesCase {
    const char* name;
    const char* key;
    const char* cipher;
};
const AesCase kAesCases[] = {
    {"Aes128", "2b7e151628aed2a6abf7158809cf4f3c",
     "bd13204f67d8167f20211c99b0a7cc0506d5c703eafb01a7d0473b5cc999aaa24dc316ca580592ee0001df0bdbf4d33a"},
    {"Aes192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "8d41c88a9a8fa67d3262136b71f01e9ef9dfd92f93d700bce76a320bbe0cbede364fb66169990326e22dc8c32d2cde0f"},
    {"Aes256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "993f48c817946d0ccba1d7c53813cf8441e613d2cb47645dc1825884add9b9c9b0b2a3596ecd601df726bbaa5c087b72"},
};

class AesKnownAnswer : public ::testing::TestWithParam<AesCase> {};

TEST_P(AesKnownAnswer, EncryptsAndDecryptsTheOpensslVector) {
    const auto& c = GetParam();
    auto cipher = AesCbcEncrypt(Bytes(c.key), kIv, kFox);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(*cipher, Bytes(c.cipher));
    EXPECT_EQ(AesCbcDecrypt(Bytes(c.key), kIv, *cipher), kFox);
}

INSTANTIATE_TEST_SUITE_P(KeyLengths, AesKnownAnswer, ::testing::ValuesIn(kAesCases),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string kKey256 = Bytes(kAesCases[2].key);
const std::string kCipher256 = Bytes(kAesCases[2].cipher);

TEST(Aes, EmptyPlainTextIsOnePaddingBlock) {
    // printf '' | openssl enc -aes-256-cbc -K <key> -iv <iv> | xxd -p
    EXPECT_EQ(AesCbcEncrypt(kKey256, kIv, ""), Bytes("7e9248e5d829ca7593f0c549db2f5b8c"));
}

TEST(Aes, BinaryDataWithZeroBytesRoundTrips) {
    const std::string plain("\0\x01\xff\0zero\0", 9);
    auto cipher = AesCbcEncrypt(kKey256, kIv, plain);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(AesCbcDecrypt(kKey256, kIv, *cipher), plain);
}

TEST(Aes, RejectsBadKeysIvsAndCipherTexts) {
    // The wrong key and the flipped last byte both fail the padding check
    // (openssl enc -d reports "bad decrypt" for the same inputs).
    std::string wrongKey = kKey256;
    wrongKey.back() = static_cast<char>(0xf5);
    std::string tampered = kCipher256;
    tampered.back() = static_cast<char>(0x73);
    EXPECT_EQ(AesCbcDecrypt(wrongKey, kIv, kCipher256), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(kKey256, kIv, tampered), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(kKey256, kIv, kCipher256.substr(0, 40)), std::nullopt) << "not whole blocks";
    EXPECT_EQ(AesCbcDecrypt(kKey256, kIv, ""), std::nullopt);
    for (std::size_t length : {0u, 15u, 17u, 31u, 33u, 64u}) {
        EXPECT_EQ(AesCbcEncrypt(std::string(length, 'k'), kIv, kFox), std::nullopt) << length;
        EXPECT_EQ(AesCbcDecrypt(std::string(length, 'k'), kIv, kCipher256), std::nullopt) << length;
    }
    EXPECT_EQ(AesCbcEncrypt(kKey256, kIv.substr(0, 15), kFox), std::nullopt);
    EXPECT_EQ(AesCbcDecrypt(kKey256, kIv + "x", kCipher256), std::nullopt);
}

TEST(Crc32, KnownChecksums) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(std::string("a\0b", 3)), 0x15E87871u);
    EXPECT_NE(Crc32("abc"), Crc32("abd"));
}

TEST(Md5, KnownDigests) {
    // printf '<data>' | openssl dgst -md5
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(kFox), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Md5Hex(std::string("a\0b\xff", 4)), "0dd4df5b5be53b9566c53387ec9a7bac");
}

TEST(Pbkdf2, KnownDerivations) {
    // openssl kdf -keylen <n> -kdfopt digest:SHA1 -kdfopt pass:<password>
    //   -kdfopt hexsalt:<salt> (or salt:<text>) -kdfopt iter:<count> PBKDF2
    EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 1, 20), Bytes("0c60c80f961f0e71f3a9b524af6012062fe037a6"));
    const std::string salt = Bytes("5e91c07a2db4f836");
    EXPECT_EQ(Pbkdf2HmacSha1("7a90e6b28c04f57e91b3d6a0c8e2f471", salt, 1000, 16),
              Bytes("7b14824c7b247a8b231db9dd1451aa3a"));
    // 48 bytes: a 32-byte key followed by a 16-byte IV from one output stream.
    EXPECT_EQ(Pbkdf2HmacSha1("c6084a7e2d95b1f03e7c8a46b2d09f15", salt, 1000, 48),
              Bytes("46cb54e64fdc5b077153090eaaf15330f3df6422766e200be627318a69e559b6"
                    "abae008642ec35359ddbc597cd133df0"));
}

TEST(Pbkdf2, RejectsNonsenseParameters) {
    EXPECT_EQ(Pbkdf2HmacSha1("p", "s", 0, 16), std::nullopt);
    EXPECT_EQ(Pbkdf2HmacSha1("p", "s", -5, 16), std::nullopt);
    EXPECT_EQ(Pbkdf2HmacSha1("p", "s", 1, 0), std::nullopt);
}

struct Base64Case {
    std::string data;
    const char* text;
};

TEST(Base64, EncodesWithPaddingAndRoundTrips) {
    // printf '<data>' | openssl base64 -A
    const Base64Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {std::string("a\0b\xff", 4), "YQBi/w=="},
        {Bytes("fbff"), "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.data), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.data) << c.text;
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, SkipsWhiteSpaceBetweenCharacters) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(Base64Decode(" Zm 8= "), "fo");
}

TEST(Base64, RejectsInvalidText) {
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "=Zg=", "Zg==Zg==", "Zm8=Zm9v", "Zm9v!", "Zm-v", "Zm_v",
                            "Zg=a", "Z"}) {
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
    }
}

} // namespace
