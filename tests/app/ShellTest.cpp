// The shell in this process on the offscreen platform: which click on the tray
// opens the window, which icon it shows, the battery in the tray hint and in
// the window, and the first connection's show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/TrayIndicator.h"
#include "core/AppCore.h"
#include "skin/Skin.h"
#include "support/CoreDownload.h"
#include "support/OffscreenProgram.h"
#include "support/RunTool.h"
#include "support/SkinProbe.h"
#include "support/TempFolder.h"
#include "support/WriteLimit.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/window/MainWindow.h"

namespace vornex {
namespace {

using Reason = QSystemTrayIcon::ActivationReason;
using test::OffscreenProgram;
using test::WaitUntil;

constexpr char kTitle[] = "VORNEX Wireless Trackball Mouse";

// The platform reports a click on the icon.
void Click(TrayIndicator& tray, Reason reason) {
    emit tray.PlatformIcon().activated(reason);
}

// The boxes that tell the user the utility goes on without a tray.
QList<QMessageBox*> NoTrayNotices() {
    QList<QMessageBox*> notices;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->text().contains("applications menu")) notices << box;
    }
    return notices;
}

void CloseNotices() {
    for (QMessageBox* box : NoTrayNotices())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Without a tray the window is still the way in: shown at the first connection, and a
// close says once that the utility goes on and how to open it again.
TEST(NoTrayTest, ClosingTheWindowSaysOnceHowToOpenItAgain) {
    struct Case {
        const char* name;
        bool trayAtStart;
        bool trayAtClose;  // a tray may come or go while the utility runs
        bool told;
    };
    const Case cases[] = {
        {"no tray", false, false, true},
        {"a tray", true, true, false},
        {"a tray that appeared later", false, true, false},
        {"a tray that went away", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tray = std::make_shared<bool>(c.trayAtStart);
        OffscreenProgram program{StartMode::Normal, [tray] { return *tray; }};
        ASSERT_TRUE(program.PlugIn());
        EXPECT_TRUE(program.Window().isVisible());
        *tray = c.trayAtClose;
        program.Window().close();
        EXPECT_FALSE(program.Window().isVisible());
        const QList<QMessageBox*> notices = NoTrayNotices();
        ASSERT_EQ(notices.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(notices.front()->windowTitle(), QString::fromLatin1(kTitle));
            EXPECT_TRUE(notices.front()->text().contains(QString::fromLatin1(kTitle)));
        }
        CloseNotices();
        // Once: opened again (a second start) and closed again, nothing more is said.
        program.shell->ShowConfigWindow(true, false);
        ASSERT_TRUE(program.Window().isVisible());
        program.Window().close();
        EXPECT_TRUE(NoTrayNotices().isEmpty());
    }
}

TEST(NoTrayTest, NothingShowsWithoutAUsersAsking) {
    struct Case {
        const char* name;
        StartMode mode;
        bool unplug;
    };
    const Case cases[] = {
        {"a Hide start", StartMode::Hide, false},
        {"the receiver removed", StartMode::Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenProgram program{c.mode, [] { return false; }};
        ASSERT_TRUE(program.PlugIn());
        EXPECT_EQ(program.Window().isVisible(), c.mode != StartMode::Hide);
        if (c.unplug) {
            ASSERT_TRUE(program.Unplug());
        }
        EXPECT_FALSE(program.Window().isVisible());
        EXPECT_TRUE(NoTrayNotices().isEmpty());
        CloseNotices();
    }
}

TEST(TrayActivationTest, EachKindOfTrayOpensOnItsOwnClickWhileConfigIsOffered) {
    struct Case {
        TrayKind kind;
        Reason reason;
        bool trayEnabled;    // false while a download runs
        bool configEnabled;  // false while the mouse is not connected
        bool opens;
    };
    constexpr TrayKind kWindow = TrayKind::kWindow;
    constexpr TrayKind kNotifier = TrayKind::kStatusNotifier;
    const Case cases[] = {
        {kWindow, Reason::DoubleClick, true, true, true},
        {kWindow, Reason::Trigger, true, true, false},  // the first click of a double click
        {kWindow, Reason::Context, true, true, false},
        {kWindow, Reason::MiddleClick, true, true, false},
        {kWindow, Reason::DoubleClick, false, true, false},
        {kWindow, Reason::DoubleClick, true, false, false},
        {kNotifier, Reason::Trigger, true, true, true},
        {kNotifier, Reason::Context, true, true, false},
        {kNotifier, Reason::MiddleClick, true, true, false},
        {kNotifier, Reason::Trigger, false, true, false},
        {kNotifier, Reason::Trigger, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == kWindow ? "window tray" : "notifier tray")
                                        << ", reason " << c.reason << ", tray enabled "
                                        << c.trayEnabled << ", config enabled " << c.configEnabled);
        TrayIndicator tray(c.kind);
        tray.SetEnabled(c.trayEnabled);
        tray.SetConfigEnabled(c.configEnabled);
        QSignalSpy opened(&tray, &TrayIndicator::configRequested);
        Click(tray, c.reason);
        EXPECT_EQ(opened.count(), c.opens ? 1 : 0);
    }
}

// The menu's "Start at logon" shows and switches this user's autostart entry,
// with private XDG folders in place of the machine's.
TEST(TrayLogonStartTest, TheItemFollowsAndSwitchesTheUsersEntry) {
    test::TempFolder temp;
    std::filesystem::create_directories(temp / "xdg/autostart");
    temp.Write("xdg/autostart/io.github.vornex.utility.desktop",
               "[Desktop Entry]\nType=Application\nName=V\nExec=vornex Hide\n");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((temp / "home").string()));
    qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString((temp / "xdg").string()));
    {
        TrayIndicator tray(TrayKind::kWindow);
        QAction& logon = tray.LogonAction();
        EXPECT_TRUE(logon.isCheckable());
        EXPECT_TRUE(logon.isChecked()) << "the system entry starts it";
        logon.trigger();
        EXPECT_FALSE(logon.isChecked());
        EXPECT_NE(temp.Read("home/autostart/io.github.vornex.utility.desktop").find("Hidden=true"),
                  std::string::npos);
        std::filesystem::remove(temp / "home/autostart/io.github.vornex.utility.desktop");
        emit tray.Menu().aboutToShow();
        EXPECT_TRUE(logon.isChecked()) << "re-read as the menu opens";
        logon.trigger();
        logon.trigger();
        EXPECT_TRUE(logon.isChecked());
        EXPECT_FALSE(temp.Exists("home/autostart/io.github.vornex.utility.desktop"));
    }
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
}

