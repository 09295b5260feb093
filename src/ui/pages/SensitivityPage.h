#pragma once

#include "ui/window/MainWindow.h"

namespace vornex {

struct ProfileRecord;

// The DPI levels, the report rate and the desktop pointer settings of the
// selected profile. Every change goes into the record at once.
class SensitivityPage : public Page {
  public:
    explicit SensitivityPage(PageContext& context) : context_(context) {}

    void Prepare(TSkin& skin) override;
    // Shows the selected record.
    void Refresh() override;
    void HandleElement(TSkin& skin, TSkinButton& button) override;

  private:
    [[nodiscard]] ProfileRecord& Selected() const;
    void ShowDpiSteps();
    void ShowDpiChecks();
    void ShowPointerSettings();
    void ShowDesktopSupport();
    bool HandleDpiElement(const TSkinButton& button);
    bool HandlePointerElement(const TSkinButton& button);

    PageContext& context_;
    TSkin* skin_ = nullptr;
};

// Shows which DPI level the selected profile uses, on the Sensitivity and the
// lighting page, and the lighting page's colours of all levels again.
void RefreshDpiLevel(MainWindow& window);

}  // namespace vornex
