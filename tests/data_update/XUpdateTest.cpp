// The content update against the loopback content server: first and second
// runs, damaged and short inputs, a dropped connection, the modes without an
// update, and the title widgets it reports to.
#include "data/update/ContentPublisher.h"
#include "data/update/PackedAssetFile.h"
#include "data/update/Popup_UpdateData.h"
#include "data/update/UpdateList.h"
#include "data/update/XLoadList.h"
#include "data/update/XUpdate.h"

#include "data/TableData.h"
#include "engine/Crypto.h"
#include "engine/DownloadCache.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/PngCodec.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/QX_ProjectInformation.h"
#include "framework/QX_Save.h"
#include "framework/screens/ILoadingStepper.h"
#include "testing/FramePump.h"
#include "testing/StubServer.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"

#include "tests/data_update/ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testing::FakeHttpServer;
using testing::FakeResponse;

// Folder of the published files below the server's root, and the prefix of the list and table
// requests. It follows from the project information registered in SetUp: version 1.0.0, bundle
// code 1, server type 0. Texture packs are requested with a capital D in Develop instead.
const std::string kVersion = "android/1.0.0_c1_develop/";

using content_test::Read;
using content_test::SampleTables;
using content_test::Write;

// Encodes a 2 by 2 picture: 4 pixels of 4 channels make the 16 bytes, and shade fills alpha too.
std::string PictureFile(std::uint8_t shade) {
    engine::Texture2D picture;
    picture.width = 2;
    picture.height = 2;
    picture.rgba.assign(16, shade);
    return PngCodec::Encode(picture);
}

