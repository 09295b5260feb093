#include "core/ProfileApply.h"

#include "device/DownloadPlan.h"
#include "device/PointerApply.h"

namespace vornex {

DownloadResult ProfileApply::Apply(bool makeActive, ProfileDownloader& downloader) {
    // DPI reports from the mouse leave the records alone meanwhile.
    ProfileBusyGuard busy(store_);
    // Through the model, so the settings file and the pages hear of it.
    if (makeActive) profiles_.MakeActive();
    ApplyPointerSettings(store_.Selected().pointer, pointer_);
    DownloadResult settled;
    const std::error_code saveError = files_.SaveRecords(store_, -1);
    settled.profilesSaved = !saveError;
    if (saveError) settled.saveError = saveError.message();
    return downloader.Send(PlanDownload(store_.Selected(), downloader.Snapshot()), settled);
}

}  // namespace vornex
