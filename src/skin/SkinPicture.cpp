/*
 * Loads skin picture files and reports whether each was loaded, absent or undecodable.
 * LoadSkinPicture checks the file and its size, reads it whole, and hands the bytes to the decoder
 * picked by extension, with the signature checked too for PNG. The JPEG and bitmap decoders here
 * deliver 24-bit RGB and refuse pictures beyond the size limits. The remaining functions turn a
 * skin's file name into a path and read single pixels of a 24-bit picture.
 */
#include "skin/SkinPicture.h"

#include <jpeglib.h>

#include <QBuffer>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>

#include "platform/file/AtomicFile.h"
#include "skin/PlainBitmap.h"
#include "skin/PngPicture.h"

namespace vornex {
namespace {

// Room for an uncompressed 32-bit bitmap of the largest area, its row padding
// and its headers.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{5} * kMaxPictureArea;

// The manager must stay the first member: libjpeg knows just its address, and OnJpegError casts
// that back to the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's own handler, which ends the process. The library expects this function not to
// return, so it jumps back into DecodeJpeg.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// By default libjpeg prints its messages to stderr.
void IgnoreJpegMessage(j_common_ptr /*info*/) {}

// Kept free of objects with destructors between setjmp and the decoder calls,
// so the error jump leaves nothing behind but the decoder state we destroy.
PictureStatus DecodeJpeg(const std::string& bytes, std::int64_t maxArea, QImage& out) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    error.manager.output_message = IgnoreJpegMessage;
    // Reached twice on failure: first with 0 when the jump point is set, then with 1 when
    // OnJpegError jumps back. It has to come before the first decoder call that can fail. `out`
    // may by then hold a partly decoded picture, so the status decides whether it counts.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return PictureStatus::Undecodable;
    }
    jpeg_create_decompress(&info);
    // The decoder reads straight from `bytes` without copying, so the string must live until
    // decoding ends.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Tested on the header alone, before memory for the pixels is allocated.
    if (!PictureSizeAcceptable(info.image_width, info.image_height, maxArea)) {
        jpeg_destroy_decompress(&info);
        return PictureStatus::Undecodable;
    }
    info.out_color_space = JCS_RGB;  // grey pictures come out as 24-bit too
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
    if (out.isNull() || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return PictureStatus::Undecodable;
    }
    // The decoder advances output_scanline itself. Rows are read one at a time because QImage pads
    // each to a four-byte boundary, so they do not lie end to end.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return PictureStatus::Loaded;
}

// The caller makes sure that offset + size lies within `bytes`. Two-byte values are sign-extended:
// 2C 01 gives 300 and FF FF gives -1.
std::int32_t ReadLittleEndian(const std::string& bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i]))
                 << (8 * i);
    }
    return size == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

// A bitmap whose header declares no width or no height: no picture, not an error.
bool DeclaresZeroSize(const std::string& bytes) {
    constexpr std::size_t kInfoSize = 14;  // the info header follows the file header
    // The 26 bytes asked for cover every read below: the sizes start at byte 18 and end at 22 with
    // 16-bit fields or at 26 with 32-bit ones.
    if (bytes.size() < kInfoSize + 12 || bytes.compare(0, 2, "BM") != 0) return false;
    const bool core = ReadLittleEndian(bytes, kInfoSize, 4) == 12;  // 16-bit sizes
    const std::size_t field = core ? 2 : 4;
    return ReadLittleEndian(bytes, kInfoSize + 4, field) == 0 ||
           ReadLittleEndian(bytes, kInfoSize + 4 + field, field) == 0;
}

