#pragma once

#include "core/ProfileModel.h"
#include "device/ProfileDownload.h"
#include "platform/pointer/PointerBackend.h"
#include "profiles/ProfileFiles.h"

namespace vornex {

// Puts the selected profile into effect: makes it active when asked, writes
// its desktop pointer settings, saves the five profile files and sends it
// into the mouse, in that order. The store, files and backend must outlive it.
class ProfileApply final : public ProfileApplier {
  public:
    ProfileApply(ProfileModel& profiles, ProfileFiles& files, PointerBackend& pointer)
        : profiles_(profiles), store_(profiles.Store()), files_(files), pointer_(pointer) {}

    // The files and pointer settings are settled before the first command,
    // so they hold even when the mouse does not answer.
    DownloadResult Apply(bool makeActive, ProfileDownloader& downloader) override;

  private:
    ProfileModel& profiles_;
    ProfileStore& store_;
    ProfileFiles& files_;
    PointerBackend& pointer_;
};

}  // namespace vornex
