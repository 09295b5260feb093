#pragma once

#include <QEventLoop>

#include "core/AppCore.h"

namespace vornex::bench {

// Apply: the working copy committed and the selected profile downloaded, the
// event loop run until the download ended.
inline DownloadResult ApplyAndWait(AppCore& core) {
    QEventLoop loop;
    DownloadResult result;
    core.ApplyEdits([&](const DownloadResult& ended) {
        result = ended;
        loop.quit();
    });
    loop.exec();
    return result;
}

}  // namespace vornex::bench
