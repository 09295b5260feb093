#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/AppCore.h"

namespace vornex::test {

// Runs the event loop until `done` holds or `timeoutMs` passes.
inline bool LoopUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Apply (makeActive) or an arrival's download (the selected stored profile,
// the active one kept), with the event loop run until it ended.
inline DownloadResult DownloadAndWait(AppCore& core, bool makeActive) {
    auto result = std::make_shared<std::optional<DownloadResult>>();
    const auto done = [result](const DownloadResult& r) { *result = r; };
    if (makeActive) {
        core.ApplyEdits(done);
    } else {
        core.Downloads().Request({core.Profiles().SelectedIndex(), Activation::Keep}, done);
    }
    LoopUntil([&] { return result->has_value(); });
    return result->value_or(DownloadResult{});
}

// A hand-made change of the selected working copy, taken into the model as
// an import would be: the pages show it, the stored profile keeps its own.
inline void EditWorking(ProfileModel& profiles, const std::function<void(ProfileRecord&)>& change) {
    ProfileRecord record = profiles.Selected();
    change(record);
    profiles.ReplaceSelected(record);
}

// Hand-made changes of the selected profile, as a profile file could bring
// them: a draft the test edits, taken into the model (ReplaceSelected) and
// committed as OK would by Commit().
class ProfileDraft {
  public:
    explicit ProfileDraft(ProfileModel& profiles) : profiles_(profiles) {}

    // The draft, a copy of the selected working copy when none was begun.
    ProfileRecord& Selected() {
        if (!draft_) draft_ = profiles_.Selected();
        return *draft_;
    }
    void Commit() {
        if (draft_) profiles_.ReplaceSelected(*draft_);
        draft_.reset();
        profiles_.Commit();
    }

  private:
    ProfileModel& profiles_;
    std::optional<ProfileRecord> draft_;
};

}  // namespace vornex::test