// Without an X display no front window can be learnt: "Game profiles" is
// offered disabled, saying why, and stays off when the user tries anyway.
TEST(TrayGameProfilesTest, UnavailableWithoutAnXDisplay) {
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    {
        OffscreenProgram program;
        ASSERT_TRUE(program.PlugIn());
        QAction& games = program.shell->Tray().GameProfilesAction();
        EXPECT_TRUE(games.isCheckable());
        EXPECT_FALSE(games.isEnabled());
        EXPECT_TRUE(games.toolTip().contains(QStringLiteral("X display")))
            << games.toolTip().toStdString();
        emit program.shell->Tray().gameProfilesToggled(true);
        EXPECT_FALSE(games.isChecked());
        EXPECT_EQ(program.folder.Read("config.ini").find("GameProfiles"), std::string::npos);
        EXPECT_EQ(program.shell->Tray().Hint(), QString::fromLatin1(kTitle));
    }
    if (!display.isEmpty()) qputenv("DISPLAY", display);
}

enum class Shown { kOnline, kLowBattery, kOffline };

// The tray with the shipped icons but `missing` loaded, as an older program folder has them.
class TrayIconChoice {
  public:
    explicit TrayIconChoice(const char* missing) {
        for (const char* file : {"Icon.ico", "IconLow.ico", "IconUnplug.ico"}) {
            if (std::string_view(file) != missing)
                std::filesystem::copy_file(test::ProgramFolder() / file, folder / file);
        }
        tray.LoadIcons(folder.path());
    }

    [[nodiscard]] bool Shows(Shown icon) const {
        const QIcon& expected = icon == Shown::kOnline       ? tray.OnlineIcon()
                                : icon == Shown::kLowBattery ? tray.LowBatteryIcon()
                                                             : tray.OfflineIcon();
        return !expected.isNull() && tray.Icon().cacheKey() == expected.cacheKey();
    }

    test::TempFolder folder;
    TrayIndicator tray{TrayKind::kWindow};
};

