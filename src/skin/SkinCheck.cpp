/*
 * Examines a skin definition for its author and renders a skin in one chosen state. CheckSkin
 * loads the data once, takes over what the load found and then adds a line for each skipped entry,
 * doubtful picture and element that reaches past the pictures; these lines do not change whether
 * the skin counts as creatable. RenderSkin goes through a real Skin instead, setting the flags of
 * its buttons before it paints.
 */
#include "skin/SkinCheck.h"

#include <QWidget>
#include <algorithm>

#include "skin/Skin.h"

namespace vornex {
namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Adds at most one problem per picture. The refused test has to come first, because a refused
// entry also has the status Absent and would otherwise be reported as missing. An absent thumb is
// no problem, nor is an unnamed Mask or Disable picture.
void CheckPicture(const PictureEntry& entry, bool thumb, std::vector<std::string>& problems) {
    const std::string what =
        thumb ? Quoted(entry.fileName) : entry.role + " picture " + Quoted(entry.fileName);
    if (entry.refused) {
        problems.push_back(what + " names another folder and is ignored");
    } else if (entry.status == PictureStatus::Undecodable) {
        problems.push_back(what + " cannot be decoded (or is larger than " +
                           std::to_string(kMaxPictureSide) + " pixels a side)");
    } else if (!thumb && entry.status == PictureStatus::Absent && !entry.fileName.empty()) {
        problems.push_back(what + " is missing");
    } else if (!thumb && entry.fileName.empty() &&
               (entry.role == "Normal" || entry.role == "Over" || entry.role == "Down")) {
        problems.push_back("no " + entry.role + " picture");
    }
}

// Where an element paints or can be hit: its rectangle, shifted and sheared.
SkinRect PaintedExtent(const ElementDefinition& e) {
    // With x = 10, w = 20 and dx = -5 this spans 5 to 30: the unshifted and the shifted rectangle
    // together.
    return {std::min(e.x, e.x + e.dx), std::min(e.y, e.y + e.dy),
            std::max(e.x + e.w, e.x + e.w + e.dx), std::max(e.y + e.h, e.y + e.h + e.dy)};
}

void CheckElements(const SkinCheckReport& report, QSize size, std::vector<std::string>& problems) {
    // The size stays invalid when no screen picture was loaded, and then there are no bounds to
    // compare with.
    if (!size.isValid()) return;
    for (const ElementDefinition& e : report.elements) {
        const SkinRect extent = PaintedExtent(e);
        // Right and bottom are exclusive, so an element may end exactly at the picture's width or
        // height.
        if (extent.left < 0 || extent.top < 0 || extent.right > size.width() ||
            extent.bottom > size.height()) {
            problems.push_back("element " + Quoted(e.name) + " reaches outside the " +
                               SizeText(size) + " pictures");
        }
    }
}

}  // namespace

SkinCheckReport CheckSkin(const std::filesystem::path& folder, std::string_view fileName) {
    SkinDataLoad load = LoadSkinData(folder, fileName);
    SkinCheckReport report;
    report.creatable = load.ok;
    report.error = load.error;
    // The entries are moved out here, so the code below reads and updates report.pictures, not the
    // loaded data.
    report.pictures = std::move(load.data.pictures);
    report.elements = load.data.definition.elements;
    for (const SkippedEntry& skipped : load.data.definition.skipped) {
        report.problems.push_back("entry " + Quoted(skipped.key) + " = " + Quoted(skipped.value) +
                                  " skipped: " + skipped.reason);
    }
    // The mask is only read when a window takes its shape; look at it here.
    if (!report.pictures.empty() && !load.data.maskFile.empty()) {
        const PictureLoad mask = LoadSkinPicture(load.data.maskFile);
        // LoadSkinData records the mask first, which makes it the front entry. The list is empty
        // when the definition itself could not be read, hence the test above.
        report.pictures.front().status = mask.status;
        report.pictures.front().size = mask.image.size();
    }
    QSize size;
    bool sizesDiffer = false;
    for (std::size_t i = 0; i < report.pictures.size(); ++i) {
        const PictureEntry& entry = report.pictures[i];
        const bool thumb = i >= kScreenPictureCount;
        CheckPicture(entry, thumb, report.problems);
        if (thumb || entry.status != PictureStatus::Loaded) continue;
        // The first loaded picture, the mask if it could be read, sets the size for comparing the
        // others and for the bounds of the elements.
        if (!size.isValid()) size = entry.size;
        sizesDiffer = sizesDiffer || entry.size != size;
    }
    if (sizesDiffer) report.problems.push_back("the pictures are not all of the same size");
    CheckElements(report, size, report.problems);
    return report;
}

std::optional<RenderState> ParseRenderState(std::string_view text) {
    if (text == "normal") return RenderState::Normal;
    if (text == "over") return RenderState::Over;
    if (text == "down") return RenderState::Down;
    if (text == "disable") return RenderState::Disable;
    return std::nullopt;
}

QImage RenderSkin(const std::filesystem::path& folder, std::string_view fileName,
                  RenderState state) {
    // Declared before the skin so that it is destroyed after it.
    QWidget owner;
    Result<std::unique_ptr<Skin>> made = CreateSkin(folder, fileName, &owner, nullptr, 0, 0);
    if (!made) return {};
    const std::unique_ptr<Skin>& skin = made.Value();
    for (const auto& button : skin->Buttons()) {
        // Down sets Hover as well as Pressed, as with a pointer that is over the element while
        // pressing it.
        button->MainArea.Hover = state == RenderState::Over || state == RenderState::Down;
        button->MainArea.Pressed = state == RenderState::Down;
        button->Enabled = state != RenderState::Disable;
    }
    // The flags above are plain assignments, so the painting has to follow them for the
    // composition to show the state.
    skin->PaintAll();
    return skin->Composition();
}

}  // namespace vornex
