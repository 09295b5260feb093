#pragma once

#include "ui/pages/Page.h"

namespace vornex {

// The Help page: program and firmware versions, and the two web links.
class HelpPage : public Page {
  public:
    explicit HelpPage(PageHost& host) : Page(host) {}

    void Prepare(Skin& skin) override;
    // Every click on an element of the Help page.
    void HandleElement(Skin& skin, SkinElement& button) override;
};

}  // namespace vornex
