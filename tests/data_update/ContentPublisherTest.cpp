/*
 * Publishes tables and pictures into a temporary folder and reads the result back from disk as a
 * client would: update.txt line by line, then the pack that each line names. The returned lines
 * and the written files are checked against each other, so neither can drift alone. Source names
 * become lower-case keys, and a file that is not a known table is left out with a warning.
 */
#include <gtest/gtest.h>

#include "tests/data_update/ContentFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/update/ContentPublisher.h"
#include "data/update/PackedAssetFile.h"
#include "engine/Crypto.h"

namespace fs = std::filesystem;

namespace {

using content_test::Read;
using content_test::SampleTables;
using content_test::Write;

class ContentPublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes that run side by side out of each other's
        // folders.
        root = fs::temp_directory_path() / ("rc_publish_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Every published line must describe its file exactly, and the file must
// unpack to the text it was made from.
TEST_F(ContentPublisherTest, SampleTablesPublishAsListedCheckedPacks) {
    const fs::path out = root / "android" / "1.0.0_c1_Develop";
    PublishResult result = ContentPublisher::Publish(SampleTables(), {}, out);
    EXPECT_TRUE(result.warnings.empty());
    ASSERT_EQ(result.lines.size(), 86u);

    std::istringstream list(Read(out / "update.txt"));
    std::string text;
    std::size_t at = 0;
    while (std::getline(list, text)) {
        auto line = update_list::ParseLine(text);
        ASSERT_TRUE(line) << text;
        // Guards the index below when the list has more lines than the result.
        ASSERT_LT(at, result.lines.size());
        EXPECT_EQ(line->key, result.lines[at].key);
        ++at;
        EXPECT_TRUE(update_list::IsKnownTableKey(line->key));
        EXPECT_TRUE(update_list::IsTablePath(line->path));
        // The path ends in a slash, so the parts join to names such as
        // 1_tabledata/new_table/stage.android.
        const std::string packed = Read(out / (line->path + line->key + ".android"));
        // Size and checksum are those of the packed file, not of the text inside it.
        EXPECT_EQ(packed.size(), static_cast<std::size_t>(line->size)) << line->key;
        EXPECT_EQ(engine::crypto::Crc32(packed), line->checksum) << line->key;
        auto file = PackedAssetFile::Unpack(packed);
        ASSERT_TRUE(file) << line->key;
        ASSERT_NE(file->Find(line->key), nullptr);
    }
    // Without this count an empty or short list would pass the loop.
    EXPECT_EQ(at, 86u);
    auto stage = PackedAssetFile::Unpack(Read(out / "1_tabledata/new_table/stage.android"));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Find("stage")->bytes, Read(SampleTables() / "Stage.txt"));
}

TEST_F(ContentPublisherTest, UnknownFilesAreLeftOutAndPicturesBecomePacks) {
    Write(root / "tables" / "Stage.txt", "Index\n1");
    Write(root / "tables" / "Secrets.txt", "x");
    Write(root / "tables" / "Fish.csv", "x");
    // The explicit length of 5 keeps the trailing zero byte, which a plain C string would lose.
    Write(root / "pictures" / "Fish_01.png", std::string("\x89PNG\0", 5));
    PublishResult result = ContentPublisher::Publish(root / "tables", root / "pictures", root / "out");
    // Secrets is no known table and Fish.csv has the wrong extension: one warning each.
    EXPECT_EQ(result.warnings.size(), 2u);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0].key, "stage");
    EXPECT_EQ(result.lines[1].key, "fish_01");
    EXPECT_EQ(result.lines[1].path, "1_texturedata/");
    auto pack = PackedAssetFile::Unpack(Read(root / "out" / "1_texturedata" / "fish_01.android"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->kind, PackedAssetFile::Kind::TexturePack);
    EXPECT_EQ(pack->Find("fish_01")->bytes, std::string("\x89PNG\0", 5));
    EXPECT_THROW(ContentPublisher::Publish(root / "missing", {}, root / "out"), std::runtime_error);
}

} // namespace
