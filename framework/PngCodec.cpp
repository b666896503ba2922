/*
 * Converts textures of four bytes per pixel to PNG data and back, with zlib doing the compression
 * and the checksums. Encode writes unfiltered rows, packs them into one IDAT chunk and frames it
 * with IHDR and IEND. Decode works in stages: it walks the chunks to collect header, palette,
 * transparent colour and packed data, inflates that data to exactly the size the header implies,
 * then undoes the row filters and expands each row to RGBA. On failure Encode returns an empty
 * string, while Decode returns no texture and gives a reason if the caller passed a string for it.
 */
#include "framework/PngCodec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate never packs more than 1032 bytes into one.
constexpr std::size_t kMaxDeflateRatio = 1032;
// Inflated data is taken in steps of this size.
constexpr std::size_t kInflateStep = std::size_t{1} << 16;

// PNG numbers are big-endian. Each cast keeps the low eight bits of the shifted value, so 300 is
// written as 00 00 01 2C.
void Put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

std::uint32_t Get32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone, while the CRC covers type and data but not the
    // length, so the start is noted after the length is written.
    const size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. With 10, 20 and 15 the estimate is 15, so c is returned. Ties go to a,
// then b; the format fixes that order, and another one would decode wrong pixels.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p;
    const int pb = p > b ? p - b : b - p;
    const int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The result exists for the comma expressions in Decode, which drop it and return std::nullopt.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

