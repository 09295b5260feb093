#pragma once

#include "ui/window/MainWindow.h"

namespace vornex {

// The Help page: program and firmware versions, and the two web links.
class HelpPage : public Page {
  public:
    explicit HelpPage(PageContext& context) : context_(context) {}

    void Prepare(TSkin& skin) override;
    // Every click on an element of the Help page.
    void HandleElement(TSkin& skin, TSkinButton& button) override;

  private:
    PageContext& context_;
};

}  // namespace vornex
