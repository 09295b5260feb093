#include <windows.h>

#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceRequest.h"
#include "platform/instance/InstanceServer.h"
#include "platform/instance/WindowsInstanceWindows.h"
#include "platform/windows/MessageWindow.h"

namespace vornex {
namespace {

// The system's message filter for the two requests, where it has one: the
// function is looked up in USER32 for each call and the library let go after.
void FilterRequests(DWORD action) {
    using ChangeFilter = BOOL(WINAPI*)(UINT message, DWORD action);
    const HMODULE user32 = LoadLibraryW(L"USER32.DLL");
    if (!user32) return;
    const auto change =
        reinterpret_cast<ChangeFilter>(GetProcAddress(user32, "ChangeWindowMessageFilter"));
    if (change) {
        change(static_cast<UINT>(InstanceRequest::kClose), action);
        change(static_cast<UINT>(InstanceRequest::kShow), action);
    }
    FreeLibrary(user32);
}

constexpr DWORD kFilterAdd = 1;
constexpr DWORD kFilterRemove = 2;

}  // namespace

struct InstanceServer::Windows {
    std::wstring title;
    MessageWindow application;
    MessageWindow main;

    Windows(std::wstring title, MessageWindow::Handler onMessage)
        : title(std::move(title)),
          application(kInstanceApplicationClass, {}),
          main(kInstanceMainClass, std::move(onMessage)) {}
};

InstanceServer::InstanceServer(QString folder, QObject* parent)
    : InstanceServer(std::move(folder), {}, parent) {}

// Only messages of this session's windows reach ours; the peer check has no
// part on Windows.
InstanceServer::InstanceServer(QString folder, PeerCheck /*acceptsPeer*/, QObject* parent)
    : QObject(parent) {
    FilterRequests(kFilterAdd);
    const std::wstring title =
        (QString::fromLatin1(kInstanceWindowTitle) + InstanceNameSuffix(folder)).toStdWString();
    windows_ = std::make_unique<Windows>(
        title, [this](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            const auto request = RequestOfMessage(message, wParam, lParam);
            // Acted on once start-up is complete; default processing follows.
            if (request && listening_) {
                if (*request == InstanceRequest::kClose) emit closeRequested();
                if (*request == InstanceRequest::kShow) emit showRequested();
            }
            return std::nullopt;
        });
}

InstanceServer::~InstanceServer() {
    windows_.reset();
    FilterRequests(kFilterRemove);
}

bool InstanceServer::IsListening() const {
    return listening_;
}

Status InstanceServer::StartListening() {
    if (!windows_->main.Handle() || !windows_->application.Handle()) {
        return Failure{"the instance windows could not be made: " +
                       SystemErrorText(GetLastError())};
    }
    windows_->application.SetTitle(windows_->title);
    windows_->main.SetTitle(windows_->title);
    listening_ = true;
    return {};
}

}  // namespace vornex
