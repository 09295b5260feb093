#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace vornex {

class TSkin;
struct TSkinButton;
struct WindowServices;

inline constexpr int kEditorOk = 1;
inline constexpr int kEditorCancel = 2;

// What an editor does when its frame's elements are clicked.
struct EditorActions {
    std::function<bool()> commit;                      // OK: false closes as Cancel
    std::function<void()> closing;                     // before the dialog closes, either way
    std::function<void(TSkinButton&)> elementClicked;  // every element but OK and Cancel
};

// The frame of a modal editor: its own skin laid over the main window in the
// window's font, and the OK and Cancel names every editor skin closes with.
// The dialog's parent is the main window.
class EditorFrame {
  public:
    EditorFrame(QDialog& dialog, const WindowServices& services, EditorActions actions);
    ~EditorFrame();
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    // Loads `skinFile` and lays the dialog over the main window; false when the
    // skin cannot be read.
    bool Open(std::string_view skinFile);
    // Runs the dialog modally: kEditorOk or kEditorCancel.
    int Run();
    void Close(int result);

    [[nodiscard]] TSkin& Skin() const { return *skin_; }

  private:
    void ElementClicked(TSkin& skin, TSkinButton& button);

    QDialog& dialog_;
    std::filesystem::path skinsFolder_;
    EditorActions actions_;
    std::unique_ptr<TSkin> skin_;
};

}  // namespace vornex
