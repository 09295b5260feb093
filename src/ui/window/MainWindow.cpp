#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <utility>

#include "core/AppCore.h"
#include "languages/InterfaceTexts.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"
#include "ui/dialogs/ProfileEditor.h"
#include "ui/pages/PageFactory.h"
#include "ui/shared/LinkOpener.h"
#include "ui/shared/ModelPictures.h"
#include "ui/shared/PlaceControl.h"
#include "ui/shared/ProgramVersion.h"
#include "ui/shared/SpokenNames.h"
#include "ui/skinnames/HelpPage.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/MessageBoxes.h"
#include "ui/window/ProfileFileDialog.h"
#include "ui/window/TabCycle.h"

namespace vornex {
namespace {

namespace names = skinnames::main_skin;

// A profile badge per profile.
static_assert(names::kProfile.size() == ProfileModel::kProfileCount);

// The level in the battery icon; a question mark until the mouse reports one.
QString BatteryText(int percent) {
    return percent < 0 ? QStringLiteral("?") : QStringLiteral("%1%").arg(percent);
}

}  // namespace

MainWindow::MainWindow(AppCore& core, const InterfaceTexts& texts,
                       std::filesystem::path skinsFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      messageBox_(std::make_unique<SkinMessageBox>(this, skinsFolder)),
      services_{core, texts, std::move(skinsFolder), *messageBox_} {
    setAttribute(Qt::WA_QuitOnClose, false);
    SpeakSkinNamesIn(texts);
    for (int i = 0; i < kPageCount; ++i)
        pages_[i] = MakePage(static_cast<PageIndex>(i), *this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* focused) { KeepModalDialogInFront(focused); });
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
    // A window made hidden only checks its pictures and lets go of them.
    const PictureDecoding decoding =
        pictures_.OnScreen() ? PictureDecoding::SideBySide : PictureDecoding::InTurn;
    auto main = CreateSkin(
        services_.skinsFolder, names::kFile, this,
        [this](Skin* skin, SkinElement* button) { MainWindowHandler(skin, button); }, 0, 0,
        decoding);
    if (!main) return Failure{main.Reason()};
    mainSkin_ = std::move(main).Value();
    // The window takes its size from the Normal picture: without one it would never be shown.
    if (mainSkin_->View()->size().isEmpty()) {
        return Failure{std::string(names::kFile) +
                       ": its Normal picture is missing, empty or not a regular file"};
    }
    // Exactly the frame skin's size: tiling compositors then float the window whole.
    setFixedSize(mainSkin_->View()->size());
    mainSkin_->PlaceWindow(0, 0, 0, 0, kWhite);
    if (Status pages = CreatePageSkins(decoding); !pages) return pages;
    // Hidden, the skins record what the pages prepare and paint and fit it when
    // shown: a tray that never opens the window decodes no model picture,
    // paints nothing and loads no font.
    if (!pictures_.OnScreen()) {
        pictures_.Release();
        ForEachSkin([](Skin& skin) { skin.HoldTextFitting(); });
    }
    for (int i = 0; i < kPageCount; ++i)
        pages_[i]->Prepare(*pageSkins_[i]);
    PrepareMainSkin();
    currentPage_ = kButtonsPage;
    return {};
}

Status MainWindow::CreatePageSkins(PictureDecoding decoding) {
    const SkinElement* marker = mainSkin_->FindButton(names::kPagePosition);
    if (!marker) {
        return Failure{std::string(names::kFile) + " has no element \"" +
                       std::string(names::kPagePosition) + "\""};
    }
    const SkinRect origin = marker->MainArea.rect;
    for (int i = 0; i < kPageCount; ++i) {
        Page* page = pages_[i].get();
        auto skin = CreateSkin(
            services_.skinsFolder, skinnames::kPages[i].file, this,
            [page](Skin* s, SkinElement* b) { page->HandleElement(*s, *b); }, origin.left,
            origin.top, decoding);
        if (!skin) return Failure{skin.Reason()};
        pageSkins_[i] = std::move(skin).Value();
    }
    mainSkin_->SetButtonVisible(names::kPagePosition, false);
    mainSkin_->Keyboard().SetTabBreak(origin.top);
    return {};
}

void MainWindow::PrepareMainSkin() {
    Skin& skin = *mainSkin_;
    skin.SetButtonsEnabled(names::kProfileName, false);
    skin.MakeToggles(names::kProfile, 0);
    skin.MakeToggles(skinnames::kPageTabs, 1);
    skin.SetButtonRoles(skinnames::kPageTabs, ElementRole::PageTab);
    for (std::string_view label : names::kProfileName)
        skin.SetButtonTakesFocus(label, false);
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
    PaintModelPictures(skin, services_.skinsFolder);
}

void MainWindow::RefreshPages() {
    for (auto& page : pages_)
        page->Refresh();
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
    const Skin* previous = PageSkin(currentPage_);
    mainSkin_->SetButtonChecked(skinnames::kPageTabs[index], true);
    currentPage_ = index;
    pictures_.FollowPage(currentPage_);
    if (SkinView* view = page->View()) view->show();
    page->BringToFront();
    if (previous) TabCycle::FollowPage(mainSkin_.get(), *page, *previous, focusWidget());
    // The pages under it are hidden, not only covered, so that screen readers
    // never reach them; once the focus has left them.
    for (const auto& skin : pageSkins_) {
        if (SkinView* view = skin && skin.get() != page ? skin->View() : nullptr) view->hide();
    }
    pages_[index]->Shown();
}

void MainWindow::SelectProfile(int index) {
    LeaveAllPages();
    if (!mainSkin_ || index < 0 || index >= ProfileModel::kProfileCount) return;
    if (!mainSkin_->IsButtonChecked(names::kProfile[index])) {
        mainSkin_->SetButtonChecked(names::kProfile[index], true);
    }
    services_.core.Profiles().Select(index);  // the pages follow
    SelectPage(currentPage_);
}

void MainWindow::ResetAllPointers() {
    if (mainSkin_) mainSkin_->ResetPointer();
    for (auto& skin : pageSkins_) {
        if (skin) skin->ResetPointer();
    }
}

void MainWindow::ReleasePictures() {
    pictures_.Release();
}

void MainWindow::RestorePictures() {
    pictures_.Restore(currentPage_);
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

void MainWindow::ForEachSkin(const std::function<void(Skin&)>& action) {
    if (mainSkin_) action(*mainSkin_);
    for (auto& skin : pageSkins_) {
        if (skin) action(*skin);
    }
}

// The current table's font, or the system table's when only that one is
// installed. Reading which fonts there are loads the font database, so not
// before the window or one of its boxes needs a font.
void MainWindow::ApplyInterfaceFont() {
    if (fontApplied_ || QCoreApplication::closingDown()) return;
    fontApplied_ = true;
    std::vector<std::string> installed;
    for (const QString& family : QFontDatabase::families())
        installed.push_back(family.toStdString());
    const std::string_view chosen = ChooseInterfaceFont(services_.texts.WantedFont(),
                                                        services_.texts.FallbackFont(), installed);
    const QString family = QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
    QFont windowFont = font();
    windowFont.setFamily(family);
    setFont(windowFont);
    ForEachSkin([&family](Skin& skin) {
        skin.SetFontFamily(family);
        skin.PaintAll();
    });
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::ForceToForeground() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void MainWindow::SetInputEnabled(bool enabled) {
    if (enabled) {
        unsetCursor();
    } else {
        setCursor(Qt::WaitCursor);
    }
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setEnabled(enabled);
    }
    ResetAllPointers();
}

void MainWindow::CloseForGood() {
    closingForGood_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    LeaveAllPages();
    CloseDialogs();
    if (std::exchange(closingForGood_, false)) {
        event->accept();
        return;
    }
    services_.core.Link().Battery().ForgetLastShown();
    // Cancel and closing drop what was not applied; OK committed it already.
    services_.core.Profiles().DropEdits();
    hide();
    event->ignore();
    emit hiddenByClose();
}

void MainWindow::showEvent(QShowEvent* event) {
    // Minimising and restoring keep the window and its pictures.
    if (!event->spontaneous()) {
        ApplyInterfaceFont();
        ForEachSkin([](Skin& skin) { skin.FitHeldTexts(); });
        RestorePictures();
    }
    QWidget::showEvent(event);
}

// A compositor that raises whatever is clicked (sway) put the window over its
// own modal dialog, which then took every click and key unseen: the dialog
// asks to come to the front and takes the focus back (a compositor may grant
// the focus and still keep the stacking).
void MainWindow::KeepModalDialogInFront(QWindow* focused) {
    if (!focused || focused != windowHandle()) return;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal->parentWidget() : nullptr;
    while (owner && owner != this)
        owner = owner->parentWidget();
    if (!owner) return;
    modal->raise();
    modal->activateWindow();
}

void MainWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) ReleasePictures();
    QWidget::hideEvent(event);
}

