#include "skin/Skin.h"

#include <algorithm>

#include "skin/MaskRegion.h"
#include "skin/SkinView.h"

namespace vornex {

TSkin::TSkin(SkinData data, QWidget* owner, SkinEventHandler handler, int left, int top)
    : normal_(std::move(data.normal)),
      over_(std::move(data.over)),
      down_(std::move(data.down)),
      disable_(std::move(data.disable)),
      eventHandler_(std::move(handler)),
      thumbs_(std::move(data.thumbs)),
      thumbKeys_(data.thumbKeys),
      owner_(owner),
      maskFile_(std::move(data.maskFile)),
      fontFamily_(owner ? owner->window()->font().family() : QString()) {
    hoverTimer_.setInterval(kHoverTimerMs);
    hoverTimer_.callOnTimeout([this] { HoverTimerTick(); });
    if (owner) image_ = new SkinView(owner, this);
    buttons_.reserve(data.definition.elements.size());
    for (const ElementDefinition& element : data.definition.elements) {
        buttons_.push_back(std::make_unique<TSkinButton>(element, normal_));
    }
    composition_ = normal_;
    if (image_) {
        image_->SetPicture(composition_);
        image_->move(left, top);
        image_->show();
    }
}

TSkin::~TSkin() {
    hoverTimer_.stop();
    if (image_) {
        image_->DetachSkin();
        image_->hide();
        // A handler may destroy the skin from inside the view's own event.
        image_->deleteLater();
    }
}

std::unique_ptr<TSkin> CreateSkin(const std::filesystem::path& folder, std::string_view fileName,
                                  QWidget* owner, SkinEventHandler handler, int left, int top) {
    SkinDataLoad load = LoadSkinData(folder, fileName);
    if (!load.ok) return nullptr;
    return std::make_unique<TSkin>(std::move(load.data), owner, std::move(handler), left, top);
}

SkinView* TSkin::Image() const {
    return image_.data();
}

void TSkin::PlaceWindow(int left, int top, int right, int bottom, SkinColor transparent) {
    if (!owner_ || !image_) return;
    if (right - left > 0 && bottom - top > 0) {
        const int width = image_->width();
        const int height = image_->height();
        owner_->setGeometry(left + ((right - left) - width) / 2,
                            top + ((bottom - top) - height) / 2, width, height);
    }
    const std::optional<QRegion> region = MaskRegionFromFile(maskFile_, transparent);
    if (region) {
        // Qt takes an empty mask for "no mask"; a pixel off the window hides it all.
        owner_->setMask(region->isEmpty() ? QRegion(-1, -1, 1, 1) : *region);
    } else {
        owner_->clearMask();
    }
    owner_->update();
}

TSkinButton* TSkin::FindButton(std::string_view name) const {
    for (const auto& button : buttons_) {
        if (button->Name == name) return button.get();
    }
    return nullptr;
}

void TSkin::Flush(bool force) {
    if (!force && !dirty_) return;
    if (image_ && force) image_->SetPicture(composition_);
    if (image_ && !force) image_->UpdatePicture(composition_, dirtyArea_);
    dirty_ = false;
    dirtyArea_ = QRect();
}

void TSkin::BringToFront() {
    if (image_) image_->raise();
}

void TSkin::SetFontFamily(const QString& family) {
    fontFamily_ = family;
}

int IndexOfName(std::string_view name, std::span<const std::string_view> table) {
    const auto found = std::find(table.begin(), table.end(), name);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace vornex
