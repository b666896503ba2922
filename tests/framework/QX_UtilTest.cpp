// Utilities: server clock reader, units, name checks, number texts,
// hierarchy lookups, paths, reachability and waits.
#include "framework/QX_Util.h"

#include "engine/Device.h"
#include "engine/motion/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/services/DeviceClock.h"
#include "framework/PngCodec.h"
#include "framework/QX_Time.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

using Skerry::QX_Enum;
using sys::DateTime;

namespace {

// Exercises the static helpers of QX_Util, with the device clock and time zone fixed where times
// matter. Helpers that depend on the game take callbacks, which the tests install and then steer
// through captured local variables. Hierarchy, component and wait tests build small object trees
// and pump frames so that destruction and coroutines can proceed. The picture tests send textures
// through the encoders and back, and check that damaged data is refused.
class QX_UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
        engine::DeviceClock::Set(std::chrono::system_clock::from_time_t(1'700'000'000));
    }
    testing::FramePump pump;
};

TEST_F(QX_UtilTest, ServerClockReader) {
    bool connected = true;
    std::string server = "2024-05-01 10:00:00";
    int counted = 30;
    // The callbacks capture by reference, so changing the locals below changes what the next read
    // sees without installing the source again.
    QX_Util::SetServerClockSource({[&] { return connected; }, [&] { return server; }, [&] { return counted; }});
    EXPECT_EQ(QX_Util::GetNowDateTime(false), DateTime(2024, 5, 1, 10, 0, 0));
    // With true the counted seconds are added to the server's text: 10:00:00 plus 30 is 10:00:30.
    // With false they are left out.
    EXPECT_EQ(QX_Util::GetNowDateTime(true), DateTime(2024, 5, 1, 10, 0, 30));
    // No frame is pumped from here to the end of the test, so the device clock stands still and
    // can be compared exactly.
    const DateTime device = QX_Time::GetNowDateTime();
    connected = false; // offline: the device clock even with a server time known
    EXPECT_EQ(QX_Util::GetNowDateTime(true), device);
    connected = true;
    server = "";
    EXPECT_EQ(QX_Util::GetNowDateTime(true), device);
    server = "garbage";
    EXPECT_EQ(QX_Util::GetNowDateTime(true), device);
    // The slashed form is read month first, so 05/01 is the first of May.
    EXPECT_EQ(QX_Util::GetDateTimeCheck("05/01/2024 13:04:05"), DateTime(2024, 5, 1, 13, 4, 5));
    EXPECT_EQ(QX_Util::GetDateTimeCheck("not a date"), device);
}

TEST_F(QX_UtilTest, UnitConversion) {
    // The input is in centimetres: 254 cm is 100 inches, which is 8.3333 feet of 12 inches or
    // 2.7778 yards of 36.
    EXPECT_NEAR(QX_Util::ConvertUnit(254, QX_Enum::eUnitType::ft), 8.3333f, 1e-4f);
    EXPECT_NEAR(QX_Util::ConvertUnit(254, QX_Enum::eUnitType::yd), 2.7778f, 1e-4f);
    EXPECT_FLOAT_EQ(QX_Util::ConvertUnit(100, QX_Enum::eUnitType::m), 1.0f);
    EXPECT_FLOAT_EQ(QX_Util::ConvertUnit(100, QX_Enum::eUnitType::cm), 100.0f);
    // Max is not a unit, and the conversion answers 0 for it.
    EXPECT_FLOAT_EQ(QX_Util::ConvertUnit(100, QX_Enum::eUnitType::Max), 0.0f);
    QX_Enum::eUnitType unit = QX_Enum::eUnitType::cm;
    QX_Util::SetDistanceUnitSource([&] { return unit; });
    // Fish sizes are stored in hundredths of a centimetre: 12345 is 123.45 cm, or 1.2345 m once
    // the source answers metres.
    EXPECT_FLOAT_EQ(QX_Util::ConvertUnitFishSize(12345), 123.45f);
    unit = QX_Enum::eUnitType::m;
    EXPECT_FLOAT_EQ(QX_Util::ConvertUnitFishSize(12345), 1.2345f);
}

// One text with the expected answers of both checks. hangulOk is false when the text holds a lone
// Hangul letter, as opposed to a whole syllable; special is true when it holds a character of the
// special set.
struct NameCase {
    const char* text;
    bool hangulOk;
    bool special;
};

class NameChecks : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameChecks, Table) {
    EXPECT_EQ(QX_Util::CheckHangul(GetParam().text), GetParam().hangulOk);
    EXPECT_EQ(QX_Util::ExistSpecialChar(GetParam().text), GetParam().special);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameChecks,
    ::testing::Values(NameCase{"\u3131", false, false}, NameCase{"\uAC00\uAC01", true, false},
                      NameCase{"Latin only", true, false}, NameCase{"", true, false}, NameCase{"abc123 ", true, false},
                      NameCase{"\u314F", false, false}, NameCase{"Mr.Kim", true, true}, NameCase{"snake_case", true, true},
                      NameCase{"a\u20ACb", true, true}, NameCase{"\u00ABq\u00BB", true, true},
                      NameCase{"semi;colon", true, true}, NameCase{"back\\slash", true, true},
                      NameCase{"\u65E5\u672C", true, false},
                      // Both ends of the range of lone letters, and their neighbours outside.
                      NameCase{"a\u3130", false, false}, NameCase{"a\u318F", false, false},
                      NameCase{"a\u312F", true, false}, NameCase{"a\u3190", true, false}));

