#pragma once

#include "ui/window/MainWindow.h"

namespace vornex {

class ButtonsPage : public Page {
  public:
    explicit ButtonsPage(PageContext& context) : context_(context) {}

    void Prepare(TSkin& skin) override;
    void Refresh() override;
    void HandleElement(TSkin& skin, TSkinButton& button) override;

  private:
    PageContext& context_;
    TSkin* skin_ = nullptr;
};

}  // namespace vornex