// Runs a real XUpdate against a loopback server that serves root/server. Tests edit the tables or
// the served files, call Run, and then read the preferences, the saved map, the load list and the
// request log. Preferences and map last from one Run to the next within a test, which is how
// second runs are played.
class XUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rc_xupdate_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        // A copy, so that tests can edit tables without touching the samples.
        fs::copy(SampleTables(), root / "tables", fs::copy_options::recursive);
        // The only texture; its key is lure_gold. With the 86 tables the list has 87 lines.
        Write(root / "textures" / "Lure_Gold.png", PictureFile(200));
        Publish();

        prefsFile = root / "prefs.sqlite";
        engine::PlayerPrefs::Open(prefsFile);
        engine::Device::SetTemporaryCachePath((root / "cache").string());
        // Keeps every message that is not Info. The sink holds this fixture's address, so TearDown
        // has to take it away again.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
        engine::HttpClient::Instance().SetDefaultCaFile(server.caFile());
        testing::StubServerConfig config;
        config.contentFolder = root / "server";
        testing::InstallStubRoutes(server, config);
        // XUpdate builds its version folder from this text, so it has to agree with kVersion.
        engine::Resources::RegisterText(QX_ProjectInformation::ResourcePath,
                                        R"({"BundleVersion":"1.0.0","BundleCode":1,"ServerType":0})");
        // Mode 3 downloads from the given address. Other tests switch to mode 2, which reads a
        // local folder, or to 0 and 1, which do no update.
        XUpdateSettings::SetCurrent({3, true, server.url("/")});
        UpdateWidgets::RegisterTemplates();
        // The loading bar's Open sets this flag; the fixture never calls it, so the flag is set by
        // hand.
        Skerry::QX_App::Instance()->isStartUpdateData = true;
        Skerry::QX_App::Instance()->keepEngineLog = true; // the tests read the warnings
    }
    void TearDown() override {
        // The engine's objects go first, while preferences and log still work. The folder goes
        // last, because the preferences file lies in it and has to be closed before.
        engine::Engine::Reset();
        engine::PlayerPrefs::Close();
        engine::Log::SetSink(nullptr);
        fs::remove_all(root);
    }

    // Rewrites the list and the packs from the current tables; a test that edits a table calls
    // this to put the change on the server.
    void Publish() { ContentPublisher::Publish(root / "tables", root / "textures", root / "server" / kVersion); }

    // A new update object of the title with its popup and download bar.
    XUpdate& MakeUpdate() {
        // The previous update is destroyed here, so a reference returned by an earlier Run must
        // not be used after the next Run or MakeUpdate.
        if (auto* old = XUpdate::Instance()) engine::DestroyImmediate(&old->gameObject());
        engine::GameObject* go = engine::GameObject::Create("XUpdate");
        XUpdate* update = go->AddComponent<XUpdate>();
        popup = engine::ViewTemplates::Instantiate("Popup_UpdateData")->GetComponent<Popup_UpdateData>();
        // Run takes a visible popup for a failed update, so it has to start hidden.
        popup->SetActive(false);
        bar = engine::ViewTemplates::Instantiate("Popup_UpdateDataLoadingBar")->GetComponent<Popup_UpdateDataLoadingBar>();
        return *update;
    }
    void Start(XUpdate& update) {
        update.StartCoroutine(update.Init(engine::Ref<Popup_UpdateData>(popup.get()),
                                          engine::Ref<IXUpdateProgress>(bar.get(), *bar.get())));
    }
    // Frames with real time for the server until the predicate holds.
    bool RunUntil(const std::function<bool()>& done) {
        // Each pass sleeps 1 ms so that the server can answer, which puts the limit at 8 seconds
        // or more. The condition is tested before a frame is pumped, so one that already holds
        // costs no frame.
        for (int i = 0; i < 8000; ++i) {
            if (done()) return true;
            pump.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool PopupShown() const { return popup && popup->gameObject().activeSelf(); }
    // A whole run to its end (complete or the failure popup).
    XUpdate& Run() {
        XUpdate& update = MakeUpdate();
        Start(update);
        // Stops at whichever end comes first; callers check IsComplete or PopupShown to learn
        // which one it was.
        EXPECT_TRUE(RunUntil([&] { return update.IsComplete || PopupShown(); }));
        return update;
    }

    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
    // The map ties each key to the checksum of the pack last stored. Parsing is told not to throw,
    // so a map that was never saved gives a discarded value, for which contains answers false.
    static engine::json::Json SavedMap() {
        return engine::json::Json::parse(QX_Save::LoadStringLocalData(Skerry::QX_Define::KEY_UPDATE_TEXT, ""), nullptr,
                                         false);
    }
    std::string ServerFile(const std::string& relative) const { return Read(root / "server" / kVersion / relative); }
    // Changes the served files only. The tables under root/tables stay as they are, so a test can
    // make the two disagree.
    void WriteServerFile(const std::string& relative, const std::string& bytes) {
        Write(root / "server" / kVersion / relative, bytes);
    }

    testing::FramePump pump;
    FakeHttpServer server;
    fs::path root;
    fs::path prefsFile;
    std::vector<std::string> warnings;
    engine::Ref<Popup_UpdateData> popup;
    engine::Ref<Popup_UpdateDataLoadingBar> bar;
};

TEST_F(XUpdateTest, FirstRunDownloadsEveryFileAndSavesTheMap) {
    XUpdate& update = Run();
    ASSERT_TRUE(update.IsComplete) << update.failure();
    EXPECT_FALSE(PopupShown());
    const std::size_t files = update_list::KnownTableKeys().size() + 1;
    EXPECT_EQ(update.totalUpdateDataCount, static_cast<int>(files));
    EXPECT_EQ(bar->nowUpdateCount, static_cast<int>(files));
    EXPECT_FLOAT_EQ(bar->sliderBar->value(), 1.0f);
    EXPECT_FALSE(bar->gameObject().activeSelf()); // the bar hides at its count

    // Every table text under its lower-case key, the map with every file.
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), Read(root / "tables" / "Fish.txt"));
    EXPECT_EQ(QX_PlayerPrefs::GetString("global"), Read(root / "tables" / "Global.txt"));
    const auto map = SavedMap();
    ASSERT_TRUE(map.is_object());
    EXPECT_EQ(map.size(), files);
    // The checksum is of the packed file as served, not of the text stored under fish.
    EXPECT_EQ(map["fish"].get<std::uint32_t>(), engine::crypto::Crc32(ServerFile("1_tabledata/new_table/fish.android")));

    // The texture pack is kept with its picture.
    ASSERT_TRUE(XLoadList::IsLoadComplete("lure_gold"));
    const auto& entry = XLoadList::dicData().at("lure_gold");
    ASSERT_NE(entry.refAsset, nullptr);
    EXPECT_EQ(entry.refAsset->width, 2);

    // The table store reads the update's mode and waits for its end.
    EXPECT_EQ(TableData::FileAccessMode(), 3);
    EXPECT_TRUE(TableData::IsContentUpdateComplete());
    EXPECT_EQ(RequestedPaths().front(), "/" + kVersion + "update.txt");
}