void MainWindow::CloseDialogs() {
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) dialog->reject();
    }
}

// Every click on an element of the main skin.
void MainWindow::MainWindowHandler(Skin* /*skin*/, SkinElement* button) {
    const std::string_view name = button->Name;
    if (const int profile = IndexOfName(name, names::kProfile); profile >= 0) {
        SelectProfile(profile);
    } else if (const int tab = IndexOfName(name, skinnames::kPageTabs); tab >= 0) {
        SelectPage(tab);
    } else {
        RunCommand(name);
    }
}

void MainWindow::RunCommand(std::string_view name) {
    const ConfigSettings& config = services_.core.Config();
    if (name == names::kMinimise) {
        showMinimized();
    } else if (name == names::kExit || name == names::kCancel) {
        close();
    } else if (name == names::kOk) {
        Download(true);
    } else if (name == names::kApply) {
        Download(false);
    } else if (name == names::kWebsite) {
        OpenLink(config.www);
    } else if (name == names::kReset) {
        ResetWithConfirmation();
    } else if (name == names::kCreate || name == names::kEdit) {
        EditProfile(name == names::kEdit);
    } else if (name == names::kLoad) {
        LoadProfileFile(*this, services_.core);
    } else if (name == names::kSave) {
        SaveProfileFile(*this, services_.core);
    }
}

void MainWindow::Download(bool closeAfter) {
    services_.core.ApplyEdits();  // the result is signalled
    if (closeAfter) close();
}

// Create or Edit: the profile editor on the selected profile.
void MainWindow::EditProfile(bool edit) {
    ProfileModel& profiles = services_.core.Profiles();
    ProfileRecord edited = profiles.Selected();
    EditSelectedProfile(*this, services_.skinsFolder, edited, edit);
    profiles.SetDetails(edited);
}

void MainWindow::ResetWithConfirmation() {
    if (ShowSkinMessage(services_.messageBox, skinnames::message_box::kResetWarnFile) !=
        kMessageConfirmed)
        return;
    ProfileModel& profiles = services_.core.Profiles();
    profiles.ResetToDefaults(profiles.SelectedIndex());
    Download(false);
}

}  // namespace vornex
