/*
 * Tests the key-value preferences, a static store backed by an SQLite file. The fixture gives a
 * test its own empty folder with the store already open there, and reopening the file is how a
 * test tells saved values from those still in memory. Writes gather in a batch until Save; forked
 * child processes and a second SQLite connection show what reaches the file and when. The last
 * group overwrites the file with damaged bytes and expects it to open or to be moved aside for a
 * fresh store.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Device.h"
#include "engine/Statics.h"
#include "testing/InputMutator.h"
#include "testing/TestPrefsFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / testing::TestFileName("rc-prefs");
        // Clears what a run that ended before TearDown may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.sqlite";
        PlayerPrefs::Open(file_);
    }
    void TearDown() override {
        // Must come before the folder is removed, since a reset also saves pending writes into it.
        engine::Statics::ResetAll(); // closes the store, renews the device folders
        fs::remove_all(dir_);
    }
    fs::path dir_;
    fs::path file_;
};

TEST_F(PlayerPrefsTest, EachTypeRoundTripsAndSurvivesReopening) {
    // The length is passed because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff\n", 5);
    PlayerPrefs::SetString("text", "물고기 fish");
    PlayerPrefs::SetString("binary", binary);
    PlayerPrefs::SetString("empty", "");
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int
    // literal.
    PlayerPrefs::SetInt("int", -2147483647 - 1);
    PlayerPrefs::SetFloat("float", 0.1f);
    // SQLite stores a NaN bound as a double as NULL, so this value shows whether floats survive in
    // full. NaN equals nothing, itself included, hence isnan below.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::Save();
    PlayerPrefs::Open(file_);

    EXPECT_EQ(PlayerPrefs::GetString("text"), "물고기 fish");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), binary);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string is a value and must win over the default.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "def"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::LastError(), "");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::SetString("s", "7");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    // Values are not converted between types: the int 5 does not read as a float, nor the text "7"
    // as an int, and the caller's default comes back.
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
    // A key holds one value of one type, so writing text replaces the number and int reads fall
    // back to the default.
    PlayerPrefs::SetString("n", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("n"), "now text");
}

TEST_F(PlayerPrefsTest, WithoutOpenTheStoreLivesInThePersistentDataFolderAndResetsSaveIt) {
    // Undoes the Open from SetUp, so the store has no file yet.
    engine::Statics::ResetAll();
    EXPECT_EQ(PlayerPrefs::DatabaseFile(), fs::path());
    engine::Device::SetPersistentDataPath(dir_.string());
    // The first write opens the store by itself, in the folder set just before.
    PlayerPrefs::SetInt("first run", 1); // not saved explicitly
    EXPECT_EQ(PlayerPrefs::DatabaseFile(), dir_ / "prefs.sqlite");
    // The reset writes the pending value and closes the store, which is why the path is empty
    // again and the value is found after reopening.
    engine::Statics::ResetAll();
    EXPECT_EQ(PlayerPrefs::DatabaseFile(), fs::path());
    PlayerPrefs::Open(dir_ / "prefs.sqlite");
    EXPECT_EQ(PlayerPrefs::GetInt("first run"), 1);
}

TEST_F(PlayerPrefsTest, KeysAreDataNotSql) {
    // Pasted into a statement, this key would end the string early and drop the table. The plain
    // key shows the table is intact, and the check for "k" that the key was not cut at the quote.
    const std::string nasty = "k'); DROP TABLE prefs; --";
    PlayerPrefs::SetString(nasty, "v");
    PlayerPrefs::SetString("plain", "p");
    EXPECT_EQ(PlayerPrefs::GetString(nasty), "v");
    EXPECT_EQ(PlayerPrefs::GetString("plain"), "p");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, HasDeleteAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    // The value is still in the file at this point; the pending deletion has to hide it from reads
    // before it is saved.
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    PlayerPrefs::Open(file_);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveAKilledProcessAndUnsavedOnesLeaveNoTrace) {
    PlayerPrefs::Close(); // a database connection must not cross fork()
    // Tells the parent when the child has made all its writes, so the kill lands after them.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        PlayerPrefs::Open(file_);
        PlayerPrefs::SetString("saved", "yes");
        PlayerPrefs::SetInt("count", 41);
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("count", 42); // never saved
        // Around half a megabyte of pending writes, which must not appear in the file without a
        // Save.
        for (int i = 0; i < 500; ++i) PlayerPrefs::SetString("unsaved" + std::to_string(i), std::string(1000, 'x'));
        const char byte = 1;
        // _exit leaves without running the exit handlers and static destructors inherited from the
        // test program.
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        // Waits for the kill, so no ordinary shutdown gets a chance to save the batch.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child is ready. The parent has closed its own write end, so a child that
    // dies early gives 0 here instead of a hang.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the signal ended the child and that it did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    PlayerPrefs::Open(file_);
    EXPECT_FALSE(PlayerPrefs::LastCorruption().has_value());
    EXPECT_EQ(PlayerPrefs::LastError(), "");
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "yes");
    // The last saved value, not the 42 written after Save.
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 41);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved499"));
}

// Unsaved writes hold no lock on the file: another process (a relaunched
// client, a tool) saves its own writes at once, and both batches are kept.
TEST_F(PlayerPrefsTest, UnsavedWritesDoNotHoldUpAnotherProcess) {
    PlayerPrefs::SetInt("mine", 0);
    PlayerPrefs::Save();
    PlayerPrefs::Close(); // a database connection must not cross fork()
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(go[1]);
        char byte = 0;
        // Holds the child back until the parent has unsaved writes pending, the situation under
        // test.
        if (::read(go[0], &byte, 1) != 1) ::_exit(2);
        PlayerPrefs::Open(file_);
        PlayerPrefs::SetString("theirs", "saved");
        PlayerPrefs::Save();
        ::_exit(PlayerPrefs::LastError().empty() ? 0 : 1);
    }
    ::close(go[0]);
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetInt("mine", 1); // not saved while the other process writes
    // The key does not exist; a deletion must not hold a lock either.
    PlayerPrefs::DeleteKey("gone");
    const char byte = 1;
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    ::close(go[1]);
    int status = 0;
    // The child exits with 0 only if its Save left no error.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process could not save";

    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 1) << "unsaved writes read back at once";
    EXPECT_EQ(PlayerPrefs::GetString("theirs"), "saved") << "saved writes of others read through";
    PlayerPrefs::Save();
    PlayerPrefs::Open(file_);
    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("theirs"), "saved");
    EXPECT_EQ(PlayerPrefs::LastError(), "");
}

// A batch is written whole or not at all: one that cannot be saved (the file
// locked by another writer) stays in memory and goes out with the next Save.
TEST_F(PlayerPrefsTest, ABatchThatCannotBeSavedIsKeptForTheNextSave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::DeleteAll(); // the whole earlier batch goes, then the writes after it
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("c", 4);
    PlayerPrefs::SetInt("d", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock right away without changing anything, so the Save below meets a
    // locked file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::Save(); // waits out the busy time-out, then keeps the batch
    EXPECT_NE(PlayerPrefs::LastError(), "");
    // Read from the batch in memory; the file still holds 3.
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 4);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Nothing is set again after the failure, so c and d reach the file only if the failed batch
    // was kept.
    PlayerPrefs::Save();
    PlayerPrefs::Open(file_);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 5);
}

// A damaged file is found, moved aside untouched and replaced by a fresh store.
class DamagedPrefsTest : public PlayerPrefsTest {
protected:
    // Expects the store closed and the given bytes already in the file, because the Open in here
    // is the one that has to find the damage.
    void ExpectDetectedAndMovedAside(const std::string& damagedBytes) {
        std::vector<PlayerPrefs::CorruptionReport> reports;
        PlayerPrefs::SetCorruptionHandler([&](const auto& r) { reports.push_back(r); });
        PlayerPrefs::Open(file_);

        ASSERT_EQ(reports.size(), 1u);
        const auto last = PlayerPrefs::LastCorruption();
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->databaseFile, file_);
        EXPECT_FALSE(last->reason.empty());
        EXPECT_NE(PlayerPrefs::LastError(), "");
        ASSERT_FALSE(last->movedTo.empty());
        EXPECT_EQ(last->movedTo.parent_path(), dir_);
        // The moved file must match byte for byte, so its contents can still be examined.
        EXPECT_EQ(ReadFile(last->movedTo), damagedBytes);

        // One of the damaged database's own keys: the new store starts empty and takes nothing
        // over.
        EXPECT_FALSE(PlayerPrefs::HasKey("k0"));
        PlayerPrefs::SetString("fresh", "works");
        PlayerPrefs::Save();
        PlayerPrefs::Open(file_);
        // The report belongs to the last Open, so opening the sound replacement clears it.
        EXPECT_FALSE(PlayerPrefs::LastCorruption().has_value());
        EXPECT_EQ(PlayerPrefs::GetString("fresh"), "works");
    }
};

// The natural handler notes the reset in the preferences themselves; the
// fresh store is open by then, and the note and every later write are kept.
TEST_F(DamagedPrefsTest, AHandlerThatWritesAPreferenceLeavesTheStoreWorking) {
    PlayerPrefs::Close();
    engine::Device::SetPersistentDataPath(dir_.string()); // the default file is this one
    // Filler bytes without SQLite's header, so the file cannot pass for a database.
    std::ofstream(file_, std::ios::binary) << std::string(4096, 'x');
    int calls = 0;
    PlayerPrefs::SetCorruptionHandler([&](const PlayerPrefs::CorruptionReport&) {
        ++calls;
        PlayerPrefs::SetInt("prefsWereReset", 1);
        PlayerPrefs::Save();
    });
    PlayerPrefs::Open(file_);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PlayerPrefs::DatabaseFile(), file_);
    PlayerPrefs::SetInt("later", 2);
    PlayerPrefs::Save();
    // The message about the damage is still there after two successful saves; it goes with the
    // next Open.
    EXPECT_NE(PlayerPrefs::LastError().find("damaged"), std::string::npos) << PlayerPrefs::LastError();
    // Takes the handler off before the file is opened again.
    PlayerPrefs::SetCorruptionHandler({});

    PlayerPrefs::Open(file_);
    EXPECT_FALSE(PlayerPrefs::LastCorruption().has_value());
    EXPECT_EQ(PlayerPrefs::GetInt("prefsWereReset"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 2);
    EXPECT_EQ(PlayerPrefs::LastError(), "");
}

TEST_F(DamagedPrefsTest, AFileThatIsNoDatabase) {
    PlayerPrefs::Close();
    std::string garbage;
    for (int i = 0; i < 200; ++i) garbage += "this is not a database ";
    std::ofstream(file_, std::ios::binary) << garbage;
    ExpectDetectedAndMovedAside(garbage);
}

TEST_F(DamagedPrefsTest, ADatabaseWithDamagedPages) {
    // More than 80,000 bytes of values, so the table spreads over many pages.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(200, 'v'));
    PlayerPrefs::Close();
    std::string bytes = ReadFile(file_);
    // Makes sure there are pages past the first to damage. The loop below starts at byte 4112 and
    // changes one byte in seven, so the file still looks like a database from its header.
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Keep the header page, scribble over the pages of the table.
    for (std::size_t i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xa5 ^ i);
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    ExpectDetectedAndMovedAside(bytes);
}

// Randomly damaged files: each opens as it is or is moved aside for a fresh
// store, its values read without a crash, and the store keeps what is
// written next.
TEST_F(DamagedPrefsTest, ARandomlyDamagedFileOpensOrIsReplacedAndKeepsNewWrites) {
    for (int i = 0; i < 40; ++i) {
        // Lengths run from 0 to 351 bytes, which mixes empty, short and longer values in the file.
        PlayerPrefs::SetString("s" + std::to_string(i), std::string(static_cast<std::size_t>(i) * 9, 'v'));
        PlayerPrefs::SetInt("i" + std::to_string(i), i * 1000003);
        PlayerPrefs::SetFloat("f" + std::to_string(i), static_cast<float>(i) / 3);
    }
    PlayerPrefs::Close();
    const std::string sound = ReadFile(file_);
    std::size_t replaced = 0;
    // Each input is a changed version of the one sound file, and the number names the input when a
    // check fails.
    testing::ForEachMutatedInput({sound}, 150, [&](std::string_view bytes, std::size_t number) {
        // Closed before the folder is emptied, so no connection is left on the deleted file and
        // nothing from the previous input remains.
        PlayerPrefs::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
        PlayerPrefs::Open(file_);
        if (PlayerPrefs::LastCorruption()) ++replaced;
        // The values are thrown away: damage may have altered them, and reading without a crash is
        // all that is asked.
        for (int i = 0; i < 40; i += 3) {
            (void)PlayerPrefs::GetString("s" + std::to_string(i));
            (void)PlayerPrefs::GetInt("i" + std::to_string(i));
            (void)PlayerPrefs::GetFloat("f" + std::to_string(i));
        }
        PlayerPrefs::SetString("fresh", "works");
        PlayerPrefs::Save();
        PlayerPrefs::Open(file_);
        EXPECT_EQ(PlayerPrefs::GetString("fresh"), "works") << "input " << number << ": " << PlayerPrefs::LastError();
    });
    // Shows that the damage was real: if nearly every input opened as it was, the replacement path
    // would go untested.
    EXPECT_GT(replaced, 5u);
}

} // namespace
