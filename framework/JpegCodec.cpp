/*
 * Converts between RGBA textures and JPEG bytes with libjpeg, whose fatal errors come back as a
 * longjmp. Encode packs the pixels to RGB before EncodeRaw compresses them; Decode runs
 * StartDecode and then ReadRows on one shared decompress object. Each of these helpers sets its
 * own jump target before its first libjpeg call that can fail, and destroys the libjpeg object
 * when it fails.
 */
#include "framework/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the call that set `jump`. The frames between hold only
// plain data.
struct ErrorManager {
    // Must stay the first member: ErrorExit casts the jpeg_error_mgr pointer it finds in info->err
    // back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // The message is formatted before this jump because the code it lands in destroys the libjpeg
    // object.
    std::longjmp(manager->jump, 1);
}

// Replaces libjpeg's own handler, which would print warnings to stderr.
void Silent(j_common_ptr, int) {}

// Encodes into a malloc'd buffer; false (with `message`) on failure.
bool EncodeRaw(const engine::Texture2D& t, int quality, const unsigned char* rgb, unsigned char** out,
               unsigned long* size, ErrorManager& errors) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = Silent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null buffer and size 0, libjpeg allocates the output itself and stores its address
    // and length through these pointers.
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(t.width);
    info.image_height = static_cast<JDIMENSION>(t.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which moves this pointer on by width x 3
        // bytes for the next row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * t.width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Starts decoding: reads the header and checks the size. Only plain data
// lives in the frames a jump crosses.
bool StartDecode(jpeg_decompress_struct* info, ErrorManager* errors, const unsigned char* data, unsigned long size,
                 const char** refusal) {
    info->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = ErrorExit;
    errors->base.emit_message = Silent;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    if (info->image_width == 0 || info->image_height == 0 || info->image_width > JpegCodec::kMaxJpegSide ||
        info->image_height > JpegCodec::kMaxJpegSide) {
        *refusal = "image size out of range";
        jpeg_destroy_decompress(info);
        return false;
    }
    // At 1024 pixels per byte, an 8192 x 8192 image (67,108,864 pixels) needs a file of at least
    // 65,536 bytes. The product is taken in size_t.
    if (std::size_t{info->image_width} * info->image_height > std::size_t{size} * JpegCodec::kMaxPixelsPerByte) {
        *refusal = "image data too short for the size";
        jpeg_destroy_decompress(info);
        return false;
    }
    // Has to be set between reading the header and starting, as the start fixes the output layout
    // that Decode then checks.
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    return true;
}

// Reads every row into `rgba` (width x height x 4, alpha preset) through `row`.
bool ReadRows(jpeg_decompress_struct* info, ErrorManager* errors, unsigned char* row, unsigned char* rgba) {
    // The target set in StartDecode died with that function's return, so a new one is needed
    // before rows are read.
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    const size_t width = info->output_width;
    while (info->output_scanline < info->output_height) {
        const size_t y = info->output_scanline;
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(info, rows, 1);
        for (size_t x = 0; x < width; ++x)
            for (size_t c = 0; c < 3; ++c) rgba[(y * width + x) * 4 + c] = row[x * 3 + c];
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return true;
}

} // namespace

std::string JpegCodec::Encode(const engine::Texture2D& t, int quality) {
    // The copy loop below indexes rgba by width and height alone, so the buffer must hold exactly
    // four bytes per pixel.
    if (t.width <= 0 || t.height <= 0 ||
        t.rgba.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
        return {};
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    std::vector<unsigned char> rgb(static_cast<size_t>(t.width) * t.height * 3);
    for (size_t i = 0, n = static_cast<size_t>(t.width) * t.height; i < n; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = t.rgba[i * 4 + c];
    ErrorManager errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = EncodeRaw(t, quality, rgb.data(), &buffer, &size, errors);
    std::string out;
    if (ok && buffer) out.assign(reinterpret_cast<const char*>(buffer), size);
    // libjpeg took this buffer with malloc, so it goes back through free; a null pointer is
    // allowed here.
    std::free(buffer);
    return out;
}

std::optional<engine::Texture2D> JpegCodec::Decode(std::string_view bytes, std::string* error) {
    // FF D8 is the start-of-image marker that opens a JPEG stream.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8) {
        if (error) *error = "not a JPEG file";
        return std::nullopt;
    }
    ErrorManager errors{};
    jpeg_decompress_struct info;
    const char* refusal = nullptr;
    if (!StartDecode(&info, &errors, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()), &refusal)) {
        // A refusal is set when our own limits reject the image; otherwise the text is the one
        // ErrorExit stored.
        if (error) *error = refusal ? refusal : errors.message;
        return std::nullopt;
    }
    engine::Texture2D t;
    t.width = static_cast<int>(info.output_width);
    t.height = static_cast<int>(info.output_height);
    // Filled with 255 because ReadRows writes just the three colour bytes, which leaves the alpha
    // opaque.
    t.rgba.assign(static_cast<size_t>(t.width) * t.height * 4, 255);
    std::vector<unsigned char> row(static_cast<size_t>(t.width) * info.output_components);
    if (info.output_components != 3 || !ReadRows(&info, &errors, row.data(), t.rgba.data())) {
        // ReadRows destroys the object on both of its ways out, so it is destroyed here only when
        // ReadRows was not run.
        if (info.output_components != 3) jpeg_destroy_decompress(&info);
        if (error) *error = info.output_components != 3 ? "unexpected colour layout" : errors.message;
        return std::nullopt;
    }
    return t;
}
