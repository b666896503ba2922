// Random and damaged files of the content server: the packed asset files and
// the update list's lines are read or refused with a reason, never crash,
// and what is read is exactly what the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/update/PackedAssetFile.h"
#include "data/update/UpdateList.h"
#include "data/update/XLoadList.h"
#include "engine/Crypto.h"
#include "framework/PngCodec.h"
#include "testing/InputMutator.h"

namespace {

engine::Texture2D Picture(int width, int height) {
    engine::Texture2D t;
    t.width = width;
    t.height = height;
    // Widening width first makes the whole product a size_t instead of an int.
    t.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0x5a);
    return t;
}

// Reads four bytes, low byte first: 00 01 00 00 gives 256. The caller makes sure that at + 4 stays
// within the text. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended
// over the higher bits.
std::uint32_t Le32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
    return v;
}

// Makes every whole asset's checksum right again, so a change in an asset
// reaches the reading of what follows (and of the picture) instead of the
// checksum check.
std::string WithChecksumsMended(std::string file) {
    // Assets begin after the 12-byte header. For a first asset named stage the name length is 5,
    // the size is at 19, the checksum at 23 and the data at 27.
    std::size_t pos = 12;
    while (pos + 2 <= file.size()) {
        const std::size_t nameLength = static_cast<unsigned char>(file[pos]) | static_cast<unsigned char>(file[pos + 1]) << 8;
        const std::size_t sizeAt = pos + 2 + nameLength;
        // An asset that is cut short ends the mending, and the rest of the file stays as it is.
        if (sizeAt + 8 > file.size()) break;
        const std::uint32_t size = Le32(file, sizeAt);
        // The check above keeps this subtraction from wrapping below zero.
        if (size > file.size() - sizeAt - 8) break;
        const std::uint32_t crc = engine::crypto::Crc32(std::string_view(file).substr(sizeAt + 8, size));
        for (int i = 0; i < 4; ++i) file[sizeAt + 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
        // Moves on by at least ten bytes, so the loop ends even for assets without name or data.
        pos = sizeAt + 8 + size;
    }
    return file;
}

TEST(RandomInput, APackedAssetFileIsReadExactlyOrRefusedWithAReason) {
    PackedAssetFile pack;
    pack.kind = PackedAssetFile::Kind::TexturePack;
    pack.assets.push_back({"fish_01", PngCodec::Encode(Picture(3, 2))});
    pack.assets.push_back({"fish_02", PngCodec::Encode(Picture(1, 1), false)});
    pack.assets.push_back({"empty", ""});
    const std::vector<std::string> seeds = {
        PackedAssetFile::ForTable("stage", "Index\tName\tType\n1\tPond\t0\n2\tRiver\t1").Pack(),
        pack.Pack(),
    };
    std::size_t read = 0, pictures = 0;
    testing::ForEachMutatedInput(seeds, 4000, [&](std::string_view input, std::size_t number) {
        // Must outlive the inner loop, which holds a view of it.
        const std::string mended = WithChecksumsMended(std::string(input));
        // The bytes as they came exercise the checksum check; the mended ones get past it to the
        // later rules.
        for (const std::string_view bytes : {input, std::string_view(mended)}) {
            std::string error;
            const auto file = PackedAssetFile::Unpack(bytes, &error);
            if (!file) {
                EXPECT_FALSE(error.empty()) << "input " << number;
                continue;
            }
            ++read;
            EXPECT_LE(file->assets.size(), PackedAssetFile::MaxAssets) << "input " << number;
            for (const PackedAsset& asset : file->assets) {
                EXPECT_TRUE(PackedAssetFile::IsValidName(asset.name)) << "input " << number;
                std::string why;
                // Asked for each asset, so for table text and empty data too: the answer is a
                // picture or a reason.
                const auto picture = XLoadList::ReadPicture(*file, asset.name, &why);
                if (picture) {
                    ++pictures;
                    EXPECT_EQ(picture->rgba.size(), static_cast<std::size_t>(picture->width) * picture->height * 4);
                } else {
                    EXPECT_FALSE(why.empty()) << "input " << number;
                }
            }
            // Strict reading: a file that reads is the one its assets pack into.
            EXPECT_EQ(file->Pack(), bytes) << "input " << number;
        }
    });
    // Proves that enough files got through. If all were refused, the checks on assets and pictures
    // would never run.
    EXPECT_GT(read, 100u);
    EXPECT_GT(pictures, 100u);
}

TEST(RandomInput, AnUpdateListLineIsReadExactlyOrRefused) {
    // The lines include the edges of both numbers: checksum 0 and 4294967295, size 0 and
    // 2147483647.
    const std::string list = update_list::Format({
        {"stage", std::string(update_list::TablePath), 3735928559u, 1024},
        {"fish_01", "1_texturedata/fish/", 0u, 0},
        {"item", std::string(update_list::TablePath), 4294967295u, 2147483647},
    });
    std::size_t read = 0;
    testing::ForEachMutatedInput({list}, 2500, [&](std::string_view input, std::size_t number) {
        std::size_t start = 0;
        // Start may equal the size, so the empty rest after a final newline is tried as a line
        // too. It then becomes size + 1, which ends the loop.
        while (start <= input.size()) {
            const std::size_t end = std::min(input.find('\n', start), input.size());
            const std::string_view line = input.substr(start, end - start);
            start = end + 1;
            const auto parsed = update_list::ParseLine(line);
            if (!parsed) continue;
            ++read;
            EXPECT_GE(parsed->size, 0) << "input " << number;
            // What reads writes back as a line that reads the same.
            const std::string again = update_list::Format({*parsed});
            // Format ends the line with a newline, which is cut off here to match the lines split
            // above.
            const auto back = update_list::ParseLine(std::string_view(again).substr(0, again.size() - 1));
            ASSERT_TRUE(back) << "input " << number;
            EXPECT_EQ(back->checksum, parsed->checksum);
            EXPECT_EQ(back->size, parsed->size);
        }
    }, "\t/");
    // Keeps the test from passing on refusals alone.
    EXPECT_GT(read, 1000u);
}

} // namespace
