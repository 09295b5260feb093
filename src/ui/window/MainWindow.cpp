#include "ui/window/MainWindow.h"

#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <array>

#include "core/AppCore.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "ui/pages/ButtonsPage.h"
#include "ui/pages/LightingPage.h"
#include "ui/pages/MacroPage.h"
#include "ui/pages/SensitivityPage.h"
#include "ui/skinnames/ButtonsPage.h"
#include "ui/skinnames/HelpPage.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/skinnames/MacroPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/MessageBoxes.h"
#include "ui/skinnames/ModelPictures.h"
#include "ui/skinnames/SensitivityPage.h"
#include "ui/window/HelpPage.h"
#include "ui/window/LinkOpener.h"
#include "ui/window/PlaceControl.h"

namespace vornex {
namespace {

namespace names = skinnames::main_skin;

// The page skins, in page order.
constexpr std::array<std::string_view, kPageCount> kPageFiles = {
    skinnames::buttons_page::kFile, skinnames::sensitivity_page::kFile,
    skinnames::macro_page::kFile, skinnames::lighting_page::kFile, skinnames::help_page::kFile};

constexpr std::string_view kProfileFileFilter = "Gaming Mouse Profile (*.pro)";

std::unique_ptr<Page> MakePage(int index, PageContext& context) {
    switch (index) {
        case kButtonsPage:
            return std::make_unique<ButtonsPage>(context);
        case kSensitivityPage:
            return std::make_unique<SensitivityPage>(context);
        case kMacroPage:
            return std::make_unique<MacroPage>(context);
        case kLightingPage:
            return std::make_unique<LightingPage>(context);
        default:
            return std::make_unique<HelpPage>(context);
    }
}

// The level in the battery icon; a question mark until the mouse reports one.
QString BatteryText(int percent) {
    return percent < 0 ? QStringLiteral("?") : QStringLiteral("%1%").arg(percent);
}

// A skin whose pictures went missing since start-up stays white.
void RestorePicturesOf(Skin& skin) {
    if (const Status restored = skin.RestorePictures(); !restored) {
        qWarning().noquote() << "A skin cannot show its pictures:"
                             << QString::fromStdString(restored.Reason());
    }
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

MainWindow::MainWindow(QWidget& form, WindowServices services)
    : form_(form), context_{std::move(services), *this} {
    for (int i = 0; i < kPageCount; ++i)
        pages_[i] = MakePage(i, context_);
}

MainWindow::~MainWindow() {
    DestroySkins();
}

void MainWindow::DestroySkins() {
    for (auto& skin : pageSkins_)
        skin.reset();
    mainSkin_.reset();
}

Status MainWindow::BuildMainWindow() {
    DestroySkins();
    auto main = CreateSkin(
        context_.skinsFolder, names::kFile, &form_,
        [this](Skin* skin, SkinElement* button) { MainWindowHandler(skin, button); }, 0, 0);
    if (!main) return Failure{main.Reason()};
    mainSkin_ = std::move(main).Value();
    mainSkin_->PlaceWindow(0, 0, 0, 0, kWhite);
    if (Status pages = CreatePageSkins(); !pages) return pages;
    for (int i = 0; i < kPageCount; ++i)
        pages_[i]->Prepare(*pageSkins_[i]);
    PrepareMainSkin();
    currentPage_ = kButtonsPage;
    return {};
}

Status MainWindow::CreatePageSkins() {
    const SkinElement* marker = mainSkin_->FindButton(names::kPagePosition);
    if (!marker) {
        return Failure{std::string(names::kFile) + " has no element \"" +
                       std::string(names::kPagePosition) + "\""};
    }
    const SkinRect origin = marker->MainArea.rect;
    for (int i = 0; i < kPageCount; ++i) {
        Page* page = pages_[i].get();
        auto skin = CreateSkin(
            context_.skinsFolder, kPageFiles[i], &form_,
            [page](Skin* s, SkinElement* b) { page->HandleElement(*s, *b); }, origin.left,
            origin.top);
        if (!skin) return Failure{skin.Reason()};
        pageSkins_[i] = std::move(skin).Value();
    }
    mainSkin_->SetButtonVisible(names::kPagePosition, false);
    return {};
}

void MainWindow::PrepareMainSkin() {
    Skin& skin = *mainSkin_;
    skin.SetButtonsEnabled(names::kProfileName, false);
    skin.MakeToggles(names::kProfile, 0);
    skin.MakeToggles(names::kTabs, 1);
    const FontChoice small{
        .Size = 8, .Color = static_cast<int>(kWhite), .Style = FontStyle::Regular};
    skin.SetTextFont(names::kSoftwareVersion, ProgramVersionText(), small, LabelOptions());
    // The battery icon fills up to the level, with the level written in it; a
    // label takes no clicks.
    skin.InitSlider(names::kBattery, {.minimum = 0, .maximum = 100, .thumb = SliderThumb::None});
    TextOptions battery = LabelOptions();
    battery.align = TextAlign::Center;
    battery.fitHotArea = false;
    skin.SetTextFont(names::kBattery, BatteryText(-1), small, battery);
    PaintModelPictures(skin, context_.skinsFolder);
}

void MainWindow::RefreshPages() {
    for (const int index : {kSensitivityPage, kLightingPage, kButtonsPage}) {
        pages_[index]->Refresh();
    }
}

Skin* MainWindow::PageSkin(int index) const {
    return index >= 0 && index < kPageCount ? pageSkins_[index].get() : nullptr;
}

Page* MainWindow::PageAt(int index) const {
    return index >= 0 && index < kPageCount ? pages_[index].get() : nullptr;
}

void MainWindow::LeaveAllPages() {
    for (auto& page : pages_)
        page->Leave();
}

void MainWindow::SelectPage(int index) {
    LeaveAllPages();
    Skin* page = PageSkin(index);
    if (!mainSkin_ || !page) return;
    mainSkin_->SetButtonChecked(names::kTabs[index], true);
    currentPage_ = index;
    if (onScreen_) HoldPicturesOfCurrentPage();
    page->BringToFront();
    pages_[index]->Shown();
}

void MainWindow::SelectProfile(int index) {
    LeaveAllPages();
    if (!mainSkin_ || index < 0 || index >= ProfileModel::kProfileCount) return;
    if (!mainSkin_->IsButtonChecked(names::kProfile[index])) {
        mainSkin_->SetButtonChecked(names::kProfile[index], true);
    }
    context_.core.Profiles().Select(index);  // the pages follow
    SelectPage(currentPage_);
}

void MainWindow::ResetAllPointers() {
    if (mainSkin_) mainSkin_->ResetPointer();
    for (auto& skin : pageSkins_) {
        if (skin) skin->ResetPointer();
    }
}

void MainWindow::ReleasePictures() {
    onScreen_ = false;
    if (mainSkin_) mainSkin_->ReleasePictures();
    for (auto& skin : pageSkins_) {
        if (skin) skin->ReleasePictures();
    }
    ReturnFreedPictureMemory();
}

void MainWindow::RestorePictures() {
    onScreen_ = true;
    if (mainSkin_) RestorePicturesOf(*mainSkin_);
    HoldPicturesOfCurrentPage();
}

void MainWindow::HoldPicturesOfCurrentPage() {
    for (int i = 0; i < kPageCount; ++i) {
        if (!pageSkins_[i] || i == currentPage_) continue;
        pageSkins_[i]->ReleasePictures();
    }
    if (Skin* current = PageSkin(currentPage_)) RestorePicturesOf(*current);
}

void MainWindow::SetFirmwareVersion(const QString& text) {
    if (pageSkins_[kHelpPage])
        pageSkins_[kHelpPage]->SetButtonText(skinnames::help_page::kFirmwareVersion, text);
}

void MainWindow::SetBatteryPercent(int percent) {
    if (!mainSkin_) return;
    mainSkin_->SetSliderPosition(names::kBattery, std::max(percent, 0));
    mainSkin_->SetButtonText(names::kBattery, BatteryText(percent));
}

void MainWindow::SetFontFamily(const QString& family) {
    for (Skin* skin : {mainSkin_.get(), pageSkins_[0].get(), pageSkins_[1].get(),
                       pageSkins_[2].get(), pageSkins_[3].get(), pageSkins_[4].get()}) {
        if (!skin) continue;
        skin->SetFontFamily(family);
        skin->PaintAll();
    }
}

// Every click on an element of the main skin.
void MainWindow::MainWindowHandler(Skin* /*skin*/, SkinElement* button) {
    const std::string_view name = button->Name;
    if (const int profile = IndexOfName(name, names::kProfile); profile >= 0) {
        SelectProfile(profile);
    } else if (const int tab = IndexOfName(name, names::kTabs); tab >= 0) {
        SelectPage(tab);
    } else {
        RunCommand(name);
    }
}

void MainWindow::RunCommand(std::string_view name) {
    const ConfigSettings& config = context_.core.Config();
    if (name == names::kMinimise) {
        form_.showMinimized();
    } else if (name == names::kExit || name == names::kCancel) {
        form_.close();
    } else if (name == names::kOk) {
        Download(true);
    } else if (name == names::kApply) {
        Download(false);
    } else if (name == names::kWebsite) {
        OpenLink(config.www);
    } else if (name == names::kReset) {
        ResetWithConfirmation();
    } else if (name == names::kCreate || name == names::kEdit) {
        if (context_.showProfileEditor) context_.showProfileEditor(name == names::kEdit);
    } else if (name == names::kLoad) {
        LoadProfileFile();
    } else if (name == names::kSave) {
        SaveProfileFile();
    }
}

void MainWindow::Download(bool closeAfter) {
    static_cast<void>(context_.core.DownloadProfile(true));  // the result is signalled
    if (closeAfter) form_.close();
}

void MainWindow::ResetWithConfirmation() {
    if (ShowSkinMessage(context_.messageBox, skinnames::message_box::kResetWarnFile) !=
        kMessageConfirmed)
        return;
    ProfileModel& profiles = context_.core.Profiles();
    profiles.ResetToDefaults(profiles.SelectedIndex());
    Download(false);
}

// The ".pro" file to load or save, starting in config/; empty when cancelled.
std::filesystem::path MainWindow::AskProfileFile(int acceptMode) {
    QFileDialog dialog(&form_);
    dialog.setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    if (acceptMode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8(kProfileFileFilter.data()));
    dialog.setDefaultSuffix(QStringLiteral("pro"));
    dialog.setDirectory(PathText(context_.core.Files().ConfigFolder()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

void MainWindow::LoadProfileFile() {
    const std::filesystem::path path = AskProfileFile(QFileDialog::AcceptOpen);
    if (path.empty()) return;
    const RecordFileStatus imported = context_.core.Profiles().ImportIntoSelected(path);
    if (imported) return;
    // The profile stays as it was; say why, so the user does not take it as loaded.
    QMessageBox::warning(&form_, QString(),
                         QStringLiteral("%1: %2").arg(PathText(path.filename()),
                                                      QString::fromStdString(imported.Reason())));
}

void MainWindow::SaveProfileFile() {
    const std::filesystem::path path = AskProfileFile(QFileDialog::AcceptSave);
    if (path.empty()) return;
    if (const Status exported = context_.core.Profiles().ExportSelected(path); !exported) {
        QMessageBox::warning(&form_, QString(),
                             QStringLiteral("%1: %2").arg(
                                 PathText(path), QString::fromStdString(exported.Reason())));
    }
}

void PaintModelPictures(Skin& skin, const std::filesystem::path& skinsFolder) {
    for (const auto& [element, file] : skinnames::kModelPictures) {
        if (!skin.FindButton(element)) continue;
        skin.SetButtonPictures(element, skinsFolder, {file, file, file, {}},
                               PictureOrigin::FileCorner);
        skin.SetButtonVisible(element, false);
    }
}

QString ProgramVersionText() {
    return QStringLiteral(VORNEX_VERSION);
}

}  // namespace vornex