TEST_F(XUpdateTest, SecondRunFetchesOnlyTheChangedTable) {
    ASSERT_TRUE(Run().IsComplete);
    // Later counts are relative to this one, as the server's log grows over the whole test.
    const std::size_t firstRequests = server.requestCount();
    std::string fish = Read(root / "tables" / "Fish.txt");
    // One more byte is enough to change the pack and with it the checksum in the list.
    fish += "\n";
    Write(root / "tables" / "Fish.txt", fish);
    Publish();

    XUpdate& second = Run();
    ASSERT_TRUE(second.IsComplete) << second.failure();
    EXPECT_EQ(second.totalUpdateDataCount, 1);
    const auto paths = RequestedPaths();
    // The list and the fish pack. A failure stops the test here, before the indexing below could
    // run past the end.
    ASSERT_EQ(paths.size(), firstRequests + 2);
    EXPECT_EQ(paths[firstRequests], "/" + kVersion + "update.txt");
    EXPECT_EQ(paths[firstRequests + 1], "/" + kVersion + "1_tabledata/new_table/fish.android");
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), fish);
    EXPECT_EQ(SavedMap()["fish"].get<std::uint32_t>(),
              engine::crypto::Crc32(ServerFile("1_tabledata/new_table/fish.android")));

    // An unchanged table whose stored text went is fetched again; an
    // unchanged texture never is.
    QX_PlayerPrefs::SetString("stage", "");
    XUpdate& third = Run();
    ASSERT_TRUE(third.IsComplete);
    EXPECT_EQ(third.checkUpdateTextureList.size(), 0u);
    EXPECT_EQ(RequestedPaths().back(), "/" + kVersion + "1_tabledata/new_table/stage.android");
    EXPECT_EQ(QX_PlayerPrefs::GetString("stage"), Read(root / "tables" / "Stage.txt"));
}

TEST_F(XUpdateTest, CarriageReturnsAndEmptyListsAndTheEntriesAListNoLongerNames) {
    std::string list = ServerFile("update.txt");
    // After the insert the newline sits at at + 1, so the search goes on from at + 2; from at + 1
    // it would find the same newline for ever. In a\nb the newline moves from 1 to 2 and the
    // search resumes at 3.
    for (std::size_t at = list.find('\n'); at != std::string::npos; at = list.find('\n', at + 2)) list.insert(at, "\r");
    WriteServerFile("update.txt", list);
    XUpdate& first = Run();
    ASSERT_TRUE(first.IsComplete) << first.failure();
    const int files = static_cast<int>(update_list::KnownTableKeys().size() + 1);
    EXPECT_EQ(first.totalUpdateDataCount, files);

    // A list of empty lines fetches nothing and keeps every saved entry.
    WriteServerFile("update.txt", "\r\n\n\r\n");
    const std::size_t requests = server.requestCount();
    XUpdate& empty = Run();
    ASSERT_TRUE(empty.IsComplete) << empty.failure();
    EXPECT_EQ(empty.totalUpdateDataCount, 0);
    EXPECT_FLOAT_EQ(bar->maxUpdateCount, 0.0f);
    EXPECT_EQ(server.requestCount(), requests + 1);
    EXPECT_EQ(SavedMap().size(), static_cast<std::size_t>(files));
}

