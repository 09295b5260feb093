/*
 * Reads a skin's definition and pictures from its folder into plain data, within one pixel budget
 * for the whole skin. LoadSkinData parses the definition, decodes the four state pictures as a
 * group and then the thumbs one by one, and records an entry for each in a fixed order that
 * callers index by. An undecodable picture fails the load, but the remaining pictures are still
 * read so that a report can cover them. The scaling functions build larger versions from pictures
 * already loaded, and LoadLookPictures reads just the states again.
 */
#include "skin/SkinData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "skin/PictureScale.h"
#include "skin/SideBySide.h"

namespace vornex {
namespace {

// The position in this table is the thumb index used by the thumb arrays and by ThumbKeyColor, so
// a new order would pair pictures with the wrong orientation and edge.
constexpr std::string_view kThumbFiles[kThumbCount] = {
    "scroll_arrow_up.bmp",       "scroll_arrow_up_dis.bmp",    "scroll_arrow_down.bmp",
    "scroll_arrow_down_dis.bmp", "scroll_arrow_left.bmp",      "scroll_arrow_left_dis.bmp",
    "scroll_arrow_right.bmp",    "scroll_arrow_right_dis.bmp",
};

// The pixels the pictures loaded so far hold together.
std::int64_t AreaOf(const std::vector<PictureEntry>& entries) {
    // The products are formed in 64 bits: 50,000 x 50,000 pixels would already overflow a 32-bit
    // int.
    std::int64_t area = 0;
    for (const PictureEntry& entry : entries)
        area += std::int64_t{entry.size.width()} * entry.size.height();
    return area;
}

// Reads one picture into `target` and says what became of it.
PictureEntry LoadPicture(const std::filesystem::path& folder, std::string role,
                         const std::string& name, std::int64_t maxArea, QImage& target) {
    PictureEntry entry{std::move(role), name, PictureStatus::Absent, false, {}};
    if (name.empty()) return entry;
    const std::optional<std::filesystem::path> path = SkinFilePath(folder, name);
    // Sets a name that leads out of the folder apart from a file that is merely missing; both keep
    // the status Absent. An empty name returned earlier and is not refused.
    entry.refused = !path;
    if (!path) return entry;
    PictureLoad load = LoadSkinPicture(*path, maxArea);
    entry.status = load.status;
    target = std::move(load.image);
    entry.size = target.size();
    return entry;
}

// Loads one picture into `target` and records it; false when it is undecodable
// or larger than what is left of the skin's picture area.
[[nodiscard]] bool LoadPicture(const std::filesystem::path& folder, std::string role,
                               const std::string& name, QImage& target,
                               std::vector<PictureEntry>& entries) {
    // Computed before the new entry is added. With 300,000 pixels left, a picture of 640 x 480
    // (307,200 pixels) is over the limit.
    const std::int64_t left = kMaxSkinPictureArea - AreaOf(entries);
    entries.push_back(
        LoadPicture(folder, std::move(role), name, std::min(kMaxPictureArea, left), target));
    // An absent or refused picture counts as success here; only an undecodable one stops the skin.
    return entries.back().status != PictureStatus::Undecodable;
}

// Names the first picture that stops the skin from being made.
std::string UndecodableReason(const std::vector<PictureEntry>& pictures) {
    for (const PictureEntry& entry : pictures) {
        if (entry.status != PictureStatus::Undecodable) continue;
        return "picture '" + entry.fileName +
               "' cannot be decoded (or is larger than a screen-sized skin needs)";
    }
    return {};
}

// The four state pictures into `states`, decoded side by side; false when one
// cannot be decoded. Each is at most a screen, so together they stay within
// the skin's picture area whatever their order.
[[nodiscard]] bool LoadStates(const std::filesystem::path& folder, const SkinDefinition& names,
                              LookPictures& states, std::vector<PictureEntry>& entries,
                              PictureDecoding decoding) {
    // One limit is fixed for all four before any job starts, because jobs running at the same time
    // cannot see how much the others use. The outcome thus does not depend on which finishes
    // first.
    const std::int64_t maxArea = std::min(kMaxPictureArea, kMaxSkinPictureArea - AreaOf(entries));
    const std::pair<const char*, const std::string*> roles[] = {{"Normal", &names.normal},
                                                                {"Over", &names.over},
                                                                {"Down", &names.down},
                                                                {"Disable", &names.disable}};
    QImage* targets[] = {&states.normal, &states.over, &states.down, &states.disable};
    std::array<PictureEntry, 4> loaded;
    std::array<std::function<void()>, 4> jobs;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The index is captured by value since the loop variable changes before the job runs. Each
        // job writes only its own slot of `loaded` and its own target image, so the jobs need no
        // lock between them.
        jobs[i] = [&, i] {
            loaded[i] = LoadPicture(folder, roles[i].first, *roles[i].second, maxArea, *targets[i]);
        };
    }
    if (decoding == PictureDecoding::SideBySide) {
        // `loaded` is read right after this and the jobs refer to locals, so the call must not
        // return before all jobs are done.
        RunSideBySide(jobs);
    } else {
        for (const std::function<void()>& job : jobs)
            job();
    }
    bool decodable = true;
    for (PictureEntry& entry : loaded) {
        // The status is read before the entry is moved away. Entries are appended in role order,
        // whatever order the jobs finished in.
        decodable = decodable && entry.status != PictureStatus::Undecodable;
        entries.push_back(std::move(entry));
    }
    return decodable;
}

}  // namespace

