#pragma once

#include <QObject>
#include <deque>
#include <functional>

#include "core/ProfileModel.h"
#include "device/DeviceLink.h"
#include "device/DownloadResult.h"
#include "platform/pointer/PointerBackend.h"
#include "profiles/ProfileFiles.h"

namespace vornex {

// What a download does to the active profile.
enum class Activation {
    Keep,       // an arrival or a game: the user's profile stays
    Activate,   // OK, Apply, Reset: active before the first command, as the files say
    OnSuccess,  // the bus: active only once the mouse took every command
};

// One download: which stored profile goes into the mouse, and what becomes
// of the active profile.
struct DownloadRequest {
    int profile = 0;
    Activation activation = Activation::Keep;
};

// The one owner of the downloads: Apply, the arrival, a game switch and the
// bus ask here, and the requests run one at a time, in order. Each makes
// its profile active when asked, writes its desktop pointer settings, saves
// the five stored profiles and has the downloader send the profile as it was
// stored when the download began. Nothing waits: the downloader says when
// it ended. The model, files, pointer backend and link must outlive it.
class DownloadQueue : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(const DownloadResult& result)>;

    DownloadQueue(ProfileModel& profiles, ProfileFiles& files, PointerBackend& pointer,
                  DeviceLink& link);
    ~DownloadQueue() override;
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    // Queues `request`; `done` hears its result before downloadFinished does.
    // A profile index outside 0..4 is ignored.
    void Request(DownloadRequest request, Done done = {});
    // A download runs.
    [[nodiscard]] bool Busy() const { return running_; }
    // Requests not yet started.
    [[nodiscard]] std::size_t Waiting() const { return waiting_.size(); }

  signals:
    // A download starts (true) or ends (false).
    void busyChanged(bool busy);
    void downloadFinished(const vornex::DownloadResult& result);
    // Nothing runs or waits, and the wire is free (a deferred mode command
    // has been answered too).
    void settled();

  private:
    struct Entry {
        DownloadRequest request;
        Done done;
    };

    // Starts the next request when the wire is free.
    void StartNext();
    void Run(Entry entry);
    void Finished(Entry entry, const DownloadResult& result);

    ProfileModel& profiles_;
    ProfileFiles& files_;
    PointerBackend& pointer_;
    DeviceLink& link_;
    std::deque<Entry> waiting_;
    bool running_ = false;
};

}  // namespace vornex
