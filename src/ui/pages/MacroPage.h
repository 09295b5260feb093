#pragma once

#include "ui/window/MainWindow.h"

namespace vornex {

// The macro manager on the main window: the editor runs embedded on this
// page's skin whenever the page comes to the front.
class MacroPage : public Page {
  public:
    explicit MacroPage(PageContext& context) : context_(context) {}

    void Prepare(TSkin& skin) override;
    void Shown() override;
    void Leave() override;
    void HandleElement(TSkin& skin, TSkinButton& button) override;

  private:
    PageContext& context_;
    TSkin* skin_ = nullptr;
    bool open_ = false;
};

}  // namespace vornex