// Up takes its key from the middle of the left edge, down from the right, left from the top and
// right from the bottom. Index 5 of a 16 x 16 thumb gives 5 / 2 = 2 and so pixel (8, 0). The thumb
// must not be null; LoadSkinData tests that before calling.
SkinColor ThumbKeyColor(const QImage& thumb, int thumbIndex) {
    const int w = thumb.width();
    const int h = thumb.height();
    switch (thumbIndex / 2) {
        case 0:
            return PixelColor(thumb, 0, h / 2);
        case 1:
            return PixelColor(thumb, w - 1, h / 2);
        case 2:
            return PixelColor(thumb, w / 2, 0);
        default:
            return PixelColor(thumb, w / 2, h - 1);
    }
}

std::optional<LookPictures> LoadScaledLooks(const std::filesystem::path& folder,
                                            const SkinDefinition& names, const LookPictures& unit,
                                            int scale) {
    const QSize size = unit.normal.size();
    // An absent state is no mismatch, but Over at 400 x 301 beside Normal at 400 x 300 ends the
    // attempt before any file is read.
    for (const QImage* state : {&unit.over, &unit.down, &unit.disable}) {
        if (!state->isNull() && state->size() != size) return std::nullopt;
    }
    LookPictures sharp;
    // Each job fills a different member of `sharp`, so they can run together. Normal has no
    // enlarged fallback: a null result is how its missing or wrongly sized file shows.
    const std::function<void()> jobs[] = {
        [&] { sharp.normal = LoadExactScaledPicture(folder, names.normal, size, scale); },
        [&] { sharp.over = ScaledPicture(folder, names.over, unit.over, scale); },
        [&] { sharp.down = ScaledPicture(folder, names.down, unit.down, scale); },
        [&] { sharp.disable = ScaledPicture(folder, names.disable, unit.disable, scale); },
    };
    RunSideBySide(jobs);
    if (sharp.normal.isNull()) return std::nullopt;
    return sharp;
}

// Result i comes from file name i and unit picture i, which keeps the meaning of the index for the
// scaled set.
std::array<QImage, kThumbCount> ScaleThumbs(const std::filesystem::path& folder,
                                            const std::array<QImage, kThumbCount>& unit,
                                            int scale) {
    std::array<QImage, kThumbCount> thumbs;
    for (int i = 0; i < kThumbCount; ++i) {
        thumbs[i] = ScaledPicture(folder, kThumbFiles[i], unit[i], scale, true);
    }
    return thumbs;
}

// The index must lie in 0 to kThumbCount - 1; it is not checked. The view refers to a string
// literal and stays valid for the whole run.
std::string_view ThumbFileName(int thumbIndex) {
    return kThumbFiles[thumbIndex];
}

SkinDataLoad LoadSkinData(const std::filesystem::path& folder, std::string_view fileName,
                          PictureDecoding decoding) {
    const std::optional<std::filesystem::path> file = SkinFilePath(folder, fileName);
    if (!file) {
        return {false,
                "the skin file name '" + std::string(fileName) + "' leaves the skins folder",
                {}};
    }
    Result<SkinDefinition> definition = LoadSkinDefinition(*file);
    if (!definition) return {false, definition.Reason(), {}};

    SkinData data;
    data.folder = folder;
    data.definition = std::move(definition).Value();
    data.decoding = decoding;
    // Bound only after the definition has been moved into `data`, and used only until `data` is
    // moved into the result.
    const SkinDefinition& names = data.definition;
    if (const auto mask = SkinFilePath(folder, names.mask)) data.maskFile = *mask;
    // The mask goes in before the states, so that the first kScreenPictureCount entries are the
    // screen pictures.
    data.pictures.push_back({"Mask", names.mask, PictureStatus::Absent, false, {}});
    data.pictures.back().refused = !names.mask.empty() && data.maskFile.empty();

    LookPictures states;
    bool decodable = LoadStates(folder, names, states, data.pictures, decoding);
    data.normal = std::move(states.normal);
    data.over = std::move(states.over);
    data.down = std::move(states.down);
    data.disable = std::move(states.disable);
    for (int i = 0; i < kThumbCount; ++i) {
        const std::string thumbName(kThumbFiles[i]);
        // The call stands left of && so that it runs even after an earlier failure; the other way
        // round, the remaining thumbs would not be loaded or recorded.
        decodable =
            LoadPicture(folder, thumbName, thumbName, data.thumbs[i], data.pictures) && decodable;
        if (!data.thumbs[i].isNull()) data.thumbKeys[i] = ThumbKeyColor(data.thumbs[i], i);
    }
    // Braced initialisers are evaluated from left to right, so the reason is built from the
    // entries before `data` is moved.
    if (!decodable) return {false, UndecodableReason(data.pictures), std::move(data)};
    return {true, {}, std::move(data)};
}

// The entries live only as long as this call: they supply the failure text, and the pixel budget
// starts afresh without the mask or the thumbs.
Result<LookPictures> LoadLookPictures(const std::filesystem::path& folder,
                                      const SkinDefinition& definition) {
    LookPictures states;
    std::vector<PictureEntry> entries;
    if (!LoadStates(folder, definition, states, entries, PictureDecoding::SideBySide)) {
        return Failure{UndecodableReason(entries)};
    }
    return states;
}

}  // namespace vornex
