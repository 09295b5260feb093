#pragma once

#include <QFileDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/AppCore.h"
#include "support/OffscreenProgram.h"
#include "ui/window/MainWindow.h"

namespace vornex::test {

// Makes `window` the active window, as a user's click does.
void Activate(QWidget& window);
// Whether an awaited widget has been found (and its action started).
class Awaited {
  public:
    Awaited() = default;
    explicit Awaited(std::shared_ptr<const bool> found) : found_(std::move(found)) {}
    [[nodiscard]] bool Found() const { return found_ && *found_; }

  private:
    std::shared_ptr<const bool> found_;
};

// Runs `act` from the event loop on the first widget that `find` returns
// within a few seconds. A wait that runs out fails the test, and so does one
// still waiting when the fixture ends: what a test awaits must come.
Awaited WhenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
                  std::string what = "a window");
// Runs `act` on the next modal widget (dialog, message box, file dialog) that
// opens within a few seconds (not one open already), from the event loop of that widget, once it is
// active.
Awaited WhenModal(std::function<void(QWidget* modal)> act, std::string what = "a dialog");
// Answers the next skinned message box with "BUTTON_OK" (true) or "BUTTON_CANCEL".
Awaited AnswerSkinMessage(bool ok);
// Picks `file` in the next file dialog, or cancels it when empty; `look` sees
// the dialog as it opened.
Awaited ChooseFile(const std::filesystem::path& file, std::function<void(QFileDialog&)> look = {});

// Counts the modal windows that open while it lives and closes each at once,
// for the paths that must open none.
class ModalCounter : public QObject {
  public:
    ModalCounter();
    ~ModalCounter() override;
    ModalCounter(const ModalCounter&) = delete;
    ModalCounter& operator=(const ModalCounter&) = delete;
    [[nodiscard]] int Opened() const { return opened_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int opened_ = 0;
};

// Clicks the element `name` of `skin` at the centre of its main area.
void ClickElement(Skin& skin, std::string_view name);

// The program on the offscreen platform, with gtest checks and clicks.
class UiFixture : public OffscreenProgram {
  public:
    using OffscreenProgram::OffscreenProgram;
    ~UiFixture();

    // Plugs the receiver in, waits until the arrival's download is done and
    // activates the window when it opened.
    void PlugIn();
    void Unplug();
    // Clicks an element of the main skin or of page `page`.
    // A click on the main skin, and the download it may have asked for.
    void ClickMain(std::string_view name);
    // Until no download runs or waits.
    void WaitForDownloads();
    void ClickPage(int page, std::string_view name);

    [[nodiscard]] AppCore& Core() { return shell->Core(); }
    [[nodiscard]] Skin& MainSkin() { return *Window().MainSkin(); }
    [[nodiscard]] Skin& PageSkin(int page) { return *Window().PageSkin(page); }
};

}  // namespace vornex::test