TEST_F(XUpdateTest, ACorruptedPackIsRefusedTheOldTableKeptAndTryingAgainMends) {
    ASSERT_TRUE(Run().IsComplete);
    const std::string oldFish = QX_PlayerPrefs::GetString("fish");
    const auto oldChecksum = SavedMap()["fish"].get<std::uint32_t>();
    Write(root / "tables" / "Fish.txt", oldFish + "\n");
    Publish();
    const std::string good = ServerFile("1_tabledata/new_table/fish.android");
    std::string bad = good;
    // One flipped bit leaves the size right, so the checksum has to catch it.
    bad[bad.size() / 2] ^= 0x20;
    WriteServerFile("1_tabledata/new_table/fish.android", bad);

    XUpdate& update = Run();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(update.IsComplete);
    EXPECT_FALSE(TableData::IsContentUpdateComplete());
    EXPECT_NE(update.failure().find("fish"), std::string::npos) << update.failure();
    EXPECT_NE(update.failure().find("checksum"), std::string::npos) << update.failure();
    EXPECT_NE(popup->txtInfo->text.find(" Update Data"), std::string::npos);
    EXPECT_TRUE(popup->btnCancel->gameObject().activeSelf());
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), oldFish);
    // The old checksum stays beside the old text, so the next run still sees fish as changed and
    // fetches it again.
    EXPECT_EQ(SavedMap()["fish"].get<std::uint32_t>(), oldChecksum);

    // Try again, with the server's file mended.
    WriteServerFile("1_tabledata/new_table/fish.android", good);
    // Restarts the run on the same XUpdate, so the reference update stays valid.
    popup->OnBtnOk();
    ASSERT_TRUE(RunUntil([&] { return update.IsComplete; }));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), oldFish + "\n");
}

// The lines of an update list that read, in order.
std::vector<UpdateListLine> ListLines(const std::string& list) {
    std::vector<UpdateListLine> lines;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        // Lines that do not parse are dropped, so a list rebuilt from the result lacks them.
        if (const auto parsed = update_list::ParseLine(std::string_view(list).substr(start, end - start)))
            lines.push_back(*parsed);
        start = end + 1;
    }
    return lines;
}

// Writes the four tab-separated fields in the order ParseLine reads them: key, path, checksum,
// size.
std::string LineText(const UpdateListLine& line) {
    return line.key + "\t" + line.path + "\t" + std::to_string(line.checksum) + "\t" + std::to_string(line.size) + "\n";
}

// The list with the line of the fish table changed.
std::string ListWithFishLine(const std::string& list, const std::function<void(UpdateListLine&)>& change) {
    std::string out;
    for (auto line : ListLines(list)) {
        if (line.key == "fish") change(line);
        out += LineText(line);
    }
    return out;
}

// A table file that unpacks cleanly but is not the one the list names (the
// server still serves the previous version): the list's checksum decides.
TEST_F(XUpdateTest, AWholeFileThatIsNotTheListedOneIsRefused) {
    ASSERT_TRUE(Run().IsComplete);
    const std::string oldFish = QX_PlayerPrefs::GetString("fish");
    const auto oldChecksum = SavedMap()["fish"].get<std::uint32_t>();
    const std::string oldPack = ServerFile("1_tabledata/new_table/fish.android");
    // The list names a new version of the same size; the file is the old one.
    WriteServerFile("update.txt", ListWithFishLine(ServerFile("update.txt"), [](auto& line) { line.checksum ^= 0x5a5a; }));
    ASSERT_TRUE(PackedAssetFile::Unpack(oldPack)) << "the served file is whole";

    XUpdate& update = Run();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(update.IsComplete);
    EXPECT_NE(update.failure().find("fish"), std::string::npos) << update.failure();
    EXPECT_NE(update.failure().find("checksum"), std::string::npos) << update.failure();
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), oldFish);
    EXPECT_EQ(SavedMap()["fish"].get<std::uint32_t>(), oldChecksum);
}

