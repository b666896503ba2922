/*
 * Pins the packed asset format and the update list's line format from both sides: what is written
 * reads back equal, and damaged or ambiguous input is refused. The byte layout is checked at fixed
 * offsets, and several damage cases change single bytes at offsets of the same layout, so a change
 * of the layout means reworking both tests. The list tests also fix which keys and paths count as
 * tables.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/update/PackedAssetFile.h"
#include "data/update/UpdateList.h"

namespace {

PackedAssetFile TwoPictures() {
    PackedAssetFile pack;
    pack.kind = PackedAssetFile::Kind::TexturePack;
    // Six bytes with a zero inside, so a reader that stops at a zero byte is caught. The second
    // picture is empty, which the format allows.
    pack.assets.push_back({"fish_01", std::string("\x89PNG\0\x01", 6)});
    pack.assets.push_back({"fish_02", ""});
    return pack;
}

TEST(PackedAssetFile, TableAndPackRoundTrip) {
    auto table = PackedAssetFile::ForTable("stage", "Index\tName\n1\tPond");
    auto back = PackedAssetFile::Unpack(table.Pack());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, PackedAssetFile::Kind::Table);
    ASSERT_NE(back->Find("stage"), nullptr);
    EXPECT_EQ(back->Find("stage")->bytes, "Index\tName\n1\tPond");
    EXPECT_EQ(back->Find("Stage"), nullptr);

    auto pack = PackedAssetFile::Unpack(TwoPictures().Pack());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->kind, PackedAssetFile::Kind::TexturePack);
    ASSERT_EQ(pack->assets.size(), 2u);
    EXPECT_EQ(pack->assets[0].bytes, std::string("\x89PNG\0\x01", 6));
    EXPECT_EQ(pack->assets[1].bytes, "");
}

TEST(PackedAssetFile, LayoutIsLittleEndianWithMagicFirst) {
    std::string bytes = PackedAssetFile::ForTable("ab", "xyz").Pack();
    // magic, version 1, kind 1, one asset, name length 2, "ab", size 3, crc, data
    ASSERT_EQ(bytes.size(), 4u + 2 + 2 + 4 + 2 + 2 + 4 + 4 + 3);
    EXPECT_EQ(bytes.substr(0, 4), "RCPK");
    EXPECT_EQ(bytes.substr(4, 8), std::string("\x01\x00\x01\x00\x01\x00\x00\x00", 8));
    // The literal is split because \x00ab would be read as one hex escape.
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x02\x00" "ab", 4));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x03\x00\x00\x00", 4));
    // Offsets 20 to 23 hold the checksum, so the data starts at 24 and ends the 27-byte file.
    EXPECT_EQ(bytes.substr(24), "xyz");
}

TEST(PackedAssetFile, RefusesEveryDamagedFile) {
    const std::string good = TwoPictures().Pack();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    // The file has 52 bytes: header 12, first asset 23, second asset 17. Offset 32 is therefore
    // the G of the first picture, whose data runs from 29 to 34.
    flipped[flipped.size() - 20] ^= 0x20;  // a byte inside the first picture
    std::string badVersion = good;
    badVersion[4] = 2;
    std::string badKind = good;
    badKind[6] = 9;
    std::string hugeCount = good;
    // The count takes bytes 8 to 11, low byte first, so this turns 2 into 0x7F000002.
    hugeCount[11] = 0x7F;
    std::string upperName = good;
    // Offset 14 is the first letter of the first name, after 12 header bytes and 2 of name length.
    // The checksum covers only the asset's data, so the rule for names has to refuse this one.
    upperName[14] = 'F';
    std::string twoTables = good;
    twoTables[6] = 1;  // a table file with two assets
    const Case cases[] = {
        {"empty", ""},
        {"wrong magic", "RCPX" + good.substr(4)},
        {"cut in the header", good.substr(0, 7)},
        {"cut in an asset", good.substr(0, good.size() - 1)},
        {"extra bytes", good + "!"},
        {"asset fails its checksum", flipped},
        {"unknown version", badVersion},
        {"unknown kind", badKind},
        {"asset count beyond the bound", hugeCount},
        {"upper-case name", upperName},
        {"table with two assets", twoTables},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PackedAssetFile::Unpack(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PackedAssetFile, WriterRefusesNamesTheReaderWouldRefuse) {
    for (const char* name : {"", "a/b", "a\\b", "Stage"}) {
        EXPECT_THROW(PackedAssetFile::ForTable(name, "x").Pack(), std::invalid_argument) << name;
    }
    auto pack = TwoPictures();
    // Both names are valid by themselves; the duplicate is what the writer refuses.
    pack.assets[1].name = "fish_01";
    EXPECT_THROW(pack.Pack(), std::invalid_argument);
}

TEST(UpdateList, LinesRoundTripAndBadLinesAreRefused) {
    std::vector<UpdateListLine> lines{{"stage", "1_tabledata/new_table/", 4294967295u, 120},
                                      {"fish_01", "1_texturedata/", 7, 0}};
    EXPECT_EQ(update_list::Format(lines),
              "stage\t1_tabledata/new_table/\t4294967295\t120\nfish_01\t1_texturedata/\t7\t0\n");
    // A field after the fourth is ignored.
    auto back = update_list::ParseLine("stage\t1_tabledata/new_table/\t4294967295\t120\textra");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, "stage");
    EXPECT_EQ(back->checksum, 4294967295u);
    EXPECT_EQ(back->size, 120);
    // Too few fields, a checksum that is no number, a negative size, a checksum one above the
    // 32-bit maximum, and a space or plus sign before a number.
    for (const char* bad : {"stage", "stage\tp/", "stage\tp/\t1", "stage\tp/\tx\t1", "stage\tp/\t1\t-1",
                            "stage\tp/\t4294967296\t1", "stage\tp/\t1\t 1", "stage\tp/\t+1\t1"}) {
        EXPECT_FALSE(update_list::ParseLine(bad)) << bad;
    }
}

TEST(UpdateList, KnownTableKeysAreTheStoresTablesInLowerCase) {
    const auto& keys = update_list::KnownTableKeys();
    EXPECT_EQ(keys.size(), 86u);
    EXPECT_TRUE(update_list::IsKnownTableKey("stage"));
    EXPECT_TRUE(update_list::IsKnownTableKey("basicattendance"));
    EXPECT_FALSE(update_list::IsKnownTableKey("Stage"));
    EXPECT_FALSE(update_list::IsKnownTableKey("key_update_text"));
    // Paths match in any letter case, while keys must be in lower case.
    EXPECT_TRUE(update_list::IsTablePath("1_TableData/New_Table/"));
    EXPECT_FALSE(update_list::IsTablePath("1_texturedata/"));
}

} // namespace
