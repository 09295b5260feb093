#include "app/shell/TrayIndicator.h"

#include <QApplication>
#include <QStyle>

#include "bus/BatteryNotice.h"
#include "bus/BusNames.h"
#include "languages/InterfaceTexts.h"

namespace vornex {
namespace {

QIcon LoadIcon(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    QIcon icon(QString::fromStdString(file.string()));
    return icon.availableSizes().isEmpty() ? QIcon() : icon;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A StatusNotifierItem takes its Id and Title from the application's name,
// which is the executable's unless set; a Wayland compositor finds the desktop
// entry (name, icon) by the desktop file name.
void NameApplication() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kProgramTitle));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(bus::kServiceName));
}

}  // namespace

TrayIndicator::TrayIndicator(TrayKind kind, QObject* parent)
    : QObject(parent),
      kind_(kind),
      logonStart_(CurrentXdgConfigFolders(), std::string(bus::kServiceName) + ".desktop",
                  QCoreApplication::applicationFilePath().toStdString()) {
    NameApplication();
    config_ = menu_.addAction(QStringLiteral("Config"));
    logon_ = menu_.addAction(QStringLiteral("Start at logon"));
    logon_->setCheckable(true);
    logon_->setChecked(logonStart_.Enabled());
    connect(logon_, &QAction::triggered, this, [this](bool checked) {
        const Status switched = logonStart_.SetEnabled(checked);
        if (!switched) qWarning("Start at logon: %s", switched.Reason().c_str());
        logon_->setChecked(logonStart_.Enabled());
    });
    gameProfiles_ = menu_.addAction(QStringLiteral("Game profiles"));
    gameProfiles_->setCheckable(true);
    connect(gameProfiles_, &QAction::triggered, this,
            [this](bool checked) { emit gameProfilesToggled(checked); });
    menu_.setToolTipsVisible(true);
    menu_.addSeparator();
    exit_ = menu_.addAction(QStringLiteral("Exit"));
    menu_.setDefaultAction(config_);
    icon_.setContextMenu(&menu_);
    connect(config_, &QAction::triggered, this, [this] {
        if (enabled_) emit configRequested();
    });
    connect(exit_, &QAction::triggered, this, [this] {
        if (enabled_) emit exitRequested();
    });
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIndicator::OnActivated);
    connect(&menu_, &QMenu::aboutToShow, this, [this] {
        // A disabled tray shows no menu.
        if (!enabled_) QMetaObject::invokeMethod(&menu_, &QMenu::close, Qt::QueuedConnection);
        logon_->setChecked(logonStart_.Enabled());
    });
}

QIcon TrayIndicator::LoadIcons(const std::filesystem::path& folder) {
    offline_ = LoadIcon(folder / "IconUnplug.ico");
    lowBattery_ = LoadIcon(folder / "IconLow.ico");
    online_ = LoadIcon(folder / "Icon.ico");
    return online_;
}

void TrayIndicator::Show() {
    icon_.setToolTip(QString::fromUtf8(kProgramTitle));
    ShowIcon();
    // Only without an icon file: the style's picture reads through every
    // picture plugin of the system.
    if (icon_.icon().isNull())
        icon_.setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    icon_.show();
}

void TrayIndicator::ShowTrayIcon(bool connected) {
    connected_ = connected;
    ShowIcon();
}

void TrayIndicator::ShowIcon() {
    if (online_.isNull()) return;
    const QIcon& wanted = !connected_                     ? offline_
                          : IsLowBattery(batteryPercent_) ? lowBattery_
                                                          : online_;
    // An older program folder may lack an icon: the online one stands in.
    const QIcon& shown = wanted.isNull() ? online_ : wanted;
    // Each battery reading lands here; a tray host re-reads the pictures on every change.
    if (shown.cacheKey() != icon_.icon().cacheKey()) icon_.setIcon(shown);
}

void TrayIndicator::SetBatteryPercent(int percent) {
    batteryPercent_ = percent;
    ShowHint();
    ShowIcon();
}

void TrayIndicator::SetHeldProfile(const QString& description) {
    heldProfile_ = description;
    ShowHint();
}

void TrayIndicator::ShowHint() {
    QString hint = QString::fromUtf8(kProgramTitle);
    if (batteryPercent_ >= 0) hint += QStringLiteral("\n%1%").arg(batteryPercent_);
    if (!heldProfile_.isEmpty()) hint += QLatin1Char('\n') + heldProfile_;
    icon_.setToolTip(hint);
}

void TrayIndicator::SetGameProfilesAvailable(bool available, const QString& reason) {
    gameProfiles_->setEnabled(available);
    gameProfiles_->setToolTip(available ? QString() : reason);
    if (!available) gameProfiles_->setChecked(false);
}

void TrayIndicator::ApplyCaptions(const InterfaceTexts& texts) {
    config_->setText(FromUtf8(texts.TextOf(MenuCaptionIndex("Config"))));
    exit_->setText(FromUtf8(texts.TextOf(MenuCaptionIndex("Exit"))));
    logon_->setText(FromUtf8(texts.Added("Start at logon")));
    gameProfiles_->setText(FromUtf8(texts.Added("Game profiles")));
}

void TrayIndicator::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    // A window tray also reports the first click of a double click as a Trigger.
    const QSystemTrayIcon::ActivationReason opening = kind_ == TrayKind::kStatusNotifier
                                                          ? QSystemTrayIcon::Trigger
                                                          : QSystemTrayIcon::DoubleClick;
    if (!enabled_ || reason != opening) return;
    // The window opens once the button is up, so the release does not land on it.
    while (QGuiApplication::mouseButtons() != Qt::NoButton && !QCoreApplication::closingDown()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (config_->isEnabled()) emit configRequested();
}

}  // namespace vornex
