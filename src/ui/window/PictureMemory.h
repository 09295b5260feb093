#pragma once

#include <array>
#include <memory>

#include "ui/skinnames/Pages.h"

namespace vornex {

class Skin;

// The window's skins hold their pictures only while it is on screen, and then
// only the main skin and the current page: the others let go.
class PictureMemory {
  public:
    using PageSkins = std::array<std::unique_ptr<Skin>, kPageCount>;

    // The skins are the window's; they may be made and destroyed later.
    PictureMemory(const std::unique_ptr<Skin>& mainSkin, const PageSkins& pageSkins)
        : mainSkin_(mainSkin), pageSkins_(pageSkins) {}

    // The window left the screen: every skin lets go, and the memory goes back.
    void Release();
    // The window is on screen again, showing `currentPage`.
    void Restore(int currentPage);
    // Another page is shown: only it keeps its pictures.
    void FollowPage(int currentPage);
    [[nodiscard]] bool OnScreen() const { return onScreen_; }

  private:
    const std::unique_ptr<Skin>& mainSkin_;
    const PageSkins& pageSkins_;
    bool onScreen_ = false;  // between Restore and Release
};

}  // namespace vornex