std::string PngCodec::Encode(const engine::Texture2D& t, bool withAlpha) {
    // The row copies below index by width and height alone, so the pixel buffer must match them
    // exactly.
    if (t.width <= 0 || t.height <= 0 ||
        t.rgba.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
        return {};
    std::string raw;
    const size_t stride = static_cast<size_t>(t.width) * 4;
    const size_t outStride = static_cast<size_t>(t.width) * (withAlpha ? 4 : 3);
    // Each row takes one byte more than its pixels, for the filter type in front.
    raw.reserve((outStride + 1) * t.height);
    for (int y = 0; y < t.height; ++y) {
        raw += '\0'; // filter: none
        const auto* row = reinterpret_cast<const char*>(t.rgba.data() + y * stride);
        if (withAlpha) {
            raw.append(row, stride);
            continue;
        }
        // Copies three bytes out of every four, leaving alpha out.
        for (size_t x = 0; x < stride; x += 4) raw.append(row + x, 3);
    }
    // compressBound gives the worst-case size to allocate; compress2 then overwrites packedSize
    // with the real one, to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string out(reinterpret_cast<const char*>(kSignature), 8);
    std::string header;
    Put32(header, static_cast<std::uint32_t>(t.width));
    Put32(header, static_cast<std::uint32_t>(t.height));
    header += static_cast<char>(8); // bit depth
    header += static_cast<char>(withAlpha ? 6 : 2); // RGBA or RGB
    header += '\0';                 // deflate
    header += '\0';                 // adaptive filtering
    header += '\0';                 // no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<engine::Texture2D> PngCodec::Decode(std::string_view bytes, std::string* error) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 8 || std::memcmp(p, kSignature, 8) != 0) return Fail(error, "not a PNG file"), std::nullopt;
    size_t pos = 8;
    std::uint32_t width = 0, height = 0;
    int depth = 0, colour = -1;
    bool haveHeader = false, ended = false;
    std::string packed;
    std::vector<std::array<std::uint8_t, 4>> palette;
    std::optional<std::array<std::uint16_t, 3>> key; // transparent colour of grey and RGB images
    // Twelve bytes is the smallest chunk: length, type and CRC with no data. A shorter tail ends
    // the loop and is reported as a missing IEND.
    while (pos + 12 <= n) {
        const std::uint32_t len = Get32(p + pos);
        // The loop condition keeps n - pos - 12 from going below zero, and comparing this way
        // avoids a sum that a huge length could wrap.
        if (len > n - pos - 12) return Fail(error, "truncated chunk"), std::nullopt;
        const unsigned char* type = p + pos + 4;
        const unsigned char* data = p + pos + 8;
        const uLong crc = crc32(0L, type, len + 4);
        if (crc != Get32(data + len)) return Fail(error, "chunk CRC mismatch"), std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        // Later chunks are read according to colour and depth, so the header must come before
        // them.
        if (!haveHeader && name != "IHDR") return Fail(error, "IHDR is not first"), std::nullopt;
        if (name == "IHDR") {
            if (haveHeader || len != 13) return Fail(error, "bad IHDR"), std::nullopt;
            width = Get32(data);
            height = Get32(data + 4);
            depth = data[8];
            colour = data[9];
            if (data[10] != 0 || data[11] != 0) return Fail(error, "unknown compression or filter method"), std::nullopt;
            if (data[12] != 0) return Fail(error, "interlaced images are not read"), std::nullopt;
            if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide)
                return Fail(error, "image size out of range"), std::nullopt;
            // Widened before multiplying, since the product of two 32-bit sides could wrap and
            // pass the limit.
            if (std::uint64_t{width} * height > kMaxPngPixels) return Fail(error, "too many pixels"), std::nullopt;
            const bool ok = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                            (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                            ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!ok) return Fail(error, "unknown colour type or bit depth"), std::nullopt;
            haveHeader = true;
        } else if (name == "PLTE") {
            if (len % 3 != 0 || len / 3 > 256) return Fail(error, "bad palette"), std::nullopt;
            palette.clear();
            // Entries start opaque; a tRNS chunk that follows may lower the alpha of the first
            // ones.
            for (std::uint32_t i = 0; i < len; i += 3) palette.push_back({data[i], data[i + 1], data[i + 2], 255});
        } else if (name == "tRNS") {
            // Palette images give an alpha per entry; grey and RGB images name
            // one colour (16-bit samples) whose pixels are fully transparent.
            if (colour == 3)
                for (std::uint32_t i = 0; i < len && i < palette.size(); ++i) palette[i][3] = data[i];
            else if ((colour == 0 && len == 2) || (colour == 2 && len == 6))
                key = {std::uint16_t(data[0] << 8 | data[1]), std::uint16_t(len == 6 ? data[2] << 8 | data[3] : 0),
                       std::uint16_t(len == 6 ? data[4] << 8 | data[5] : 0)};
        } else if (name == "IDAT") {
            // Several IDAT chunks carry one zlib stream that may be split at any byte, so they are
            // joined before inflating.
            packed.append(reinterpret_cast<const char*>(data), len);
        } else if (name == "IEND") {
            ended = true;
            break;
        } else if ((type[0] & 0x20) == 0) {
            // A clear 0x20 bit means an upper-case first letter, which marks a chunk the image
            // can't be read without. Unknown chunks with a lower-case first letter are skipped.
            return Fail(error, "unknown critical chunk"), std::nullopt;
        }
        pos += 12 + len;
    }
    if (!ended) return Fail(error, "no IEND"), std::nullopt;
    if (colour == 3 && palette.empty()) return Fail(error, "palette image without palette"), std::nullopt;

    const int channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 3 ? 1 : colour == 4 ? 2 : 4;
    const size_t bitsPerPixel = static_cast<size_t>(channels) * depth;
    // Rows are padded to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2 bytes.
    const size_t stride = (width * bitsPerPixel + 7) / 8;
    // The filters work on bytes, and this is the distance to the matching byte of the pixel on the
    // left: 6 for 16-bit RGB, and 1 when several pixels share a byte.
    const size_t bpp = std::max<size_t>(1, bitsPerPixel / 8);
    const size_t expected = (stride + 1) * height;
    // Rejects a header that claims more than the data could ever inflate to, before the large
    // buffers are filled. An expected size of 1,032,000 bytes needs at least 1000 packed ones.
    if (expected / kMaxDeflateRatio > packed.size()) return Fail(error, "image data too short for the size"), std::nullopt;
    std::string raw;
    std::vector<Bytef> step(kInflateStep);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return Fail(error, "inflate failed"), std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    // inflate returns Z_OK while it makes progress. Input that stops early yields an error code
    // instead, so the loop ends there too.
    while (rc == Z_OK) {
        z.next_out = step.data();
        z.avail_out = static_cast<uInt>(step.size());
        rc = inflate(&z, Z_NO_FLUSH);
        const size_t got = step.size() - z.avail_out;
        // Checked before appending, so raw never grows past the expected size and the subtraction
        // can't wrap.
        if (got > expected - raw.size()) {
            rc = Z_DATA_ERROR; // more data than the size holds
            break;
        }
        raw.append(reinterpret_cast<const char*>(step.data()), got);
    }
    // Reached after the break as well, so zlib's state is released before the result is judged.
    inflateEnd(&z);
    // Both tests are needed: the stream must have reached its own end, and it must fill the rows
    // exactly, because the loop below reads them without further bounds checks.
    if (rc != Z_STREAM_END || raw.size() != expected) return Fail(error, "image data does not fit the size"), std::nullopt;

    // Undo the filters row by row.
    std::vector<std::uint8_t> prev(stride, 0), row(stride);
    engine::Texture2D t;
    t.width = static_cast<int>(width);
    t.height = static_cast<int>(height);
    t.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const std::uint8_t*>(raw.data()) + y * (stride + 1);
        const int filter = src[0];
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours come from bytes already restored, not from the filtered input, so a row
            // has to be processed left to right. Those outside the image count as zero; prev
            // starts zeroed for the first row.
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = prev[i];
            const int c = i >= bpp ? prev[i - bpp] : 0;
            int v = src[1 + i];
            switch (filter) {
            case 0: break;
            case 1: v += a; break;
            case 2: v += b; break;
            // The sum is taken as int: 200 and 100 average to 150, where an 8-bit sum would have
            // wrapped.
            case 3: v += (a + b) / 2; break;
            case 4: v += Paeth(a, b, c); break;
            default: return Fail(error, "unknown row filter"), std::nullopt;
            }
            // Filter arithmetic is modulo 256, which the cast provides: 250 + 10 is stored as 4.
            row[i] = static_cast<std::uint8_t>(v);
        }
        auto stored = [&](size_t index) -> std::uint16_t {
            // The index-th sample of the row as stored, at the image's depth.
            if (depth == 8) return row[index];
            if (depth == 16) return static_cast<std::uint16_t>(row[index * 2] << 8 | row[index * 2 + 1]);
            const size_t bit = index * depth;
            // Small samples are packed from the high bits down. At depth 2, index 5 starts at bit
            // 10, so byte 1 is shifted right by 8 - 2 - 2 = 4 and masked with 3.
            return static_cast<std::uint16_t>((row[bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1));
        };
        auto scaled = [&](std::uint16_t v) -> std::uint8_t {
            // A sample scaled to 8 bits (palette indexes unscaled).
            if (depth == 8 || colour == 3) return static_cast<std::uint8_t>(v);
            if (depth == 16) return static_cast<std::uint8_t>(v >> 8);
            // Stretches the range so that the largest sample becomes 255: at depth 2 the values 0
            // to 3 turn into 0, 85, 170 and 255.
            return static_cast<std::uint8_t>(v * 255 / ((1 << depth) - 1));
        };
        auto sample = [&](size_t index) { return scaled(stored(index)); };
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* d = t.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            switch (colour) {
            case 0: {
                // The key is compared at the stored depth, before scaling.
                const std::uint16_t v = stored(x);
                d[0] = d[1] = d[2] = scaled(v);
                d[3] = key && v == (*key)[0] ? 0 : 255;
                break;
            }
            case 2: {
                const std::uint16_t r = stored(x * 3), g = stored(x * 3 + 1), b = stored(x * 3 + 2);
                d[0] = scaled(r);
                d[1] = scaled(g);
                d[2] = scaled(b);
                // All three samples must match at full depth. After scaling, 16-bit 0x1234 and
                // 0x1256 would both be 0x12, and pixels near the key would vanish as well.
                d[3] = key && r == (*key)[0] && g == (*key)[1] && b == (*key)[2] ? 0 : 255;
                break;
            }
            case 3: {
                const size_t index = sample(x);
                // A palette may hold fewer entries than the depth can address: with 10 entries at
                // depth 4, index 12 ends the decoding.
                if (index >= palette.size()) return Fail(error, "palette index out of range"), std::nullopt;
                std::memcpy(d, palette[index].data(), 4);
                break;
            }
            case 4: d[0] = d[1] = d[2] = sample(x * 2); d[3] = sample(x * 2 + 1); break;
            default: d[0] = sample(x * 4); d[1] = sample(x * 4 + 1); d[2] = sample(x * 4 + 2); d[3] = sample(x * 4 + 3); break;
            }
        }
        // The finished row becomes the upper neighbour of the next. The old bytes now in row do no
        // harm, as each is overwritten before it is read.
        std::swap(prev, row);
    }
    return t;
}
