/*
 * Turns an image into PNG bytes in memory with libpng. EncodePng owns the libpng structures and
 * the byte array, Encode makes the calls that may fail, and libpng hands its output piece by piece
 * to AppendToBytes through the pointer registered beforehand.
 */
#include "PngFile.h"

#include <png.h>

namespace vornex::skingen {
namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void FlushNothing(png_structp /*png*/) {}

// No object with a destructor lives between setjmp and the encoder calls.
bool Encode(png_structp png, png_infop info, const QImage& rgb) {
    // libpng reports an error by jumping back here with a nonzero value, so a failure in a call
    // below ends as false and EncodePng drops the partial bytes.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
    // Three bytes per pixel in R, G, B order, as Encode hands the scan lines over unchanged.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    if (info) {
        png_set_write_fn(png, &bytes, AppendToBytes, FlushNothing);
        if (!Encode(png, info, rgb)) bytes.clear();
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return bytes;
}

}  // namespace vornex::skingen
