/*
 * Runs a hidden window that passes its messages to a handler, and turns system errors and UTF-16
 * text into UTF-8 and back. The window's user data links it to its object: the constructor passes
 * `this` to CreateWindowExW, WM_NCCREATE stores it, Procedure reads it for each message and the
 * destructor clears it. The object must therefore stay at one address while the window lives.
 */
#include "platform/windows/MessageWindow.h"

namespace vornex {

MessageWindow::MessageWindow(const std::wstring& className, Handler handler)
    : className_(className), handler_(std::move(handler)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MessageWindow::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className_.c_str();
    // A second window of the class in this process shares the registration.
    RegisterClassExW(&windowClass);
    // Messages arrive during this call, so the handler can run while window_ is still null. If
    // creation fails, window_ stays null and SetTitle does nothing.
    window_ = CreateWindowExW(0, className_.c_str(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              windowClass.hInstance, this);
}

MessageWindow::~MessageWindow() {
    if (window_) {
        // DestroyWindow sends its last messages before it returns; with the pointer cleared they
        // get default processing instead of reaching a handler whose object is going away.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Fails while another window of the class lives, which keeps it registered.
    UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
}

void MessageWindow::SetTitle(const std::wstring& title) const {
    if (window_) SetWindowTextW(window_, title.c_str());
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that come before this one find a null pointer and take the default path.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->handler_) {
        if (const std::optional<LRESULT> result = self->handler_(message, wParam, lParam)) {
            // This covers WM_NCCREATE as well, where a result of 0 makes the window's creation
            // fail.
            return *result;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer in `text`, hence the
    // cast and the LocalFree. Inserts are ignored because no arguments are supplied for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words = length ? std::wstring(text, length) : std::wstring();
    if (text) LocalFree(text);
    while (!words.empty() &&
           (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' '))
        words.pop_back();
    if (words.empty()) return "system error " + std::to_string(error);
    return Utf8(words);
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // and embedded nulls survive; "é" is 2 bytes in and 1 unit out.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                        nullptr, nullptr);
    return narrow;
}

}  // namespace vornex