// A key named twice is fetched once and counted once, with the first line's
// checksum, on a first run and on a run that finds it unchanged.
TEST_F(XUpdateTest, AKeyNamedTwiceCountsOnceWithTheFirstLinesChecksum) {
    const std::string list = ServerFile("update.txt");
    std::optional<UpdateListLine> first;
    std::int64_t listedBytes = 0;
    for (const auto& line : ListLines(list)) {
        if (line.key == "fish") first = line;
        // Summed before the second fish line is added, so it holds the bytes of each file once.
        listedBytes += line.size;
    }
    ASSERT_TRUE(first);
    auto second = *first;
    second.checksum ^= 1u;
    // The different size would show in the bar's total if the second line were counted.
    second.size += 7;
    WriteServerFile("update.txt", list + (list.back() == '\n' ? "" : "\n") + LineText(second));

    XUpdate& update = Run();
    ASSERT_TRUE(update.IsComplete) << update.failure();
    const int files = static_cast<int>(update_list::KnownTableKeys().size() + 1);
    EXPECT_EQ(update.totalUpdateDataCount, files);
    EXPECT_FLOAT_EQ(bar->maxUpdateCount, static_cast<float>(files));
    // A kilobyte is 1000 bytes here: 4500 listed bytes would give 4.5.
    EXPECT_FLOAT_EQ(bar->totalUpdateDataKbyteSize, static_cast<float>(listedBytes) / 1000.0f);
    const auto paths = RequestedPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/" + kVersion + "1_tabledata/new_table/fish.android"), 1);
    EXPECT_EQ(SavedMap()["fish"].get<std::uint32_t>(), first->checksum);

    // Unchanged on the next run: the second line does not bring it back.
    const std::size_t requests = server.requestCount();
    XUpdate& again = Run();
    ASSERT_TRUE(again.IsComplete) << again.failure();
    EXPECT_EQ(again.totalUpdateDataCount, 0);
    EXPECT_EQ(server.requestCount(), requests + 1); // the list only
    EXPECT_EQ(SavedMap()["fish"].get<std::uint32_t>(), first->checksum);
}

// A line whose size is not the served file's fails the update; nothing of
// the file is stored.
TEST_F(XUpdateTest, AListedSizeThatIsNotTheFilesFailsAndStoresNothing) {
    // The checksum still matches the file; only the size is one too large.
    WriteServerFile("update.txt", ListWithFishLine(ServerFile("update.txt"), [](auto& line) { line.size += 1; }));
    XUpdate& update = Run();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(update.IsComplete);
    EXPECT_NE(update.failure().find("fish"), std::string::npos) << update.failure();
    // This is a first run, so an empty text means that fish was never stored.
    EXPECT_TRUE(QX_PlayerPrefs::GetString("fish").empty());
    EXPECT_FALSE(SavedMap().contains("fish"));
}

TEST_F(XUpdateTest, AShortListLineEndsWithThePopupAndQuitQuits) {
    WriteServerFile("update.txt", ServerFile("update.txt") + "fish\t1_tabledata/new_table/\n");
    XUpdate& update = Run();
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(update.IsComplete);
    // The count keeps its starting value of -1 until a list has been read whole.
    EXPECT_EQ(update.totalUpdateDataCount, -1);
    EXPECT_NE(update.failure().find("line 88"), std::string::npos) << update.failure();
    EXPECT_EQ(server.requestCount(), 1u); // nothing of the list was fetched
    // No map was saved, and the empty text parses to a discarded value.
    EXPECT_TRUE(SavedMap().is_discarded());

    popup->OnBtnCancel();
    pump.Frame();
    EXPECT_TRUE(engine::Engine::Instance().quitRequested());
    EXPECT_FALSE(update.IsComplete);
}

