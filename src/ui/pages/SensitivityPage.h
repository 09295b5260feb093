#pragma once

#include <QObject>

#include "core/ProfileModel.h"
#include "ui/pages/Page.h"

namespace vornex {

struct ProfileRecord;

// The DPI levels, the report rate and the desktop pointer settings of the
// selected profile. Every change goes into the profile model at once, and
// the page follows the model's changes of the selected profile.
class SensitivityPage : public Page {
  public:
    explicit SensitivityPage(PageHost& host);

    void Prepare(Skin& skin) override;
    // Shows the selected record.
    void Refresh() override;
    void HandleElement(Skin& skin, SkinElement& button) override;

  private:
    [[nodiscard]] ProfileModel& Profiles() const;
    [[nodiscard]] const ProfileRecord& Selected() const;
    void FollowChange(ProfileModel::Change what);
    void ShowDpiSteps();
    void ShowDpiLevel();
    void ShowDpiChecks();
    void ShowPointerSettings();
    void ShowDesktopSupport();
    bool HandleDpiElement(const SkinElement& button);
    bool HandlePointerElement(const SkinElement& button);

    Skin* skin_ = nullptr;
    // The model's signals reach the page while it lives.
    QObject follower_;
};

}  // namespace vornex
