// Random and damaged inputs for the framework's readers of outside input:
// other players' pictures (PNG, JPEG), the settings file and the encrypted
// preference entries. Each input is read or refused with a reason; never a
// crash, a hang or memory out of proportion to the input.
#include "framework/EncryptedPlayerPrefs.h"
#include "framework/JpegCodec.h"
#include "framework/PngCodec.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_PlayerPrefs.h"

#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "testing/InputMutator.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

engine::Texture2D Gradient(int width, int height, bool opaque) {
    engine::Texture2D t;
    t.width = width;
    t.height = height;
    t.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < t.rgba.size(); ++i)
        t.rgba[i] = static_cast<std::uint8_t>(opaque && i % 4 == 3 ? 255 : (i * 37 + i / 7) & 0xff);
    return t;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::uint32_t Crc(const std::string& s, std::size_t at, std::size_t length) {
    return static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(s.data() + at), static_cast<uInt>(length)));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    Put32(out, Crc(out, start, out.size() - start));
}

// A PNG of any header (valid or not) around `raw` (filter bytes included),
// compressed as it is, with a palette and a transparency chunk when given.
std::string BuildPng(std::uint32_t width, std::uint32_t height, int depth, int colour, const std::string& raw,
                     const std::string& palette = {}, const std::string& transparency = {}) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, width);
    Put32(header, height);
    header += static_cast<char>(depth);
    header += static_cast<char>(colour);
    header += std::string(3, '\0');
    Chunk(out, "IHDR", header);
    if (!palette.empty()) Chunk(out, "PLTE", palette);
    if (!transparency.empty()) Chunk(out, "tRNS", transparency);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