TEST_F(XUpdateTest, ADroppedConnectionEndsWithThePopupAndRecordsNothingOfTheFile) {
    server.Route("GET", "/" + kVersion + "update.txt", FakeResponse::Dropped());
    XUpdate& listLost = Run();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(listLost.totalUpdateDataCount, -1);
    EXPECT_FALSE(listLost.IsComplete);

    // The list arrives on trying again; then a table's connection drops.
    server.Route("GET", "/" + kVersion + "update.txt", FakeResponse::Text(200, ServerFile("update.txt")));
    server.Route("GET", "/" + kVersion + "1_tabledata/new_table/fish.android", FakeResponse::Dropped());
    popup->OnBtnOk();
    pump.Frame(); // the run hides the popup and starts again
    // The popup has to be seen hidden first. Otherwise RunUntil would return at once on the popup
    // of the first failure.
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }));
    EXPECT_FALSE(listLost.IsComplete);
    EXPECT_NE(listLost.failure().find("fish"), std::string::npos) << listLost.failure();
    EXPECT_TRUE(QX_PlayerPrefs::GetString("fish").empty());
    const auto map = SavedMap();
    EXPECT_FALSE(map.contains("fish")); // fetched again next time
}

TEST_F(XUpdateTest, ATextureThatNeverArrivesEndsWithThePopup) {
    // Spelled out with the capital D that texture requests use, unlike kVersion.
    server.Route("GET", "/android/1.0.0_c1_Develop/1_texturedata/lure_gold.android", FakeResponse::Silent());
    // Not through Run, because the timeout has to be set between making the update and starting
    // it.
    XUpdate& update = MakeUpdate();
    // Far below the 8 seconds of RunUntil, so the update gives up before the test does.
    update.downloadReadTimeout = std::chrono::milliseconds(300);
    Start(update);
    ASSERT_TRUE(RunUntil([&] { return update.IsComplete || PopupShown(); }));
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(update.IsComplete);
    EXPECT_NE(update.failure().find("lure_gold"), std::string::npos) << update.failure();
    EXPECT_FALSE(SavedMap().contains("lure_gold"));
    EXPECT_FALSE(XLoadList::IsLoadComplete("lure_gold"));
    server.ReleaseSilent();
}

TEST_F(XUpdateTest, ModeTwoReadsTheLocalBuildFolder) {
    const fs::path data = root / "Data";
    // Mode 2 looks below DataPath, in 0_BuildData and then in the version folder.
    ContentPublisher::Publish(root / "tables", root / "textures", data / "0_BuildData" / kVersion);
    // Captures the path by value, so the stored function does not depend on this local.
    TableData::DataPath = [data] { return data.string(); };
    XUpdateSettings::SetCurrent({2, true, ""});
    XUpdate& update = Run();
    ASSERT_TRUE(update.IsComplete) << update.failure();
    EXPECT_EQ(update.totalUpdateDataCount, static_cast<int>(update_list::KnownTableKeys().size() + 1));
    EXPECT_EQ(QX_PlayerPrefs::GetString("fish"), Read(root / "tables" / "Fish.txt"));
    EXPECT_TRUE(XLoadList::IsLoadComplete("lure_gold"));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(XUpdateTest, ModesWithoutAnUpdateCompleteOneStepAfterInit) {
    for (const int mode : {0, 1}) {
        XUpdateSettings::SetCurrent({mode, true, server.url("/")});
        XUpdate& update = MakeUpdate();
        Start(update);
        // Start must not complete the update yet: the end comes with the next frame.
        EXPECT_FALSE(update.IsComplete) << mode;
        pump.Frame();
        EXPECT_TRUE(update.IsComplete) << mode;
        EXPECT_EQ(update.totalUpdateDataCount, -1) << mode;
        EXPECT_EQ(TableData::FileAccessMode(), mode);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(XUpdateTest, OnlyTheStoresTablesAreTakenAsTableKeys) {
    // A list that would overwrite the update's own map entry, or any other
    // preference, through a table line.
    const std::string table = ServerFile("1_tabledata/new_table/fish.android");
    // A whole pack, listed with its true checksum and size, so that only its key can be the reason
    // to refuse it.
    WriteServerFile("1_tabledata/new_table/key_update_text.android", table);
    // The key is in upper case here, while the map and the warnings are searched for it in lower
    // case.
    const std::string extra = "KEY_UPDATE_TEXT\t1_tabledata/new_table/\t" +
                              std::to_string(engine::crypto::Crc32(table)) + "\t" + std::to_string(table.size()) + "\n";
    // Placed first, ahead of the known tables, which must still be taken after it.
    WriteServerFile("update.txt", extra + ServerFile("update.txt"));
    XUpdate& update = Run();
    ASSERT_TRUE(update.IsComplete) << update.failure();
    // Stored as a table, the pack's text would have replaced the map and would not parse to an
    // object.
    EXPECT_TRUE(SavedMap().is_object());
    EXPECT_FALSE(SavedMap().contains("key_update_text"));
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("key_update_text") != std::string::npos; }),
              1);
}