// The low-battery icon while connected at 15 % or below; a missing icon file gives way to the
// online icon. Both orders of news are tried: a reading before the connection and after it.
TEST(TrayIconTest, FollowsTheConnectionAndTheBattery) {
    struct Case {
        const char* missing;
        bool connected;
        int percent;
        Shown shown;
    };
    constexpr Shown kOnline = Shown::kOnline;
    constexpr Shown kLow = Shown::kLowBattery;
    constexpr Shown kOffline = Shown::kOffline;
    const Case cases[] = {
        {"", true, -1, kOnline},
        {"", true, 50, kOnline},
        {"", true, 16, kOnline},
        {"", true, 15, kLow},
        {"", true, 14, kLow},
        {"", true, 5, kLow},
        {"", true, 0, kLow},
        {"", false, -1, kOffline},
        {"", false, 50, kOffline},
        {"", false, 15, kOffline},
        {"", false, 14, kOffline},
        {"", false, 5, kOffline},
        {"IconLow.ico", true, 14, kOnline},
        {"IconLow.ico", true, 50, kOnline},
        {"IconLow.ico", false, 14, kOffline},
        {"IconUnplug.ico", false, 50, kOnline},
        {"IconUnplug.ico", true, 5, kLow},
    };
    for (const bool readingFirst : {true, false}) {
        // One tray each for the folders, so every case changes the state the last one left.
        std::map<std::string, std::unique_ptr<TrayIconChoice>> trays;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "missing \"" << c.missing << "\", connected " << c.connected
                         << ", battery " << c.percent << ", reading first " << readingFirst);
            auto& choice = trays[c.missing];
            if (!choice) choice = std::make_unique<TrayIconChoice>(c.missing);
            if (readingFirst) choice->tray.SetBatteryPercent(c.percent);
            choice->tray.ShowTrayIcon(c.connected);
            if (!readingFirst) choice->tray.SetBatteryPercent(c.percent);
            EXPECT_TRUE(choice->Shows(c.shown));
        }
    }
}

// The program started with "Hide": the window opens only when asked.
class TrayOpensTheWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.PlugIn()); }

    // The click that opens the window on the tray this desktop has.
    void ClickToOpen() {
        TrayIndicator& tray = program.shell->Tray();
        Click(tray,
              tray.Kind() == TrayKind::kStatusNotifier ? Reason::Trigger : Reason::DoubleClick);
    }

    OffscreenProgram program{StartMode::Hide};
};

TEST_F(TrayOpensTheWindowTest, WhileConnected) {
    ASSERT_FALSE(program.Window().isVisible());
    ClickToOpen();
    EXPECT_TRUE(program.Window().isVisible());
}

TEST_F(TrayOpensTheWindowTest, NotWhileUnplugged) {
    ASSERT_TRUE(program.Unplug());
    ClickToOpen();
    EXPECT_FALSE(program.Window().isVisible());
}

TEST_F(TrayOpensTheWindowTest, NotDuringADownload) {
    program.receiver.SetEchoLatency(20);
    bool clickedWhileBusy = false;
    QTimer::singleShot(50, [&] {
        clickedWhileBusy = program.shell->Core().Busy();
        ClickToOpen();
    });
    (void)test::DownloadAndWait(program.shell->Core(), false);
    ASSERT_TRUE(clickedWhileBusy);
    EXPECT_FALSE(program.Window().isVisible());
}

// The battery as the tray hint and the main window's battery icon show it.
class BatteryShownTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(program.PlugIn()); }

    SkinElement& BatteryElement() {
        SkinElement* element =
            program.Window().MainSkin()->FindButton(skinnames::main_skin::kBattery);
        EXPECT_NE(element, nullptr) << "the main skin has no battery element";
        return *element;
    }
    // A pixel inside the battery icon near its empty end, with the window shown:
    // hidden, the skins hold no pictures.
    QColor IconPixel() {
        program.Window().show();
        const SkinRect& area = BatteryElement().OriginalRect;
        return program.Window().MainSkin()->Composition().pixelColor(area.left + 6,
                                                                     (area.top + area.bottom) / 2);
    }

    OffscreenProgram program{StartMode::Hide};
};