// The checks must compare whole characters, not UTF-8 bytes. U+00B7 is C2 B7 and shares its first
// byte with U+00BB, U+00AB, U+00A3 and U+00A7, which are in the set, yet it must not match. The
// letters on both sides make sure a character is found in the middle of a text.
TEST(NameCheckSet, EveryCharacterOfTheSpecialSetAndNoOther) {
    // The 32 characters of the set, each on its own inside a name.
    for (const char* c : {"\\", "|", "~", "`", "!", "#", "$", "%", "&", "*", "+", "/", "(", ")", "=", "?",
                          "\u00BB", "\u00AB", "@", "\u00A3", "\u00A7", "\u20AC", "{", "}", ".", "-", ";", "'",
                          "<", ">", "_", ","})
        EXPECT_TRUE(QX_Util::ExistSpecialChar(std::string("ab") + c + "cd")) << c;
    // Punctuation outside the set.
    for (const char* c : {"\"", "^", ":", "[", "]", "\u00B7", "\u3002"})
        EXPECT_FALSE(QX_Util::ExistSpecialChar(std::string("ab") + c + "cd")) << c;
}

TEST_F(QX_UtilTest, NumbersAndRandomRanges) {
    // Both ends belong to the range, 9 and 17 alike.
    EXPECT_TRUE(QX_Util::BetweenValue(9, 9, 17));
    EXPECT_TRUE(QX_Util::BetweenValue(17, 9, 17));
    EXPECT_FALSE(QX_Util::BetweenValue(18, 9, 17));
    EXPECT_EQ(QX_Util::GetThousandCommaText(0), "0");
    EXPECT_EQ(QX_Util::GetThousandCommaText(1234), "1,234");
    // The minus sign is not counted as a digit when the commas are placed.
    EXPECT_EQ(QX_Util::GetThousandCommaText(-1234), "-1,234");
    EXPECT_EQ(QX_Util::GetThousandCommaText(7), "7");
    // A fixed seed makes the draws repeatable, so the checks for both extremes cannot pass on one
    // run and fail on the next.
    engine::Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = QX_Util::RandomRange(5, 10);
        // The integer range leaves out its upper end, so 5 to 10 gives 5 through 9; the float
        // range below may reach its upper end.
        ASSERT_TRUE(v >= 5 && v < 10);
        sawLow |= v == 5;
        sawHigh |= v == 9;
        const float f = QX_Util::RandomRange(0.5f, 1.5f);
        ASSERT_TRUE(f >= 0.5f && f <= 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower end.
    EXPECT_EQ(QX_Util::RandomRange(3, 3), 3);
}

TEST_F(QX_UtilTest, HierarchyLookups) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("item");
    auto* b = engine::GameObject::Create("item");
    auto* hidden = engine::GameObject::Create("hidden");
    // The tree is root with the children item (a) and hidden, and a second item (b) below a. The
    // shared name and tag show which match a lookup prefers.
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    hidden->transform().SetParent(&root->transform());
    hidden->SetTag("Fish");
    b->SetTag("Fish");
    hidden->SetActive(false);
    // The outer item is found before the one nested in it, and the list of all matches below keeps
    // that order.
    EXPECT_EQ(QX_Util::FindObject(root, "item", false), a);
    EXPECT_EQ(QX_Util::FindObject(nullptr, "item", true), nullptr);
    // The last argument decides whether inactive objects are looked at; without it hidden cannot
    // be found.
    EXPECT_EQ(QX_Util::FindObject(root, "hidden", false), nullptr);
    EXPECT_EQ(QX_Util::FindObject(root, "hidden", true), hidden);
    EXPECT_EQ(QX_Util::FindObjectAll(root, "item", false), (std::vector<engine::GameObject*>{a, b}));
    // No match gives no list at all, not an empty one, so callers must test the optional first.
    EXPECT_EQ(QX_Util::FindObjectAll(root, "nothing", true), std::nullopt);
    // hidden carries the tag too but is inactive, so the lookup passes over it and reaches b. The
    // counts of 1 and 2 show the same difference.
    EXPECT_EQ(QX_Util::FindObjectWithTag(root, "Fish"), b);
    EXPECT_EQ(QX_Util::GetObjectCountWithTag(root, "Fish", false), 1);
    EXPECT_EQ(QX_Util::GetObjectCountWithTag(root, "Fish", true), 2);
    EXPECT_TRUE(QX_Util::GetObjectBoolWithTag(root, "Fish"));
    // The last argument is the active state to set, so true shows the object despite the method's
    // name.
    QX_Util::HideObject(root, "hidden", true);
    EXPECT_TRUE(hidden->activeSelf());
    QX_Util::ObjectActiveChange(root, false);
    // activeSelf is the object's own flag, which switching off root alone would leave set. The
    // change must therefore reach every level down to b.
    EXPECT_FALSE(b->activeSelf());
    QX_Util::ObjectActiveChange(root, true);
    QX_Util::FlipObject(*a);
    EXPECT_EQ(a->transform().localScale().x, -1.0f);
    // These references turn false once their object is destroyed, whereas the plain pointers could
    // no longer be looked at. The root must survive while its child and grandchild go.
    engine::Ref<engine::GameObject> keptRoot = root, goneA = a, goneB = b;
    QX_Util::DestroyChildObject(root);
    pump.Frame();
    EXPECT_TRUE(keptRoot);
    EXPECT_FALSE(goneA);
    EXPECT_FALSE(goneB);
}