TEST_F(XUpdateTest, TheContentBaseFromTheServerServesTheListAndTables) {
    // The same published folder is served a second time under /cdn/.
    server.RoutePrefix("GET", "/cdn/", testing::FolderHandler(root / "server" / kVersion, "/cdn/"));
    // Set in upper case, while the requests for the list and the tables are expected in lower
    // case.
    Skerry::QX_App::Instance()->serverCdnUrl = server.url("/CDN/");
    XUpdate& update = Run();
    ASSERT_TRUE(update.IsComplete) << update.failure();
    const auto paths = RequestedPaths();
    EXPECT_EQ(paths.front(), "/cdn/update.txt");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/cdn/1_tabledata/new_table/fish.android"), 1);
    // Texture packs keep the configured base and its version folder's case.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/android/1.0.0_c1_Develop/1_texturedata/lure_gold.android"), 1);
}

TEST(XUpdateVersionPath, FromTheProjectInformation) {
    QX_ProjectInformation info;
    // Without project information the version is empty, the code 1 and the server type Develop.
    EXPECT_EQ(XUpdate::VersionPath(nullptr), "android/_c1_Develop/");
    info.BundleVersion = "1.2.0";
    info.BundleCode = 35;
    info.ServerType = 2;
    EXPECT_EQ(XUpdate::VersionPath(&info), "android/1.2.0_c35_Live/");
    // Type 7 has no name, so the number itself goes into the path. IsOBT adds _obt at the end.
    info.ServerType = 7;
    info.IsOBT = true;
    EXPECT_EQ(XUpdate::VersionPath(&info), "android/1.2.0_c35_7_obt/");
}

// Tests the title widgets, the load list and the texture lookups by direct calls, with no server,
// folder or preferences file. The engine is reset after each test, so state does not reach the
// next one.
class UpdateWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { UpdateWidgets::RegisterTemplates(); }
    void TearDown() override { engine::Engine::Reset(); }
    testing::FramePump pump;
};

