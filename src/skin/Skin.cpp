/*
 * Runs the life of a skin's pictures inside a window: load, pick a scale, compose, hand the result
 * to the view, release and restore. The elements stay for the skin's whole life, while the four
 * look pictures and the composition can be dropped and read again from the folder. picturesHeld_
 * tells whether they are in memory, and areasOnly_ whether the looks were cut down to what visible
 * elements need. A change of screen density goes through the same release and restore.
 */
#include "skin/Skin.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QDebug>
#include <QGuiApplication>

#include "skin/MaskRegion.h"
#include "skin/PictureScale.h"
#include "skin/RatioWatch.h"
#include "skin/SkinAccessible.h"
#include "skin/SkinView.h"

namespace vornex {
// glibc keeps freed heap memory for later use; malloc_trim gives unused pages back to the system.
// With other C libraries this does nothing.
void ReturnFreedPictureMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

Skin::Skin(SkinData data, QWidget* owner, SkinEventHandler handler, int left, int top)
    : eventHandler_(std::move(handler)),
      unitThumbs_(std::move(data.thumbs)),
      thumbs_(unitThumbs_),
      thumbKeys_(data.thumbKeys),
      owner_(owner),
      maskFile_(std::move(data.maskFile)),
      folder_(std::move(data.folder)),
      fontFamily_(owner ? owner->window()->font().family() : QString()) {
    if (owner) view_ = new SkinView(owner, &pointer_, &keyboard_);
    // Default colours come from the 1x picture, so they do not depend on the screen.
    buttons_.reserve(data.definition.elements.size());
    // Must run before UsePictures below, which moves data.normal away.
    for (const ElementDefinition& element : data.definition.elements) {
        buttons_.push_back(std::make_unique<SkinElement>(element, data.normal));
    }
    keyboard_.SetRingColor(data.definition.focusColor);
    definition_ = std::move(data.definition);
    definition_.elements.clear();  // the buttons hold them now
    const qreal ratio = owner ? owner->devicePixelRatioF() : 1.0;
    wantedScale_ = PictureScaleFor(ratio);
    // Pictures read only to be checked go at once: their sharper files wait for the show.
    const bool checkOnly = data.decoding == PictureDecoding::InTurn;
    // Scale 1 makes UsePictures skip the search for sharper files. wantedScale_ still holds the
    // screen's scale, so a later RestorePictures looks for them.
    UsePictures({std::move(data.normal), std::move(data.over), std::move(data.down),
                 std::move(data.disable)},
                checkOnly ? 1 : wantedScale_);
    composition_ = normal_.Whole();
    if (view_) {
        view_->SetPicture(composition_);
        view_->move(left, top);
        view_->show();
        ratioWatch_ =
            std::make_unique<RatioWatch>(view_, ratio, [this](qreal now) { MatchRatio(now); });
    }
}

// The view was given pointers to pointer_ and keyboard_ and outlives this object until the event
// loop deletes it, so it is detached before those members go.
Skin::~Skin() {
    if (view_) {
        view_->DetachSkin();
        view_->hide();
        // A handler may destroy the skin from inside the view's own event.
        view_->deleteLater();
    }
}

Result<std::unique_ptr<Skin>> CreateSkin(const std::filesystem::path& folder,
                                         std::string_view fileName, QWidget* owner,
                                         SkinEventHandler handler, int left, int top,
                                         PictureDecoding decoding) {
    // Loading comes before construction, so a failed load leaves the owner without a new view.
    SkinDataLoad load = LoadSkinData(folder, fileName, decoding);
    if (!load.ok) return Failure{std::move(load.error)};
    return std::make_unique<Skin>(std::move(load.data), owner, std::move(handler), left, top);
}

SkinView* Skin::View() const {
    return view_.data();
}

// Task switchers and screen readers name a window by its title: the skin's
// own, else its parent's. A title the program gave stays; one a skin gave goes
// with the next skin the window shows (a message box shows many).
void Skin::NameWindow() {
    static constexpr char kTitleFromSkin[] = "titleFromSkin";
    if (!owner_->isWindow()) return;
    if (!owner_->windowTitle().isEmpty() && !owner_->property(kTitleFromSkin).toBool()) return;
    QString title = SpokenText(QString::fromStdString(definition_.title));
    if (title.isEmpty() && owner_->parentWidget())
        title = owner_->parentWidget()->window()->windowTitle();
    if (title.isEmpty()) return;
    owner_->setWindowTitle(title);
    owner_->setAccessibleDescription(SpokenText(QString::fromStdString(definition_.description)));
    owner_->setProperty(kTitleFromSkin, true);
}

// An empty rectangle leaves size and position alone, but the title and the mask are still updated.
// Without an owner or a view nothing happens.
void Skin::PlaceWindow(int left, int top, int right, int bottom, SkinColor transparent) {
    if (!owner_ || !view_) return;
    if (right - left > 0 && bottom - top > 0) {
        const QSize size = view_->size();
        owner_->setFixedSize(size);
        // Centres the skin in the rectangle: from 100 to 500 with a view 300 wide gives x 150. A
        // skin wider than the rectangle sticks out evenly on both sides.
        owner_->move(left + ((right - left) - size.width()) / 2,
                     top + ((bottom - top) - size.height()) / 2);
    }
    NameWindow();
    const std::optional<QRegion> region = MaskRegionFromFile(maskFile_, transparent);
    if (region && owner_->isWindow() &&
        MaskNeedsTranslucentSurface(QGuiApplication::platformName())) {
        // Before the window exists: its surface is then made with an alpha channel.
        owner_->setAttribute(Qt::WA_TranslucentBackground);
    }
    if (region) {
        // Qt takes an empty mask for "no mask"; a pixel off the window hides it all.
        owner_->setMask(region->isEmpty() ? QRegion(-1, -1, 1, 1) : *region);
    } else {
        owner_->clearMask();
    }
    owner_->update();
}

// Returns the first exact match, or null. The element stays owned by buttons_, so the pointer must
// not outlive the skin.
SkinElement* Skin::FindButton(std::string_view name) const {
    for (const auto& button : buttons_) {
        if (button->Name == name) return button.get();
    }
    return nullptr;
}

// Thumbs, elements and pictureEdits_ are kept, as RestorePictures builds on them. The dirty state
// is cleared because it describes a composition that is gone.
void Skin::ReleasePictures() {
    if (!picturesHeld_) return;
    picturesHeld_ = false;
    areasOnly_ = false;
    normal_ = AreaPicture();
    over_ = AreaPicture();
    down_ = AreaPicture();
    disable_ = AreaPicture();
    composition_ = QImage();
    dirty_ = false;
    dirtyArea_ = QRect();
    if (view_) view_->ReleasePicture();
}

// On failure picturesHeld_ stays false, so a later call tries again; while pictures are held the
// call succeeds without reading anything.
Status Skin::RestorePictures() {
    if (picturesHeld_) return {};
    Result<LookPictures> states = LoadLookPictures(folder_, definition_);
    if (!states) return states.ToStatus();
    UsePictures(std::move(states).Value(), wantedScale_);
    // The files hold none of the edits made since the skin was created, so they are applied again,
    // in their stored order, before anything is painted.
    for (const PictureEdit& edit : pictureEdits_)
        ApplyPictureEdit(edit);
    picturesHeld_ = true;
    composition_ = normal_.Whole();
    PaintAll();
    // Comes last because composition_ needs the whole normal picture first.
    KeepPaintedFromAreas();
    return {};
}

// The looks change scale together or not at all: when LoadScaledLooks gives nothing, all four stay
// at 1x and scale_ may remain below wantedScale_.
void Skin::UsePictures(LookPictures unit, int wanted) {
    int scale = 1;
    if (wanted > 1) {
        if (std::optional<LookPictures> sharp =
                LoadScaledLooks(folder_, definition_, unit, wanted)) {
            unit = std::move(*sharp);
            scale = wanted;
        }
    }
    normal_ = AreaPicture(std::move(unit.normal));
    over_ = AreaPicture(std::move(unit.over));
    down_ = AreaPicture(std::move(unit.down));
    disable_ = AreaPicture(std::move(unit.disable));
    if (scale == scale_) return;
    scale_ = scale;
    // Scaled from unitThumbs_ and not from the current thumbs_, so moving between screens does not
    // pile one scaling on another. The key colours are then read from the new pictures.
    thumbs_ = scale == 1 ? unitThumbs_ : ScaleThumbs(folder_, unitThumbs_, scale);
    for (int i = 0; i < kThumbCount; ++i) {
        thumbKeys_[i] = thumbs_[i].isNull() ? 0 : ThumbKeyColor(thumbs_[i], i);
    }
}

void Skin::MatchRatio(qreal ratio) {
    const int wanted = PictureScaleFor(ratio);
    if (wanted == wantedScale_) return;
    // wantedScale_ follows the screen even if nothing is reloaded. A skin without sharper files
    // stays at scale_ 1, so a move back to a 1x screen costs no reading.
    wantedScale_ = wanted;
    // Released pictures come back at the wanted scale anyway.
    if (!picturesHeld_ || wanted == scale_) return;
    ReloadPictures();
}

std::vector<SkinRect> Skin::PaintedFromAreas() const {
    std::vector<SkinRect> areas;
    for (const auto& button : buttons_) {
        // Hidden elements reserve no pixels. Once one is shown, its part of the looks may be
        // missing until ReadPicturesAgain collects the areas anew.
        if (!button->Visible) continue;
        const SkinRect& original = button->OriginalRect;
        // The sheared copy, give or take a rounding, and the parts of spinners
        // and sliders.
        QRect area(QPoint(std::min(original.left, original.left + button->ShearX) - 1,
                          std::min(original.top, original.top + button->ShearY)),
                   QPoint(std::max(original.right, original.right + button->ShearX),
                          std::max(original.bottom, original.bottom + button->ShearY)));
        for (const SkinRect& part : button->PartRects(ThumbPart::Skipped)) {
            if (!part.IsEmpty()) area |= QRect(part.left, part.top, part.Width(), part.Height());
        }
        // QRect's right and bottom name the last column and row, SkinRect's the ones after.
        // Without shear, columns 10 to 30 become 9 to 31, a spare column on each side.
        areas.push_back({area.left(), area.top(), area.right() + 1, area.bottom() + 1});
        if (!button->PartnerRect.IsEmpty()) areas.push_back(button->PartnerRect);
    }
    return areas;
}

void Skin::KeepPaintedFromAreas() {
    const std::vector<SkinRect> areas = PaintedFromAreas();
    for (AreaPicture* picture : {&normal_, &over_, &down_, &disable_})
        picture->KeepOnly(areas);
    areasOnly_ = true;
}

// Does nothing while the full pictures are held. The reload cuts them down again to the elements
// visible at that moment, so visibility must be changed before this call.
void Skin::ReadPicturesAgain() {
    if (areasOnly_) ReloadPictures();
}

void Skin::ReloadPictures() {
    // Needed first, since RestorePictures returns at once while pictures are held. If reading then
    // fails, the skin stays without pictures and Flush has no effect.
    ReleasePictures();
    if (const Status restored = RestorePictures(); !restored) {
        qWarning().noquote() << "A skin cannot show its pictures:"
                             << QString::fromStdString(restored.Reason());
    }
}

// With force the view gets the whole composition even if nothing changed; otherwise only
// dirtyArea_ is passed along, and a clean composition is skipped.
void Skin::Flush(bool force) {
    if (!picturesHeld_) return;
    if (!force && !dirty_) return;
    if (view_ && force) view_->SetPicture(composition_);
    if (view_ && !force) view_->UpdatePicture(composition_, dirtyArea_);
    dirty_ = false;
    dirtyArea_ = QRect();
}

void Skin::BringToFront() {
    if (view_) view_->raise();
}

void Skin::SetFontFamily(const QString& family) {
    fontFamily_ = family;
}

// Exact comparison, first match wins; callers must check for -1 before using the result as an
// index.
int IndexOfName(std::string_view name, std::span<const std::string_view> table) {
    const auto found = std::find(table.begin(), table.end(), name);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace vornex
