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
    const Status saved = files_.SaveRecords(store_, -1);
    settled.profilesSaved = saved.Ok();
    settled.saveError = saved.Reason();
    return downloader.Send(PlanDownload(store_.Selected(), downloader.Snapshot()), settled);
}

}  // namespace vornex
