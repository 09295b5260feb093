/*
 * Reads the headers of a bitmap held in memory and, for the one layout it accepts, copies the rows
 * into an image. Header fields and total length are checked before any pixel is read, and nullopt
 * covers both another kind of bitmap and one that ends early.
 */
#include "skin/PlainBitmap.h"

#include <cstdint>
#include <cstring>

namespace vornex {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

// Builds the value from its lowest byte up, so the machine's byte order and alignment do not
// matter: bytes 54, 1, 0, 0 give 310. The caller makes sure that offset + 4 lies within bytes.
std::uint32_t Read32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

}  // namespace

std::optional<QImage> DecodePlainBitmap(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || !bytes.starts_with("BM")) {
        return std::nullopt;
    }
    const std::uint32_t pixelOffset = Read32(bytes, 10);
    const std::uint32_t infoSize = Read32(bytes, kFileHeaderSize);
    const auto width = static_cast<std::int32_t>(Read32(bytes, kFileHeaderSize + 4));
    const auto height = static_cast<std::int32_t>(Read32(bytes, kFileHeaderSize + 8));
    const std::uint16_t planes = Read16(bytes, kFileHeaderSize + 12);
    const std::uint16_t bitsPerPixel = Read16(bytes, kFileHeaderSize + 14);
    const std::uint32_t compression = Read32(bytes, kFileHeaderSize + 16);
    // INT32_MIN has no positive counterpart in 32 bits. The offset is compared in 64 bits, so a
    // huge infoSize cannot wrap around to a small sum.
    if (infoSize < kInfoHeaderSize || planes != 1 || bitsPerPixel != 24 ||
        compression != kUncompressed || width <= 0 || height == 0 || height == INT32_MIN ||
        pixelOffset < kFileHeaderSize + std::uint64_t{infoSize}) {
        return std::nullopt;
    }
    const bool bottomUp = height > 0;
    const std::int64_t rows = bottomUp ? height : -std::int64_t{height};
    // Stored rows are padded to a multiple of four bytes: width 5 has 15 bytes of pixels and a
    // stride of 16.
    const std::uint64_t stride = (std::uint64_t{3} * static_cast<std::uint32_t>(width) + 3) & ~3ULL;
    // The last row needs its pixels, not its padding.
    const std::uint64_t needed =
        pixelOffset + stride * static_cast<std::uint64_t>(rows - 1) + 3ULL * width;
    // Checked before the image is allocated. A 5 x 2 picture at offset 54 needs 54 + 16 + 15 = 85
    // bytes.
    if (rows > INT32_MAX || needed > bytes.size()) return std::nullopt;

    QImage image(width, static_cast<int>(rows), QImage::Format_RGB888);
    if (image.isNull()) return std::nullopt;
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.data()) + pixelOffset;
    for (int y = 0; y < image.height(); ++y) {
        // A positive height means the bottom row is stored first, so image row 0 comes from the
        // last stored row.
        const int sourceRow = bottomUp ? image.height() - 1 - y : y;
        const unsigned char* in = pixels + stride * static_cast<std::uint64_t>(sourceRow);
        std::memcpy(image.scanLine(y), in, 3 * static_cast<std::size_t>(width));
    }
    image.rgbSwap();  // stored blue, green, red
    return image;
}

}  // namespace vornex
