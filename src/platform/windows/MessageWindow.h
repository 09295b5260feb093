#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace vornex {

// A hidden top-level window of a class of our own, created on the UI thread,
// whose messages Qt's event loop dispatches there. The handler sees every
// message first; nullopt passes it on to default processing. Never shown:
// it exists to be found (FindWindow) or to be told of device changes.
class MessageWindow {
  public:
    using Handler =
        std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    MessageWindow(const std::wstring& className, Handler handler);
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    [[nodiscard]] HWND Handle() const { return window_; }
    void SetTitle(const std::wstring& title) const;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::wstring className_;
    Handler handler_;
    HWND window_ = nullptr;
};

// The system's words for an error code, without the trailing line break.
std::string SystemErrorText(DWORD error);
// UTF-16 from and to UTF-8.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

}  // namespace vornex
