#include "skin/PngPicture.h"

#include <png.h>

#include <cstring>

namespace vornex {
namespace {

// Text and other side chunks of a skin picture are small; a forged length must
// not become an allocation.
constexpr png_alloc_size_t kMaxChunkBytes = 256 * 1024;

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) png_error(png, "file ends early");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Every colour type and depth as 8-bit red, green, blue.
void AskForRgb(png_structp png) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
}

// Kept free of objects with destructors between setjmp and the decoder calls,
// so the error jump leaves nothing behind but the decoder state we destroy.
PictureStatus Decode(png_structp png, png_infop info, std::int64_t maxArea, QImage& out) {
    if (setjmp(png_jmpbuf(png)) != 0) return PictureStatus::Undecodable;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!PictureSizeAcceptable(width, height, maxArea)) return PictureStatus::Undecodable;
    AskForRgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_channels(png, info) != 3 || png_get_bit_depth(png, info) != 8 ||
        png_get_rowbytes(png, info) != std::size_t{3} * width) {
        return PictureStatus::Undecodable;
    }
    out = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
    if (out.isNull()) return PictureStatus::Undecodable;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < out.height(); ++y)
            png_read_row(png, out.scanLine(y), nullptr);
    }
    png_read_end(png, nullptr);
    return PictureStatus::Loaded;
}

}  // namespace

PictureStatus DecodePng(std::string_view bytes, std::int64_t maxArea, QImage& out) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, IgnorePngWarning);
    if (!png) return PictureStatus::Undecodable;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PictureStatus::Undecodable;
    }
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    PngSource source{bytes};
    png_set_read_fn(png, &source, ReadFromMemory);
    const PictureStatus status = Decode(png, info, maxArea, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (status != PictureStatus::Loaded) out = QImage();
    return status;
}

}  // namespace vornex
