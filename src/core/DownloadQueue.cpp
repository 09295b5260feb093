/*
 * Runs the queued downloads one after another on the link's downloader. Request appends an entry
 * and StartNext takes the front one once nothing runs and the downloader is idle; Run prepares and
 * starts it, and Finished resets the state and reports. The next entry is started by the onIdle
 * handler, not by Finished, so the queue depends on the downloader calling it.
 */
#include "core/DownloadQueue.h"

#include <QTimer>
#include <utility>

#include "device/DownloadPlan.h"
#include "device/PointerApply.h"

namespace vornex {

DownloadQueue::DownloadQueue(ProfileModel& profiles, ProfileFiles& files, PointerBackend& pointer,
                             DeviceLink& link)
    : profiles_(profiles), files_(files), pointer_(pointer), link_(link) {
    link_.Downloader().onIdle = [this] {
        StartNext();
        // StartNext sets running_ when it starts an entry, so settled is left out while there is
        // more to do.
        if (!running_ && waiting_.empty()) emit settled();
    };
}

DownloadQueue::~DownloadQueue() {
    // The handler captures this, and the link outlives the queue.
    link_.Downloader().onIdle = nullptr;
}

void DownloadQueue::Request(DownloadRequest request, Done done) {
    // `done` is dropped uncalled here, so a caller must not wait for it after passing a bad index.
    if (request.profile < 0 || request.profile >= ProfileModel::kProfileCount) return;
    waiting_.push_back({request, std::move(done)});
    StartNext();
}

void DownloadQueue::StartNext() {
    if (running_ || waiting_.empty() || !link_.Downloader().Idle()) return;
    Entry entry = std::move(waiting_.front());
    waiting_.pop_front();
    Run(std::move(entry));
}

// The files and pointer settings are settled before the first command, so
// they hold even when the mouse does not answer.
void DownloadQueue::Run(Entry entry) {
    running_ = true;
    profiles_.SetDownloading(true);
    emit busyChanged(true);
    const int profile = entry.request.profile;
    if (entry.request.activation == Activation::Activate) profiles_.MakeActive(profile);
    const ProfileRecord& record = profiles_.Record(profile);
    ApplyPointerSettings(record.pointer, pointer_);
    DownloadResult settled;
    settled.profile = profile;
    const Status saved = profiles_.Save(files_);
    settled.profilesSaved = saved.Ok();
    settled.saveError = saved.Reason();
    link_.Downloader().Start(
        PlanDownload(record, link_.Downloader().Snapshot()), settled,
        [this, entry = std::move(entry)](const DownloadResult& result) mutable {
            Finished(std::move(entry), result);
        });
}

void DownloadQueue::Finished(Entry entry, const DownloadResult& result) {
    // Cleared before the callbacks run, so Busy() is already false in them and a Request made
    // there is queued like any other.
    running_ = false;
    profiles_.SetDownloading(false);
    // After a failure -1 makes HeldIndex fall back to the active profile.
    profiles_.SetHeld(result.Succeeded() ? result.profile : -1);
    if (result.Succeeded() && entry.request.activation == Activation::OnSuccess)
        profiles_.MakeActive(result.profile);
    emit busyChanged(false);
    if (entry.done) entry.done(result);
    emit downloadFinished(result);
}

}  // namespace vornex