TEST_F(BatteryShownTest, LevelOfTheReadingsOrUnknown) {
    // Default calibration: 212 counts as 1 percent, 255 as 100 percent.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> readings;
        int percent;
        QString hint;
        QString iconText;
    };
    const QString title = QString::fromLatin1(kTitle);
    const Case cases[] = {
        {"before the first reading", {}, -1, title, QStringLiteral("?")},
        {"one reading of 230", {230}, 41, title + QStringLiteral("\n41%"), QStringLiteral("41%")},
        {"a full reading", {250}, 100, title + QStringLiteral("\n100%"), QStringLiteral("100%")},
        {"an empty reading", {10}, 1, title + QStringLiteral("\n1%"), QStringLiteral("1%")},
        {"falling at once", {250, 230}, 69, title + QStringLiteral("\n69%"), QStringLiteral("69%")},
    };
    const QColor emptyInside = IconPixel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection starts with an unknown battery.
        ASSERT_TRUE(program.Unplug());
        ASSERT_TRUE(program.PlugIn());
        for (const std::uint8_t reading : c.readings)
            program.receiver.SendBattery(reading);
        ASSERT_TRUE(WaitUntil([&] { return program.shell->Core().BatteryPercent() == c.percent; }))
            << "percent " << program.shell->Core().BatteryPercent();
        EXPECT_EQ(program.shell->Tray().Hint(), c.hint);
        EXPECT_EQ(BatteryElement().Text, c.iconText);
        EXPECT_EQ(BatteryElement().SliderPosition(), std::max(c.percent, 0));
        // The icon is filled from its empty end once there is a level.
        EXPECT_EQ(IconPixel() != emptyInside, c.percent > 10) << IconPixel().name().toStdString();
    }
}

TEST_F(BatteryShownTest, UnknownAgainOnceTheReceiverIsRemoved) {
    program.receiver.SendBattery(230);
    ASSERT_TRUE(WaitUntil([&] { return program.shell->Core().BatteryPercent() == 41; }));
    ASSERT_TRUE(program.Unplug());
    EXPECT_EQ(program.shell->Tray().Hint(), QString::fromLatin1(kTitle));
    EXPECT_EQ(BatteryElement().Text, QStringLiteral("?"));
    EXPECT_EQ(BatteryElement().SliderPosition(), 0);
}

TEST_F(BatteryShownTest, TheTrayIconWarnsOfALowBatteryUntilTheReceiverIsRemoved) {
    TrayIndicator& tray = program.shell->Tray();
    ASSERT_FALSE(tray.LowBatteryIcon().isNull());
    EXPECT_EQ(tray.Icon().cacheKey(), tray.OnlineIcon().cacheKey());
    program.receiver.SendBattery(218);
    ASSERT_TRUE(WaitUntil([&] { return program.shell->Core().BatteryPercent() >= 0; }));
    ASSERT_LE(program.shell->Core().BatteryPercent(), 15);
    EXPECT_EQ(tray.Icon().cacheKey(), tray.LowBatteryIcon().cacheKey());
    ASSERT_TRUE(program.Unplug());
    EXPECT_EQ(tray.Icon().cacheKey(), tray.OfflineIcon().cacheKey());
    ASSERT_TRUE(program.PlugIn());  // a new connection: the battery is unknown again
    EXPECT_EQ(tray.Icon().cacheKey(), tray.OnlineIcon().cacheKey());
}

// Which of the window's skins hold pictures: the main skin, then the pages.
std::vector<bool> PicturesHeld(const MainWindow& window) {
    std::vector<bool> held{test::SkinProbe(*window.MainSkin()).PicturesHeld()};
    for (int i = 0; i < kPageCount; ++i)
        held.push_back(test::SkinProbe(*window.PageSkin(i)).PicturesHeld());
    return held;
}

// Hidden, the window's skins hold no pictures; shown, only the main skin and
// the current page do, and a page switch hands them on.
TEST(WindowPicturesTest, HeldOnlyByTheMainSkinAndTheCurrentPageWhileShown) {
    OffscreenProgram program{StartMode::Hide};
    ASSERT_TRUE(program.PlugIn());
    const MainWindow& window = program.Window();
    EXPECT_EQ(PicturesHeld(window), std::vector<bool>(kPageCount + 1, false));
    program.shell->ShowConfigWindow(true, false);
    ASSERT_TRUE(program.Window().isVisible());
    std::vector<bool> shown(kPageCount + 1, false);
    shown[0] = true;
    shown[1 + window.CurrentPage()] = true;
    EXPECT_EQ(PicturesHeld(window), shown);
    program.Window().SelectPage(kHelpPage);
    shown = std::vector<bool>(kPageCount + 1, false);
    shown[0] = shown[1 + kHelpPage] = true;
    EXPECT_EQ(PicturesHeld(window), shown);
    program.Window().close();
    EXPECT_FALSE(program.Window().isVisible());
    EXPECT_EQ(PicturesHeld(window), std::vector<bool>(kPageCount + 1, false));
}