// Makes every whole chunk's CRC right again, so a change inside a chunk
// reaches the decoder's reading of it instead of its CRC check.
std::string WithCrcsMended(std::string png) {
    std::size_t pos = 8;
    while (png.size() >= 12 && pos <= png.size() - 12) {
        const std::uint32_t length = Get32(png, pos);
        if (length > png.size() - pos - 12) break;
        const std::uint32_t crc = Crc(png, pos + 4, length + 4);
        for (int i = 0; i < 4; ++i) png[pos + 8 + length + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
        pos += 12 + length;
    }
    return png;
}

void ExpectReadOrRefused(const std::optional<engine::Texture2D>& picture, const std::string& error, int maxSide,
                         std::size_t number) {
    if (picture) {
        EXPECT_GT(picture->width, 0) << "input " << number;
        EXPECT_GT(picture->height, 0) << "input " << number;
        EXPECT_LE(picture->width, maxSide) << "input " << number;
        EXPECT_LE(picture->height, maxSide) << "input " << number;
        EXPECT_EQ(picture->rgba.size(), static_cast<std::size_t>(picture->width) * picture->height * 4)
            << "input " << number;
    } else {
        EXPECT_FALSE(error.empty()) << "input " << number << " was refused without a reason";
    }
}

TEST(RandomInput, APngFromAnotherPlayerIsReadOrRefusedWithAReason) {
    std::vector<std::string> seeds = {
        PngCodec::Encode(Gradient(1, 1, false)),
        PngCodec::Encode(Gradient(7, 5, false)),
        PngCodec::Encode(Gradient(16, 9, true), false),
        // Grey 1-bit, palette 4-bit with alpha, grey and alpha 16-bit, RGB 16-bit with a key colour.
        BuildPng(9, 2, 1, 0, std::string("\0\xa5\x80\x01\x7f\x00", 6)),
        BuildPng(3, 2, 4, 3, std::string("\0\x01\x20\x02\x21\x00", 6), std::string("\xff\0\0\0\xff\0\0\0\xff", 9),
                 std::string("\x80\x40", 2)),
        BuildPng(2, 1, 16, 4, std::string("\x04\x12\x34\xff\xff\xab\xcd\x00\x00", 9)),
        BuildPng(1, 2, 16, 2, std::string("\0\x01\x02\x03\x04\x05\x06\x03\x01\x01\x01\x01\x01\x01", 14), {},
                 std::string("\x01\x02\x03\x04\x05\x06", 6)),
    };
    std::size_t read = 0;
    testing::ForEachMutatedInput(seeds, 4000, [&](std::string_view input, std::size_t number) {
        const std::string mended = WithCrcsMended(std::string(input));
        for (const std::string_view bytes : {input, std::string_view(mended)}) {
            std::string error;
            const auto picture = PngCodec::Decode(bytes, &error);
            ExpectReadOrRefused(picture, error, PngCodec::kMaxPngSide, number);
            if (picture) ++read;
        }
    });
    // Headers and rows of every kind (valid or not) around random row bytes:
    // the filters and the unpacking of each depth meet damaged rows.
    std::mt19937 random(7);
    const int depths[] = {0, 1, 2, 4, 8, 16, 3, 32};
    const int colours[] = {0, 2, 3, 4, 6, 1, 5, 7};
    for (std::size_t number = 0; number < 3000; ++number) {
        const std::uint32_t width = random() % 40 == 0 ? random() : 1 + random() % 33;
        const std::uint32_t height = random() % 40 == 0 ? random() : 1 + random() % 9;
        const int depth = depths[random() % 8];
        const int colour = colours[random() % 8];
        std::string raw(width < 64 && height < 64 ? (width * 8 + 1) * height + random() % 3 : random() % 512, '\0');
        for (char& c : raw) c = static_cast<char>(random() % 8 == 0 ? random() % 6 : random());
        std::string palette(3 * (random() % 20), '\0');
        for (char& c : palette) c = static_cast<char>(random());
        std::string error;
        const auto picture = PngCodec::Decode(BuildPng(width, height, depth, colour, raw, palette,
                                                       random() % 2 ? std::string("\x10\x20\x30\x40\x50\x60", 6) : ""),
                                              &error);
        ExpectReadOrRefused(picture, error, PngCodec::kMaxPngSide, number);
        if (picture) ++read;
    }
    EXPECT_GT(read, 50u) << "the inputs hardly reach the decoding";
}

TEST(RandomInput, AJpegFromAnotherPlayerIsReadOrRefusedWithAReason) {
    const std::vector<std::string> seeds = {
        JpegCodec::Encode(Gradient(1, 1, true)),
        JpegCodec::Encode(Gradient(17, 9, true), 10),
        JpegCodec::Encode(Gradient(32, 24, true), 100),
    };
    std::size_t read = 0;
    testing::ForEachMutatedInput(seeds, 3000, [&](std::string_view input, std::size_t number) {
        std::string error;
        const auto picture = JpegCodec::Decode(input, &error);
        ExpectReadOrRefused(picture, error, JpegCodec::kMaxJpegSide, number);
        if (picture) {
            ++read;
            // Memory in proportion to the file: a few hundred bytes never
            // unpack into megabytes of pixels.
            EXPECT_LE(picture->rgba.size() / 4, input.size() * JpegCodec::kMaxPixelsPerByte) << "input " << number;
        }
    });
    EXPECT_GT(read, 100u) << "the inputs hardly reach the decoding";

    // A small file whose header claims 8000 x 8000 is refused before its
    // pixels (256 MB) are set aside.
    std::string huge = JpegCodec::Encode(Gradient(17, 9, true));
    const std::size_t frame = huge.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    for (const std::size_t at : {frame + 5, frame + 7}) {
        huge[at] = static_cast<char>(8000 >> 8);
        huge[at + 1] = static_cast<char>(8000 & 0xff);
    }
    std::string error;
    EXPECT_FALSE(JpegCodec::Decode(huge, &error));
    EXPECT_EQ(error, "image data too short for the size");

    // The bound leaves room for the most compressible real pictures: one
    // colour, at the lowest and the highest quality.
    engine::Texture2D plain;
    plain.width = plain.height = 1024;
    plain.rgba.assign(std::size_t{1024} * 1024 * 4, 200);
    for (const int quality : {1, 100}) {
        const auto picture = JpegCodec::Decode(JpegCodec::Encode(plain, quality), &error);
        ASSERT_TRUE(picture) << "quality " << quality << ": " << error;
        EXPECT_EQ(picture->width, 1024);
    }
}

TEST(RandomInput, ASettingsFileIsReadOrRefusedNamingTheEntryWithoutItsSecrets) {
    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    const std::string iv = "8ODQwLCgkIBwYFBAMCAQAA==";
    const std::vector<std::string> seeds = {
        R"({"serverKind":"QA","serverUrls":{"Develop":"https://dev.example:8443","QA":"https://qa.example","Live":""},)"
        R"("networkMode":"All_Connect","isEncrypt":true,"cryptoKey":")" + key + R"(","cryptoIV":")" + iv +
            R"(","caFile":"/etc/rivercast/ca.pem"})",
        R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"Off_Line","isEncrypt":false,)"
        R"("fileAccessMode":2,"contentServerUrl":"https://cdn.example/","maxAnswerBytes":1048576,)"
        R"("developer":{"isViewFPS":true,"startMissionStoryMissionIndex":3,"keepEngineLog":true}})",
    };
    std::size_t read = 0;
    testing::ForEachMutatedInput(seeds, 2500, [&](std::string_view input, std::size_t number) {
        std::string error;
        const auto settings = Skerry::QX_AppSettings::Parse(input, error);
        if (settings) {
            ++read;
            EXPECT_GE(settings->serverKind, 0) << "input " << number;
            EXPECT_LT(settings->serverKind, 3) << "input " << number;
        } else {
            EXPECT_FALSE(error.empty()) << "input " << number;
            EXPECT_EQ(error.find(key), std::string::npos) << "input " << number;
            EXPECT_EQ(error.find(iv), std::string::npos) << "input " << number;
        }
    }, "\"");
    EXPECT_GT(read, 30u) << "the inputs hardly reach the entries";
}