TEST_F(UpdateWidgetTest, TheMessagePopupCountsKilobytesBeforeFilling) {
    // On a screen canvas, where the title page shows it.
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::Canvas>();
    auto* popup = engine::ViewTemplates::Instantiate("Popup_UpdateData", &screen->transform())->GetComponent<Popup_UpdateData>();
    popup->SetUpdateBarMaxCount(4, 2000.0f);
    popup->bar->SetFillAmount(0.0f);
    // The text is written from the bar's fill before this file is added: 0 of 2.0KB, and then the
    // fill becomes 1/4. The second call therefore shows 0.25 * 2.0 = 0.5KB although two files are
    // counted.
    popup->AddUpdateCount();
    EXPECT_EQ(popup->txtBarProgressInfo->text, "(0.0KB / 2.0KB)");
    EXPECT_FLOAT_EQ(popup->bar->fillAmount(), 0.25f);
    popup->AddUpdateCount();
    EXPECT_EQ(popup->txtBarProgressInfo->text, "(0.5KB / 2.0KB)");

    // A one-button message hides Cancel; OK runs its action and keeps it open.
    int ok = 0;
    popup->OpenPopup("list failed Update Data", [&] { ++ok; });
    EXPECT_FALSE(popup->btnCancel->gameObject().activeSelf());
    // TryTap also reports what covers the button, so this proves that the popup can be reached on
    // the screen.
    const auto tapped = engine::EventSystem::TryTap(popup->btnOk->gameObject());
    EXPECT_TRUE(tapped) << "covered by " << tapped.coveredBy;
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(UpdateWidgetTest, TheLoadingBarStartsTheDownloadsAndTheLoadingAtItsCount) {
    // Takes the title page's part and counts how often the bar asks it to start loading.
    struct Stepper : engine::Component, Skerry::ILoadingStepper {
        int started = 0;
        void StartLoading() override { ++started; }
        void SetLoadingStep(float) override {}
        void FinishLoading() override {}
    };
    auto* stepper = engine::GameObject::Create("Title")->AddComponent<Stepper>();
    auto* loadingBar =
        engine::ViewTemplates::Instantiate("Popup_UpdateDataLoadingBar")->GetComponent<Popup_UpdateDataLoadingBar>();
    Skerry::QX_App::Instance()->isStartUpdateData = false;
    loadingBar->Open(engine::Ref<Skerry::ILoadingStepper>(stepper, *stepper), nullptr);
    EXPECT_TRUE(Skerry::QX_App::Instance()->isStartUpdateData);
    loadingBar->SetUpdateBarMaxCount(2, 500.0f);
    loadingBar->AddUpdateCount();
    EXPECT_FLOAT_EQ(loadingBar->sliderBar->value(), 0.5f);
    EXPECT_EQ(stepper->started, 0);
    loadingBar->AddUpdateCount();
    EXPECT_EQ(stepper->started, 1);
    EXPECT_FALSE(loadingBar->gameObject().activeSelf());
}

TEST_F(UpdateWidgetTest, LoadListEntriesGoWithTheirLastHolder) {
    XLoadList::InsertKey("Lure_Gold");
    // Refers into the load list and dangles once the last Remove erases the entry, so the checks
    // below look the key up again.
    auto& entry = XLoadList::dicData().at("lure_gold");
    // Two holders: the first Remove takes the count to 1, the second to 0, which erases the entry.
    entry.refCount = 2;
    XLoadList::Remove("LURE_GOLD");
    EXPECT_EQ(XLoadList::dicData().at("lure_gold").refCount, 1);
    XLoadList::Remove("lure_gold");
    EXPECT_EQ(XLoadList::dicData().count("lure_gold"), 0u);
}

TEST_F(UpdateWidgetTest, TextureLookupsByMode) {
    auto* update = engine::GameObject::Create("XUpdate")->AddComponent<XUpdate>();
    int calls = 0;
    // In mode 0 the callback is not called, not even in the three frames that follow.
    update->Settings.eFileAccess = 0;
    update->GetLoadTexture2("Lure_Gold", "lure_gold", [&](realData_t) { ++calls; });
    pump.Frames(3);
    EXPECT_EQ(calls, 0);

    engine::Texture2D picture;
    picture.width = 3;
    picture.height = 1;
    picture.rgba.assign(12, 1);
    engine::Resources::RegisterImage("Icon/lure", picture);
    update->Settings.eFileAccess = 1;
    realData_t got;
    // In mode 1 the picture comes from the resources, found by the first argument. The callback
    // runs before GetLoadTexture2 returns, as no frame is pumped ahead of the checks.
    update->GetLoadTexture2("Icon/lure", "lure", [&](realData_t d) {
        ++calls;
        got = std::move(d);
    });
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got.asset, nullptr);
    EXPECT_EQ(got.asset->width, 3);
    EXPECT_TRUE(got.name.empty());
}

} // namespace