class Settings : public engine::Component {
public:
    int count = 0;
    std::string label;
};

TEST_F(QX_UtilTest, ComponentsAndAnimationLengths) {
    auto* original = engine::GameObject::Create("a")->AddComponent<Settings>();
    original->count = 4;
    original->label = "bait";
    engine::GameObject* destination = engine::GameObject::Create("b");
    // The copy is a new component on the destination object that takes over the field values.
    Settings* copy = QX_Util::CopyComponent(*original, *destination);
    EXPECT_EQ(&copy->gameObject(), destination);
    EXPECT_EQ(copy->count, 4);
    EXPECT_EQ(copy->label, "bait");

    auto controller = std::make_shared<engine::AnimatorController>();
    // The two clips named cast differ in length, so the result tells whether the first or the last
    // match was used.
    for (const auto& [name, length] : {std::pair{"cast", 1.5f}, std::pair{"cast", 9.0f}, std::pair{"idle", 2.0f}}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = length;
        controller->clips.push_back(clip);
    }
    auto* animator = engine::GameObject::Create("rod")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    EXPECT_FLOAT_EQ(QX_Util::GetAnimationLength(animator, "cast"), 1.5f); // the first of that name
    EXPECT_FLOAT_EQ(QX_Util::GetAnimationLength(animator, "idle"), 2.0f);
    // An unknown clip and a missing animator both give 0, so a caller cannot tell them from a clip
    // of no length.
    EXPECT_EQ(QX_Util::GetAnimationLength(animator, "none"), 0.0f);
    EXPECT_EQ(QX_Util::GetAnimationLength(nullptr, "cast"), 0.0f);
}

