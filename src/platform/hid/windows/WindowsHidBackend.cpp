/*
 * Lists HID interfaces on request and opens one as an overlapped connection, while a window made
 * in the constructor turns device broadcasts into change notices. A notice says only that
 * something changed; Scan builds its list afresh from the interface paths at each call. Open takes
 * an entry of such a list and needs its path and input report length.
 */
#include "platform/hid/windows/WindowsHidBackend.h"

// clang-format off
#include <windows.h>
#include <dbt.h>
extern "C" {
#include <hidsdi.h>
}
// clang-format on

#include "platform/hid/windows/HidInterfaces.h"
#include "platform/hid/windows/OverlappedConnection.h"
#include "platform/windows/MessageWindow.h"

namespace vornex {

WindowsHidBackend::WindowsHidBackend() {
    // The window comes first because the registration below needs its handle as the recipient.
    window_ = std::make_unique<MessageWindow>(
        L"VornexHidChanges", [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_DEVICECHANGE) return std::nullopt;
            if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) NotifyChange();
            return TRUE;
        });
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    HidD_GetHidGuid(&filter.dbcc_classguid);
    // Without it devices are still found by scans; only hot-plug is missing.
    if (window_->Handle()) {
        notification_ =
            RegisterDeviceNotificationW(window_->Handle(), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    }
}

WindowsHidBackend::~WindowsHidBackend() {
    // Runs before the members are destroyed, so the registration ends while its window still
    // exists.
    if (notification_) UnregisterDeviceNotification(notification_);
}

std::vector<HidDeviceInfo> WindowsHidBackend::Scan() {
    std::vector<HidDeviceInfo> infos;
    for (const std::wstring& path : HidInterfacePaths())
        infos.push_back(DescribeHidInterface(path));
    return infos;
}

HidOpenResult WindowsHidBackend::Open(const HidDeviceInfo& info, HidInputSink sink) {
    const HANDLE device = CreateFileW(Wide(info.path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OVERLAPPED, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        // Read at once, since a later system call could overwrite the thread's last error. Access
        // denied (5) becomes AccessRefused, while a sharing violation (32) is a plain Failed.
        const DWORD error = GetLastError();
        const HidOpenError kind =
            error == ERROR_ACCESS_DENIED ? HidOpenError::AccessRefused : HidOpenError::Failed;
        return HidOpenFailure{kind, SystemErrorText(error)};
    }
    return std::unique_ptr<HidConnection>(std::make_unique<OverlappedConnection>(
        device, info.caps.inputReportLength, std::move(sink)));
}

std::unique_ptr<HidBackend> MakeSystemHidBackend() {
    return std::make_unique<WindowsHidBackend>();
}

}  // namespace vornex
