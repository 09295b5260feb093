#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/result/Result.h"
#include "ui/window/Page.h"

class QWidget;

namespace vornex {

class AppCore;
class InterfaceTexts;
class SkinMessageBox;
class Skin;
struct SkinElement;
class MainWindow;

inline constexpr int kPageCount = 5;
enum PageIndex { kButtonsPage, kSensitivityPage, kMacroPage, kLightingPage, kHelpPage };

// What the main window works with; all outlive the window.
struct WindowServices {
    AppCore& core;
    const InterfaceTexts& texts;
    std::filesystem::path skinsFolder;
    SkinMessageBox& messageBox;
    // Opens the profile editor on the selected profile: Edit, or Create.
    std::function<void(bool edit)> showProfileEditor;
};

// What a page works with: the window's services and the window itself.
struct PageContext : WindowServices {
    MainWindow& window;
};

// The skinned configuration window on the main form: the main skin with the
// profile selectors, page tabs and window commands, and the five page skins
// stacked at its page position.
class MainWindow {
  public:
    // `form` owns the skins' views.
    MainWindow(QWidget& form, WindowServices services);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Makes and prepares all skins; the reason when the main skin or a page
    // skin cannot be made.
    Status BuildMainWindow();
    // Shows the selected profile on the Sensitivity, lighting and Buttons
    // pages; they follow the profile model's changes by themselves.
    void RefreshPages();
    void SelectPage(int index);
    // Another profile becomes the selected one and the pages show it; nothing is sent.
    void SelectProfile(int index);
    // As if the pointer had left every skin of the window.
    void ResetAllPointers();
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

    // The interface font, for every skin of the window.
    void SetFontFamily(const QString& family);

    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    [[nodiscard]] Skin* MainSkin() const { return mainSkin_.get(); }
    [[nodiscard]] Skin* PageSkin(int index) const;
    [[nodiscard]] Page* PageAt(int index) const;
    [[nodiscard]] QWidget& Form() const { return form_; }
    [[nodiscard]] const PageContext& Context() const { return context_; }

  private:
    void DestroySkins();
    Status CreatePageSkins();
    void PrepareMainSkin();
    void MainWindowHandler(Skin* skin, SkinElement* button);
    void RunCommand(std::string_view name);
    void ResetWithConfirmation();
    std::filesystem::path AskProfileFile(int acceptMode);
    void LoadProfileFile();
    void SaveProfileFile();
    void Download(bool closeAfter);
    void HoldPicturesOfCurrentPage();

    QWidget& form_;
    PageContext context_;
    std::unique_ptr<Skin> mainSkin_;
    std::array<std::unique_ptr<Skin>, kPageCount> pageSkins_;
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
    int currentPage_ = 0;
    bool onScreen_ = false;  // between RestorePictures and ReleasePictures
};

// Copies the model pictures into the elements "MouseImage", "WebImage" and
// "HintImage" of `skin` for good and hides those elements; a skin without
// them is left alone.
void PaintModelPictures(Skin& skin, const std::filesystem::path& skinsFolder);

// The program's version, as the build names it.
[[nodiscard]] QString ProgramVersionText();

}  // namespace vornex
