#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "skin/SkinTypes.h"

namespace vornex {

// Pictures larger than this in either direction are refused as undecodable:
// no skin needs them and a forged header must not make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;
// No skin needs more than a screen: a picture larger than a 4K screen is refused
// from its header, before a byte of it is decoded (a forged 331-byte JPEG must
// not cost 200 MB).
inline constexpr std::int64_t kMaxPictureArea = std::int64_t{3840} * 2160;

// Within kMaxPictureSide each way and no more than `maxArea` pixels.
bool PictureSizeAcceptable(std::int64_t width, std::int64_t height, std::int64_t maxArea);

enum class PictureStatus {
    Loaded,
    Absent,       // empty path, file missing or empty, or a picture of zero size
    Undecodable,  // exists but cannot be decoded, or is absurdly large
};

struct PictureLoad {
    QImage image;  // Format_RGB888 when loaded, null otherwise
    PictureStatus status = PictureStatus::Absent;
};

// ".jpg" and ".jpeg" (exactly, case-sensitive) through libjpeg, ".png" (likewise,
// when it holds a PNG) through libpng; anything else as a Windows bitmap. The result is always
// 24-bit RGB. A picture of more than `maxArea` pixels is undecodable.
PictureLoad LoadSkinPicture(const std::filesystem::path& path,
                            std::int64_t maxArea = kMaxPictureArea);

// The text from the last dot of the file name, dot included; empty when none.
std::string_view PictureExtension(std::string_view fileName);

// folder / name, or nullopt when the name would leave the folder (separators,
// a drive, "." or "..") or is empty. Skin files are outside input.
std::optional<std::filesystem::path> SkinFilePath(const std::filesystem::path& folder,
                                                  std::string_view name);

// Colour of one pixel as 0x00BBGGRR; 0 outside the picture.
SkinColor PixelColor(const QImage& picture, int x, int y);

}  // namespace vornex
