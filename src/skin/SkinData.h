#pragma once

#include <QImage>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "skin/SkinDefinition.h"
#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"

namespace vornex {

inline constexpr int kThumbCount = 8;  // four orientations, enabled and disabled
// What the pictures of one skin may hold together: its four state pictures at the
// size of a screen and eight thumbs of up to 256 x 256. Beyond it the next picture
// is refused from its header, like an undecodable one.
inline constexpr std::int64_t kMaxSkinPictureArea =
    4 * kMaxPictureArea + std::int64_t{kThumbCount} * 256 * 256;
// "Mask", "Normal", "Over", "Down", "Disable": the first entries of SkinData::pictures.
inline constexpr std::size_t kScreenPictureCount = 5;

// The fixed thumb file of orientation index / 2, disabled when index is odd.
std::string_view ThumbFileName(int thumbIndex);

// One picture a skin asked for and what became of it.
struct PictureEntry {
    std::string role;  // "Mask", "Normal", ..., or the thumb's file name
    std::string fileName;
    PictureStatus status = PictureStatus::Absent;
    bool refused = false;  // the name leaves the skins folder
    QSize size;
};

// The pictures of an element's four looks, each the size of the skin.
struct LookPictures {
    QImage normal;
    QImage over;
    QImage down;
    QImage disable;
};

// How a skin's four state pictures are decoded: side by side when they are
// to be shown, which is quicker, or one after the other on the calling thread
// when they are only checked, so that no thread leaves its own heap behind.
enum class PictureDecoding { SideBySide, InTurn };

// Everything a skin reads from disk, apart from any widget.
struct SkinData {
    std::filesystem::path folder;  // where the definition and its pictures are
    SkinDefinition definition;
    std::filesystem::path maskFile;  // may name a file that does not exist
    QImage normal;
    QImage over;
    QImage down;
    QImage disable;
    std::array<QImage, kThumbCount> thumbs;
    std::array<SkinColor, kThumbCount> thumbKeys{};  // 0 when the thumb is absent
    // The screen pictures in the order above, then the thumbs; the mask is not loaded.
    std::vector<PictureEntry> pictures;
    PictureDecoding decoding = PictureDecoding::SideBySide;  // how they were read
};

struct SkinDataLoad {
    bool ok = false;
    std::string error;  // why the skin cannot be made
    SkinData data;      // as far as it was read, also when not ok
};

// The edge pixel of thumb `thumbIndex` that gives it its transparent colour.
SkinColor ThumbKeyColor(const QImage& thumb, int thumbIndex);

// The state pictures of `names` at `scale` from their "@2x" files, given the 1x
// pictures `unit`; nullopt when Normal has no such file of exactly `scale` times
// its size or the states differ in size (the skin then composes at 1x). Another
// state without one is its 1x picture enlarged.
std::optional<LookPictures> LoadScaledLooks(const std::filesystem::path& folder,
                                            const SkinDefinition& names, const LookPictures& unit,
                                            int scale);

// The thumbs at `scale`: their "@2x" files, else enlarged pixel for pixel.
std::array<QImage, kThumbCount> ScaleThumbs(const std::filesystem::path& folder,
                                            const std::array<QImage, kThumbCount>& unit, int scale);

// Reads folder / fileName and its pictures. Fails when the definition cannot be
// read or a picture exists but cannot be decoded; missing pictures are absent.
SkinDataLoad LoadSkinData(const std::filesystem::path& folder, std::string_view fileName,
                          PictureDecoding decoding = PictureDecoding::SideBySide);

// The state pictures of `definition` read again, for a skin that let go of
// them; fails as LoadSkinData does on a picture that cannot be decoded.
Result<LookPictures> LoadLookPictures(const std::filesystem::path& folder,
                                      const SkinDefinition& definition);

}  // namespace vornex
