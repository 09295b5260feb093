/*
 * Drops and reloads the skins' pictures, steered by one on-screen flag. Page changes while the
 * flag is off load nothing; the next Restore is given the page to show.
 */
#include "ui/window/PictureMemory.h"

#include <QDebug>
#include <QString>

#include "skin/Skin.h"

namespace vornex {
namespace {

// A skin whose pictures went missing since start-up stays white.
void RestorePicturesOf(Skin& skin) {
    if (const Status restored = skin.RestorePictures(); !restored) {
        qWarning().noquote() << "A skin cannot show its pictures:"
                             << QString::fromStdString(restored.Reason());
    }
}

}  // namespace

void PictureMemory::Release() {
    onScreen_ = false;
    if (mainSkin_) mainSkin_->ReleasePictures();
    for (const auto& skin : pageSkins_) {
        if (skin) skin->ReleasePictures();
    }
    // Comes last, once the skins have let go of what is to be returned.
    ReturnFreedPictureMemory();
}

void PictureMemory::Restore(int currentPage) {
    // Set before FollowPage, which would otherwise return at once.
    onScreen_ = true;
    if (mainSkin_) RestorePicturesOf(*mainSkin_);
    FollowPage(currentPage);
}

void PictureMemory::FollowPage(int currentPage) {
    if (!onScreen_) return;
    // The other pages let go before the current one loads, so two pages' pictures need not be held
    // together.
    for (int i = 0; i < kPageCount; ++i) {
        if (pageSkins_[i] && i != currentPage) pageSkins_[i]->ReleasePictures();
    }
    if (currentPage >= 0 && currentPage < kPageCount && pageSkins_[currentPage])
        RestorePicturesOf(*pageSkins_[currentPage]);
}

}  // namespace vornex
