#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/result/Result.h"
#include "skin/SkinData.h"
#include "ui/pages/Page.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/Pages.h"
#include "ui/window/PictureMemory.h"

namespace vornex {

class AppCore;
class InterfaceTexts;
class SkinMessageBox;
class Skin;
struct SkinElement;

// The skinned configuration window: the main skin with the profile selectors,
// page tabs and window commands, and the page skins stacked at its page
// position. Closing it only hides it, unless it closes for good.
class MainWindow : public QWidget, public PageHost {
    Q_OBJECT
  public:
    // `core` and `texts` outlive the window; the skins come from `skinsFolder`.
    MainWindow(AppCore& core, const InterfaceTexts& texts, std::filesystem::path skinsFolder);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Makes and prepares all skins; the reason when the main skin or a page
    // skin cannot be made.
    Status BuildMainWindow();
    // Shows the selected profile on the pages; they follow the profile
    // model's changes by themselves.
    void RefreshPages();
    void SelectPage(int index);
    // Another profile becomes the selected one and the pages show it; nothing is sent.
    void SelectProfile(int index);
    // As if the pointer had left every skin of the window.
    void ResetAllPointers() override;
    // Every page lets go of its controls and key capture (the window closes).
    void LeaveAllPages();

    // The receiver's firmware version on the Help page.
    void SetFirmwareVersion(const QString& text);
    // The battery level in percent, or negative when unknown.
    void SetBatteryPercent(int percent);
    // The skins hold their pictures only while the window is on screen, and
    // then only the main skin and the current page: the others let go.
    void ReleasePictures();
    void RestorePictures();

    // The interface font, for the window and every skin of it, chosen once:
    // when the window is first shown, or before that when a box of it opens.
    // The skins made later take it from the window.
    void ApplyInterfaceFont();
    // Centres the window, at its skin's size, on the screen that holds the pointer.
    void CentreOnScreen();
    // Shows the window in front, restored when it was minimised.
    void ForceToForeground();
    // While a download runs the window takes no input and the cursor waits.
    void SetInputEnabled(bool enabled);
    // Closes the window as the program ends: accepted, not hidden to the tray.
    void CloseForGood();

    [[nodiscard]] const WindowServices& Services() const override { return services_; }
    [[nodiscard]] QWidget& Surface() override { return *this; }
    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    [[nodiscard]] Skin* MainSkin() const { return mainSkin_.get(); }
    [[nodiscard]] Skin* PageSkin(int index) const;
    [[nodiscard]] Page* PageAt(int index) const;

  signals:
    // A close hid the window and the program goes on.
    void hiddenByClose();

  protected:
    // Hides to the tray unless the window closes for good.
    void closeEvent(QCloseEvent* event) override;
    // The skins' pictures are held only while the window is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Ctrl+Tab and Ctrl+Shift+Tab switch pages, Alt+1..5 select profiles.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab runs through the frame above the page, the current page, then the
    // frame below it.
    bool focusNextPrevChild(bool next) override;

  private:
    void DestroySkins();
    void ForEachSkin(const std::function<void(Skin&)>& action);
    Status CreatePageSkins(PictureDecoding decoding);
    void PrepareMainSkin();
    void MainWindowHandler(Skin* skin, SkinElement* button);
    void RunCommand(std::string_view name);
    void ResetWithConfirmation();
    void EditProfile(bool edit);
    void Download(bool closeAfter);
    void CloseDialogs();
    // Focused while a dialog of it is modal: the dialog asks for the front and the focus.
    void KeepModalDialogInFront(QWindow* focused);

    std::unique_ptr<SkinMessageBox> messageBox_;
    WindowServices services_;
    std::unique_ptr<Skin> mainSkin_;
    std::array<std::unique_ptr<Skin>, kPageCount> pageSkins_;
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
    PictureMemory pictures_{mainSkin_, pageSkins_};
    int currentPage_ = 0;
    bool closingForGood_ = false;  // the next close is accepted
    bool fontApplied_ = false;
};

}  // namespace vornex