class PrefsRandomInput : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        file_ = std::filesystem::temp_directory_path() / ("rc-prefs-random-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(file_);
        engine::PlayerPrefs::Open(file_);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
        engine::Statics::ResetAll();
    }
    std::filesystem::path file_;
};

// A stored entry can be damaged on the disk (its sealed text) or, sealed
// rightly, hold a value text of the wrong form (an older build, an edited
// store): either reads as the default or as a value, within bounds.
TEST_F(PrefsRandomInput, AStoredEntryIsReadOrGivesTheDefault) {
    const std::vector<std::string> values = {"12", "-7", "1.5", "True", "False", "guest-1234", "", "3", "255"};
    std::vector<std::string> sealed;
    for (const std::string& v : values) sealed.push_back(encrypted_prefs::Seal(v));
    const auto store = [](std::string_view key, std::string_view stored) {
        engine::PlayerPrefs::SetString(encrypted_prefs::StoredKey(QX_PlayerPrefs::Prefix(), key), std::string(stored));
    };
    const auto readAll = [](std::size_t number) {
        (void)QX_PlayerPrefs::GetInt("value", 4);
        (void)QX_PlayerPrefs::GetFloat("value", 4);
        (void)QX_PlayerPrefs::GetBool("value", true);
        (void)QX_PlayerPrefs::GetString("value", "none");
        (void)QX_PlayerPrefs::GetColour32("c");
        (void)QX_PlayerPrefs::GetQuaternion("q");
        (void)Skerry::EncryptedPlayerPrefs::GetVector3("v");
        constexpr auto bound = static_cast<std::size_t>(QX_PlayerPrefs::kMaxArrayLength);
        EXPECT_LE(QX_PlayerPrefs::GetIntArray("list").size(), bound) << "input " << number;
        EXPECT_LE(Skerry::EncryptedPlayerPrefs::GetStringArray("list").size(), bound) << "input " << number;
    };
    // A length past the bound (an edited store) reads as an empty array, not
    // as two thousand million lookups; a writer cannot store one.
    store("PlayerPrefsArray:Int:L:list", encrypted_prefs::Seal("2147483647"));
    EXPECT_TRUE(QX_PlayerPrefs::GetIntArray("list").empty());
    EXPECT_THROW(QX_PlayerPrefs::SetIntArray("list", std::vector<int>(QX_PlayerPrefs::kMaxArrayLength + 1)),
                 std::length_error);
    QX_PlayerPrefs::SetIntArray("list", std::vector<int>(3, 7));
    EXPECT_EQ(QX_PlayerPrefs::GetIntArray("list"), std::vector<int>(3, 7));

    const std::vector<std::string> keys = {"value", "c-r", "c-a", "Quaternion:q-x", "v-y",
                                           "PlayerPrefsArray:Int:L:list", "PlayerPrefsArray:String:L:list"};
    testing::ForEachMutatedInput(sealed, 300, [&](std::string_view input, std::size_t number) {
        for (const std::string& key : keys) store(key, input);
        readAll(number);
    });
    testing::ForEachMutatedInput(values, 300, [&](std::string_view input, std::size_t number) {
        const std::string entry = encrypted_prefs::Seal(input);
        for (const std::string& key : keys) store(key, entry);
        readAll(number);
    });
}

} // namespace
