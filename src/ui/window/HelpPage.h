#pragma once

#include "ui/window/MainWindow.h"

namespace vornex {

// The Help page: program and firmware versions, and the two web links.
class HelpPage : public Page {
  public:
    explicit HelpPage(PageContext& context) : context_(context) {}

    void Prepare(Skin& skin) override;
    // Every click on an element of the Help page.
    void HandleElement(Skin& skin, SkinElement& button) override;

  private:
    PageContext& context_;
};

}  // namespace vornex
