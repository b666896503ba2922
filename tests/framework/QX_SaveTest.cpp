// Save helpers: JSON entries, binary cache files, PNG files and the plain
// date-time entry; and the PNG reader on files made by another encoder.
#include "framework/PngCodec.h"
#include "framework/QX_Save.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace savetest {

struct Checksums {
    int version = 0;
    std::map<std::string, std::uint32_t> files;
};
RC_JSON_FIELDS(Checksums, version, files);

struct Other {
    int version = 0;
};
RC_JSON_FIELDS(Other, version);

} // namespace savetest

namespace {

using savetest::Checksums;
using sys::DateTime;

std::string Hex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        dir_ = std::filesystem::temp_directory_path() /
               ("rc-save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::PlayerPrefs::Open(dir_ / "prefs.sqlite");
        sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
        engine::Statics::ResetAll();
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

TEST_F(SaveTest, JsonEntryIsEncryptedCompactJson) {
    Checksums c{3, {{"tb_fish", 17u}}};
    bool completed = false;
    QX_Save::SaveStringLocalData("KEY_UPDATE_TEXT", c, [&] {
        // The entry is already there when the callback runs.
        completed = QX_PlayerPrefs::GetString("KEY_UPDATE_TEXT") != "";
    });
    EXPECT_TRUE(completed);
    EXPECT_EQ(QX_PlayerPrefs::GetString("KEY_UPDATE_TEXT"), R"({"version":3,"files":{"tb_fish":17}})");
    EXPECT_EQ(QX_Save::LoadStringLocalData("KEY_UPDATE_TEXT", ""), R"({"version":3,"files":{"tb_fish":17}})");
    QX_Save::SaveStringLocalData("plain", c); // no callback
    EXPECT_NE(QX_Save::LoadStringLocalData("plain", ""), "");
}

TEST_F(SaveTest, LoadStringLocalDataGivesEmptyForMissingOrDefault) {
    EXPECT_EQ(QX_Save::LoadStringLocalData("never", "{}"), "");
    QX_PlayerPrefs::SetString("same", "{}");
    EXPECT_EQ(QX_Save::LoadStringLocalData("same", "{}"), "");
}

TEST_F(SaveTest, BinaryFilesKeepTypeAndValue) {
    const Checksums c{4, {{"a", 1u}, {"b", 4294967295u}}};
    QX_Save::SaveBinaryLocalData(Path("CrossPromotion.dat"), c);
    const auto back = QX_Save::LoadBinaryLocalData<Checksums>(Path("CrossPromotion.dat"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version, 4);
    EXPECT_EQ(back->files, c.files);
    // Another type, a missing file and a damaged file give none in the typed form.
    EXPECT_FALSE(QX_Save::LoadBinaryLocalData<savetest::Other>(Path("CrossPromotion.dat")));
    EXPECT_FALSE(QX_Save::LoadBinaryLocalData<Checksums>(Path("missing.dat")));
    std::ofstream(Path("bad.dat"), std::ios::binary) << "\xff\x01garbage";
    EXPECT_FALSE(QX_Save::LoadBinaryLocalData<Checksums>(Path("bad.dat")));
    // The untyped form: none for a missing file, the error for a damaged one.
    EXPECT_FALSE(QX_Save::LoadBinaryLocalData(Path("missing.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path("missing.dat")));
    EXPECT_THROW(QX_Save::LoadBinaryLocalData(Path("bad.dat")), std::runtime_error);
    // Saving again replaces the file.
    QX_Save::SaveBinaryLocalData(Path("CrossPromotion.dat"), savetest::Other{9});
    EXPECT_EQ(QX_Save::LoadBinaryLocalData<savetest::Other>(Path("CrossPromotion.dat"))->version, 9);
}

// The reader goes one level deeper per nested container; a file nested past
// the limit is damaged (and does not exhaust the stack), one at it reads.
TEST_F(SaveTest, BinaryFilesNestedTooDeeplyAreDamaged) {
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    std::ofstream(Path("deep.dat"), std::ios::binary) << std::string(200000, '\x81') << '\0';
    EXPECT_THROW(QX_Save::LoadBinaryLocalData(Path("deep.dat")), std::runtime_error);
    EXPECT_FALSE(QX_Save::LoadBinaryLocalData<Checksums>(Path("deep.dat")));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("deep.dat"), std::string::npos) << warnings[0];

    // The envelope is the first level.
    const auto nested = [](int levels) {
        engine::json::Json value = 7;
        for (int i = 0; i < levels; ++i) value = engine::json::Json::array({value});
        return value;
    };
    QX_Save::SaveBinaryLocalData(Path("edge.dat"), QX_Save::BinaryObject{"t", nested(QX_Save::kMaxBinaryDepth - 1)});
    const auto edge = QX_Save::LoadBinaryLocalData(Path("edge.dat"));
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->data, nested(QX_Save::kMaxBinaryDepth - 1));
    QX_Save::SaveBinaryLocalData(Path("over.dat"), QX_Save::BinaryObject{"t", nested(QX_Save::kMaxBinaryDepth)});
    EXPECT_THROW(QX_Save::LoadBinaryLocalData(Path("over.dat")), std::runtime_error);
}

TEST_F(SaveTest, DateTimeEntryIsThePlainBinaryForm) {
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(QX_Save::LoadDateTime("KEY_TIME", fallback), fallback);
    const DateTime utc(2020, 1, 2, 3, 4, 5, 0, sys::DateTimeKind::Utc);
    QX_Save::SaveDateTime("KEY_TIME", utc);
    EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_TIME"), std::to_string(637135310450000000LL | (1LL << 62)));
    EXPECT_EQ(QX_Save::LoadDateTime("KEY_TIME", fallback), utc);
    EXPECT_EQ(QX_Save::LoadDateTime("KEY_TIME", fallback).Kind(), sys::DateTimeKind::Utc);
    const DateTime local(2020, 1, 2, 12, 4, 5, 0, sys::DateTimeKind::Local);
    QX_Save::SaveDateTime("KEY_LOCAL", local);
    EXPECT_EQ(QX_Save::LoadDateTime("KEY_LOCAL", fallback), local);
    for (const char* stored : {"0", "", "12x", "4611686018427387903"}) {
        engine::PlayerPrefs::SetString("KEY_TIME", stored);
        EXPECT_EQ(QX_Save::LoadDateTime("KEY_TIME", fallback), fallback) << stored;
    }
}

TEST_F(SaveTest, PngFilesRoundTrip) {
    engine::Texture2D t;
    t.name = "shot";
    t.width = 3;
    t.height = 2;
    for (int i = 0; i < 24; ++i) t.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    QX_Save::SaveLocalImg(Path("rcSharedImg.png"), t);
    std::ifstream in(Path("rcSharedImg.png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto back = PngCodec::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, t.rgba);
    t.rgba.pop_back();
    EXPECT_THROW(QX_Save::SaveLocalImg(Path("broken.png"), t), std::runtime_error);
}

// PNG files written by Python's zlib and struct modules (independently of
// this reader), with Sub, Up and Average row filters, a 1-bit palette with
// transparency and 16-bit grey with alpha.
TEST(PngCodecTest, ReadsFilesOfAnotherEncoder) {
    const auto rgb = PngCodec::Decode(Hex(
        "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63e412910302261b3000"
        "000afc0202629dee700000000049454e44ae426082"));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->rgba, (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}));
    const auto pal = PngCodec::Decode(Hex(
        "89504e470d0a1a0a0000000d4948445200000003000000010103000000212e86f700000006504c5445ff000000ff00d287ef710000"
        "000174524e5380ad5e5b460000000a49444154789c6358000000a200a1dc8db1cc0000000049454e44ae426082"));
    ASSERT_TRUE(pal);
    EXPECT_EQ(pal->rgba, (std::vector<std::uint8_t>{0, 255, 0, 255, 255, 0, 0, 128, 0, 255, 0, 255}));
    const auto ga = PngCodec::Decode(Hex(
        "89504e470d0a1a0a0000000d4948445200000001000000011004000000e58cd0410000000d49444154789c631632f9ff1f0003f502"
        "48438d87a60000000049454e44ae426082"));
    ASSERT_TRUE(ga);
    EXPECT_EQ(ga->rgba, (std::vector<std::uint8_t>{0x12, 0x12, 0x12, 0xff}));
}

// Grey and RGB images name one transparent colour, compared at the stored
// depth (16-bit keys differ from their neighbours only in the low byte).
// Files written by Python's zlib and struct modules.
TEST(PngCodecTest, PixelsOfTheTransparentColourAreTransparent) {
    struct KeyCase {
        const char* name;
        const char* hex;
        std::vector<std::uint8_t> rgba;
    };
    const KeyCase cases[] = {
        {"grey, 8 bits, key 0x80",
         "89504e470d0a1a0a0000000d4948445200000002000000010800000000d14920560000000274524e5300809b2b4e180000000b4944"
         "4154789c6370680000010300c1d421e0fa0000000049454e44ae426082",
         {0x40, 0x40, 0x40, 255, 0x80, 0x80, 0x80, 0}},
        {"grey, 16 bits, samples 0x1234 and 0x1299, key 0x1299",
         "89504e470d0a1a0a0000000d494844520000000200000001100000000081d9fc150000000274524e53129987b4960b0000000d4944"
         "4154789c631032119a090001a600f2cfd62b830000000049454e44ae426082",
         {0x12, 0x12, 0x12, 255, 0x12, 0x12, 0x12, 0}},
        {"grey, 2 bits, samples 0 2 3, key 2",
         "89504e470d0a1a0a0000000d4948445200000003000000010200000000743b53c90000000274524e530002989dac140000000a4944"
         "4154789c63d00100002e002da009eb130000000049454e44ae426082",
         {0, 0, 0, 255, 170, 170, 170, 0, 255, 255, 255, 255}},
        {"RGB, 8 bits, key (40,50,60)",
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000674524e5300280032003c97972e2d0000"
         "000f49444154789c63e01291d330b20100023700d35b5651d80000000049454e44ae426082",
         {10, 20, 30, 255, 40, 50, 60, 0}},
        {"RGB, 16 bits, blue 0x0506 and 0x0507, key blue 0x0506",
         "89504e470d0a1a0a0000000d49484452000000020000000110020000002bd0349e0000000674524e530102030405065e92d1160000"
         "001149444154789c636064626661650393ec0000fc002c14ca1c420000000049454e44ae426082",
         {1, 3, 5, 0, 1, 3, 5, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto image = PngCodec::Decode(Hex(c.hex), &why);
        ASSERT_TRUE(image) << why;
        EXPECT_EQ(image->rgba, c.rgba);
    }
}

// Kilobytes of the process's peak resident memory since the last reset of
// the mark (nullopt where the system does not offer it).
std::optional<long> PeakMemoryKb(bool reset) {
    if (reset) {
        std::ofstream clear("/proc/self/clear_refs");
        if (!(clear << "5" << std::flush)) return std::nullopt;
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return std::nullopt;
}

// A header may announce far more pixels than the file holds: the decoder
// refuses such a file before setting memory aside for the size it announces.
TEST(PngCodecTest, AHugeHeaderOverLittleDataTakesNoMemory) {
    struct HeaderCase {
        const char* name;
        const char* hex;
        const char* reason;
    };
    const HeaderCase cases[] = {
        {"66 bytes announcing 8192 x 8192 RGBA at 16 bits",
         "89504e470d0a1a0a0000000d4948445200002000000020001006000000223a161a0000000949444154789c630000000100015eff7d"
         "f90000000049454e44ae426082",
         "too many pixels"},
        {"4096 x 4096 RGBA, the most pixels allowed, over a few bytes of data",
         "89504e470d0a1a0a0000000d4948445200001000000010000806000000f2a324170000000949444154789c630000000100015eff7d"
         "f90000000049454e44ae426082",
         "image data too short for the size"},
        {"8192 x 2048 grey, as many pixels as allowed",
         "89504e470d0a1a0a0000000d4948445200002000000008000800000000ab93e27e0000000949444154789c630000000100015eff7d"
         "f90000000049454e44ae426082",
         "image data too short for the size"},
        {"8192 x 2049 grey, one row too many",
         "89504e470d0a1a0a0000000d494844520000200000000801080000000060cf31db0000000949444154789c630000000100015eff7d"
         "f90000000049454e44ae426082",
         "too many pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Hex(c.hex);
        const auto before = PeakMemoryKb(true);
        std::string why;
        EXPECT_FALSE(PngCodec::Decode(bytes, &why));
        EXPECT_EQ(why, c.reason);
        const auto peak = PeakMemoryKb(false);
        if (before && peak) {
            EXPECT_LT(*peak - *before, 16 * 1024) << "kilobytes set aside";
        }
    }
}

// Real images pack well, but never past what deflate can do: a picture of a
// single colour is not taken for a lie about its size.
TEST(PngCodecTest, AnImageOfOneColourStillReads) {
    engine::Texture2D t;
    t.width = 1024;
    t.height = 1024;
    t.rgba.assign(std::size_t{1024} * 1024 * 4, 0);
    const std::string png = PngCodec::Encode(t);
    ASSERT_LT(png.size() * 1000, t.rgba.size()) << "packs close to deflate's limit";
    std::string why;
    const auto back = PngCodec::Decode(png, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->rgba, t.rgba);
}

TEST(PngCodecTest, RefusesDamagedFiles) {
    const std::string good = Hex(
        "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63e412910302261b3000"
        "000afc0202629dee700000000049454e44ae426082");
    std::string crc = good;
    crc[20] ^= 1; // inside IHDR
    std::string truncated = good.substr(0, good.size() - 20);
    std::string huge = good;
    huge[16] = 0x7f; // a width far beyond the limit (and a CRC that no longer fits)
    for (const std::string& bad : {std::string("GIF89a"), crc, truncated, huge, std::string()}) {
        std::string why;
        EXPECT_FALSE(PngCodec::Decode(bad, &why));
        EXPECT_FALSE(why.empty());
    }
}

} // namespace