TEST(ShowOnConnectTest, TheFirstArrivalConsumesItWhateverBecomesOfItsDownload) {
    struct Case {
        const char* name;
        int removeAtCommand;  // the first download loses the receiver there; -1 never
        bool shownAtFirst;
    };
    const Case cases[] = {
        {"download completes", -1, true},
        {"receiver removed during the download", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenProgram program;
        program.receiver.Faults().removeAtCommand = c.removeAtCommand;
        program.receiver.Plug();
        ASSERT_TRUE(WaitUntil([&] {
            return program.receiver.CommandCount() > 0 && !program.shell->Core().Busy() &&
                   (program.shell->Core().Connected() || !program.receiver.PluggedIn());
        }));
        EXPECT_EQ(program.Window().isVisible(), c.shownAtFirst);
        program.receiver.Faults().removeAtCommand = -1;
        // The next connection shows nothing by itself either way.
        program.Window().hide();
        ASSERT_TRUE(program.Unplug());
        ASSERT_TRUE(program.PlugIn());
        EXPECT_FALSE(program.Window().isVisible());
    }
}

// The shell is no window itself: a start that ends at once leaves none behind
// (the tray's menu aside), and one that goes on has only the configuration
// window, hidden until asked; its dialogs belong to it.
TEST(ShellWindowTest, OnlyAStartThatGoesOnMakesTheConfigurationWindow) {
    struct Case {
        StartMode mode;
        bool goesOn;
    };
    for (const Case& c : {Case{StartMode::Destroy, false}, Case{StartMode::Hide, true},
                          Case{StartMode::Normal, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const QWidgetList before = QApplication::topLevelWidgets();
        OffscreenProgram program{c.mode};
        EXPECT_EQ(program.shell->StartupComplete(), c.goesOn);
        QWidgetList made;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const bool ownWindow = !widget->parentWidget() && !widget->inherits("QMenu");
            if (ownWindow && !before.contains(widget)) made << widget;
        }
        if (!c.goesOn) {
            EXPECT_EQ(program.shell->Window(), nullptr);
            EXPECT_TRUE(made.isEmpty());
            continue;
        }
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made.front(), program.shell->Window());
        EXPECT_EQ(made.front()->windowTitle(), QString::fromLatin1(kTitle));
        EXPECT_FALSE(made.front()->isVisible());
    }
}

}  // namespace
}  // namespace vornex

namespace vornex {
namespace {

// The error boxes on screen.
QList<QMessageBox*> ErrorBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->icon() == QMessageBox::Critical) boxes << box;
    }
    return boxes;
}

// A full disk fails every switch of profile twice (the profile files and
// config.ini's CurrentProfile): one box of each, not one per switch.
TEST(FailureBoxTest, OneBoxForEachKindOfFailureWhileItIsOpen) {
    OffscreenProgram program{StartMode::Hide};
    ASSERT_TRUE(program.PlugIn());
    AppCore& core = program.shell->Core();
    const auto switchProfiles = [&](int count) {
        const test::WriteLimit full(0);
        for (int i = 0; i < count; ++i) {
            core.Profiles().Select(i % 5);
            (void)test::DownloadAndWait(core, true);
        }
    };
    switchProfiles(6);
    QCoreApplication::processEvents();
    QList<QMessageBox*> boxes = ErrorBoxes();
    ASSERT_EQ(boxes.size(), 2);
    for (QMessageBox* box : boxes) {
        const QStringList lines = box->text().split(u'\n');
        EXPECT_EQ(lines.size(), QSet<QString>(lines.begin(), lines.end()).size())
            << "a message is shown once: " << box->text().toStdString();
    }
    // Once closed, the next failure is told again.
    for (QMessageBox* box : boxes)
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(ErrorBoxes().isEmpty());
    switchProfiles(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ErrorBoxes().size(), 2);
}

}  // namespace
}  // namespace vornex