PictureStatus DecodeBitmap(const std::string& bytes, std::int64_t maxArea, QImage& out) {
    // Comes first because a decoder would report such a file as undecodable, while it should count
    // as absent.
    if (DeclaresZeroSize(bytes)) return PictureStatus::Absent;
    if (std::optional<QImage> plain = DecodePlainBitmap(bytes)) {
        if (!PictureSizeAcceptable(plain->width(), plain->height(), maxArea)) {
            return PictureStatus::Undecodable;
        }
        out = std::move(*plain);
        return PictureStatus::Loaded;
    }
    // Wraps the bytes without copying them; `bytes` outlives the buffer and the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // The extension decides, never the content: a ".JPG" is read as a bitmap.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // A reader that cannot tell the size in advance is not refused here; the size is tested again
    // once the picture is read.
    if (size.isValid() && !PictureSizeAcceptable(size.width(), size.height(), maxArea)) {
        return PictureStatus::Undecodable;
    }
    QImage image;
    if (!reader.read(&image) || !PictureSizeAcceptable(image.width(), image.height(), maxArea)) {
        return PictureStatus::Undecodable;
    }
    out = image.convertToFormat(QImage::Format_RGB888);
    return PictureStatus::Loaded;
}

enum class PictureKind { Jpeg, Png, Bitmap };

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// Chosen by the extension, exactly as written: ".JPG" or ".PNG" are bitmaps. A
// ".png" that is not a PNG stays a bitmap, as every such file was read before.
PictureKind KindOf(std::string_view extension, const std::string& bytes) {
    if (extension == ".jpg" || extension == ".jpeg") return PictureKind::Jpeg;
    if (extension == ".png" && bytes.starts_with(kPngSignature)) return PictureKind::Png;
    return PictureKind::Bitmap;
}

PictureStatus Decode(PictureKind kind, const std::string& bytes, std::int64_t maxArea,
                     QImage& out) {
    switch (kind) {
        case PictureKind::Jpeg:
            return DecodeJpeg(bytes, maxArea, out);
        case PictureKind::Png:
            return DecodePng(bytes, maxArea, out);
        case PictureKind::Bitmap:
            break;
    }
    return DecodeBitmap(bytes, maxArea, out);
}

}  // namespace

// The sides are tested first, so the product is formed just for sides within the limit. There is
// no lower bound: a zero size passes, and LoadSkinPicture turns it into no picture afterwards.
bool PictureSizeAcceptable(std::int64_t width, std::int64_t height, std::int64_t maxArea) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide && width * height <= maxArea;
}

// The result includes the dot, and a dot in a folder name does not count: "a.b/c" gives nothing,
// "a/b.c.png" gives ".png". A name that is all extension, such as ".png", gives itself.
std::string_view PictureExtension(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\:");
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return {};
    }
    return fileName.substr(dot);
}

PictureLoad LoadSkinPicture(const std::filesystem::path& path, std::int64_t maxArea) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (error || fileSize > kMaxPictureFileBytes) return {{}, PictureStatus::Undecodable};
    // The limit is passed again because the file may have grown since its size was taken.
    const auto bytes = ReadWholeFile(path, kMaxPictureFileBytes);
    if (!bytes) return {{}, PictureStatus::Undecodable};
    if (bytes->empty()) return {};  // an empty file is no picture

    // Must outlive `extension`, which is a view into it.
    const std::string name = path.filename().string();
    const std::string_view extension = PictureExtension(name);
    QImage image;
    const PictureStatus status = Decode(KindOf(extension, *bytes), *bytes, maxArea, image);
    if (status != PictureStatus::Loaded) return {{}, status};
    if (image.width() <= 0 || image.height() <= 0) return {};
    return {std::move(image), PictureStatus::Loaded};
}

// Accepts a single file name and nothing that could lead out of `folder`: separators, a drive
// colon and the dot names are refused, as is an embedded null, which would cut the name short in
// system calls.
std::optional<std::filesystem::path> SkinFilePath(const std::filesystem::path& folder,
                                                  std::string_view name) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (name.find_first_of("/\\:") != std::string_view::npos) return std::nullopt;
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    // Going through u8string makes the path read the name as UTF-8; a plain char string would be
    // taken in the local code page on Windows.
    return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// Needs a picture with three bytes per pixel, as the offset 3 * x assumes. Points outside the
// picture give 0 and not an error.
SkinColor PixelColor(const QImage& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 0;
    const uchar* pixel = picture.constScanLine(y) + 3 * x;
    return ColorOfRgb(pixel);
}

}  // namespace vornex