TEST_F(QX_UtilTest, PathsStayInTheirFolders) {
    engine::Device::SetPersistentDataPath("/data/app/files");
    EXPECT_EQ(QX_Util::GetPathForPersistent("CrossPromotion.dat"), "/data/app/files/CrossPromotion.dat");
    EXPECT_EQ(QX_Util::GetPathForPersistent("cache/12.png"), "/data/app/files/cache/12.png");
    EXPECT_THROW(QX_Util::GetPathForPersistent("../../etc/passwd"), std::invalid_argument);
    // This path starts inside the folder and then climbs out: a/.. is back at the folder and the
    // next .. is above it. Looking at the first part alone would miss it.
    EXPECT_THROW(QX_Util::GetPathForPersistent("a/../../b"), std::invalid_argument);
    // Joining an absolute path with std::filesystem replaces the folder in front of it, so such a
    // name has to be refused, not joined.
    EXPECT_THROW(QX_Util::GetPathForPersistent("/etc/passwd"), std::invalid_argument);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path file = folder / ("rc-exists-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    EXPECT_TRUE(QX_Util::CheckExistFile(file.string()));
    EXPECT_FALSE(QX_Util::CheckExistFile(folder.string())); // a folder is no file
    std::filesystem::remove(file);
    EXPECT_FALSE(QX_Util::CheckExistFile(file.string()));
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    // On Android the documents folder is the parent of the persistent one: /data/app/files gives
    // /data/app.
    EXPECT_EQ(QX_Util::GetPathForDocuments("x.txt"), "/data/app/x.txt");
    EXPECT_THROW(QX_Util::GetPathForDocuments("../x.txt"), std::invalid_argument);
    EXPECT_THROW(QX_Util::GetPathForDocuments("/x.txt"), std::invalid_argument);
    engine::Resources::SetContentFolder("/opt/game/Data");
    EXPECT_EQ(QX_Util::GetPathForStreamingAssets(), "jar:file:///opt/game/Data!/assets");
    EXPECT_EQ(QX_Util::GetPathForResources(), "/opt/game/Data!");
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(QX_Util::GetPathForStreamingAssets(), "/opt/game/Data/Raw/");
    // On iOS the way goes two levels up from the content folder and then into Documents:
    // /opt/game/Data gives /opt/Documents.
    EXPECT_EQ(QX_Util::GetPathForDocuments("x.txt"), "/opt/Documents/x.txt");
    engine::Device::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(QX_Util::GetPathForStreamingAssets(), "/opt/game/Data/StreamingAssets");
}

TEST_F(QX_UtilTest, ResourcesAndImages) {
    engine::Resources::RegisterText("Data/hello", "안녕");
    EXPECT_EQ(QX_Util::ReadTextFile("Data/hello"), "안녕");
    // Missing text reads as an empty string, the same as an empty file, while missing bytes give
    // no value.
    EXPECT_EQ(QX_Util::ReadTextFile("Data/none"), "");
    EXPECT_EQ(QX_Util::ReadBytesFile("Data/none"), std::nullopt);
    engine::Texture2D t;
    t.width = 1;
    t.height = 1;
    t.rgba = {1, 2, 3, 4};
    // PNG loses nothing, so the four bytes of the single pixel, alpha included, must come back
    // exactly.
    const auto back = QX_Util::BytesToTexture2d(PngCodec::Encode(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, t.rgba);
    EXPECT_FALSE(QX_Util::Base64ToTexture2d("!!!"));
    EXPECT_FALSE(QX_Util::LoadTextureFromDevice("/nonexistent/x.png", 4, 4));
}

TEST_F(QX_UtilTest, ReachabilityAndTheNetworkPopup) {
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(QX_Util::CheckConnectNetwork(true));
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(QX_Util::CheckConnectNetwork());
    // With no popup installed the result must already be finished, or a coroutine waiting on it
    // would never go on.
    EXPECT_FALSE(QX_Util::SetNetworkErrorResult()->keepWaiting());
    auto shown = std::make_shared<Skerry::WaitForTask<int>>(true);
    int opened = 0;
    QX_Util::SetNetworkErrorPopup([&] {
        ++opened;
        return shown;
    });
    // The very object the callback made must come back, so the caller waits on the popup that was
    // opened, and one call opens it once.
    EXPECT_EQ(QX_Util::SetNetworkErrorResult(), shown);
    EXPECT_EQ(opened, 1);
}

class RealWaiter : public engine::Component {
public:
    float seconds = 0;
    bool done = false;
    engine::Routine Run() {
        // The flag is set after the wait, so done tells whether the coroutine has passed it.
        co_await QX_Util::WaitForRealSeconds(seconds);
        done = true;
    }
};

TEST_F(QX_UtilTest, RealTimeWaitIgnoresTheTimeScale) {
    auto* w = engine::GameObject::Create("w")->AddComponent<RealWaiter>();
    w->seconds = 0;
    w->StartCoroutine(w->Run());
    EXPECT_TRUE(w->done); // ends at its first step
    auto* v = engine::GameObject::Create("v")->AddComponent<RealWaiter>();
    v->seconds = 0.5f;
    // At scale 0 a wait on scaled time would never end, so v can finish only by real time.
    engine::Time::SetTimeScale(0);
    v->StartCoroutine(v->Run());
    // Four frames of 0.1 make 0.4 seconds, short of the 0.5 asked for. Two more reach 0.6, clear
    // of the limit, so rounding at exactly 0.5 does not matter.
    pump.Frames(4, 0.1);
    EXPECT_FALSE(v->done);
    pump.Frames(2, 0.1);
    EXPECT_TRUE(v->done);
}

} // namespace

#include "engine/Crypto.h"
#include "framework/JpegCodec.h"

namespace {

// Both sides must be at least 2, since the colour steps divide by w - 1 and h - 1. Red runs from 0
// at the left to 255 at the right and green likewise from the first row to the last; such smooth
// changes suit JPEG. Alpha stays at 255 because JPEG stores none.
engine::Texture2D Gradient(int w, int h) {
    engine::Texture2D t;
    t.width = w;
    t.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            t.rgba.push_back(static_cast<std::uint8_t>(x * 255 / (w - 1)));
            t.rgba.push_back(static_cast<std::uint8_t>(y * 255 / (h - 1)));
            t.rgba.push_back(128);
            t.rgba.push_back(255);
        }
    return t;
}

TEST(JpegTest, TexturesBecomeJpegAndReadBackClosely) {
    const engine::Texture2D t = Gradient(32, 16);
    const std::string jpeg = QX_Util::Texture2dToBytes(t);
    ASSERT_GE(jpeg.size(), 4u);
    // A JPEG stream opens with the marker FF D8 and closes with FF D9.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 2]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 1]), 0xD9);
    // The way through Base64 uses the same encoder and also shows that the reader recognises JPEG
    // data.
    const auto back = QX_Util::Base64ToTexture2d(QX_Util::Texture2dToBase64(t));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 32);
    ASSERT_EQ(back->height, 16);
    int worst = 0;
    // Finds the largest difference of any single channel, so one bad pixel cannot hide in an
    // average.
    for (size_t i = 0; i < t.rgba.size(); ++i) worst = std::max(worst, std::abs(int(t.rgba[i]) - int(back->rgba[i])));
    EXPECT_LE(worst, 24); // lossy, but close on a smooth picture
    engine::Texture2D broken = t;
    // The size still says 32 x 16, which needs 2048 bytes, but 2047 are left. Both encoders must
    // refuse this with an empty result.
    broken.rgba.pop_back();
    EXPECT_EQ(QX_Util::Texture2dToBytes(broken), "");
    EXPECT_EQ(QX_Util::Texture2dToBase64(broken), "");
}

TEST(JpegTest, DamagedJpegIsRefusedWithoutFailing) {
    const std::string jpeg = JpegCodec::Encode(Gradient(16, 16));
    // The opening marker is kept, but the bytes after it are no marker, as those begin with FF.
    // The decoder gets past its first check and must still refuse with a reason.
    std::string header = jpeg.substr(0, 2) + std::string(40, '\x11');
    std::string why;
    EXPECT_FALSE(JpegCodec::Decode(header, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(JpegCodec::Decode("\xFF\xD8", &why));
    EXPECT_FALSE(QX_Util::BytesToTexture2d("neither"));
    // A file cut short still reads (the missing rows come out grey), as decoders do.
    const auto cut = JpegCodec::Decode(std::string_view(jpeg).substr(0, jpeg.size() * 2 / 3));
    // Either outcome is accepted for a cut file, but a picture that is read must keep the width
    // from its header.
    if (cut) {
        EXPECT_EQ(cut->width, 16);
    }
}

} // namespace
