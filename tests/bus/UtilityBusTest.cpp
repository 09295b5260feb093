// The utility on a private bus: the properties a client reads, the changes it
// is told of, and SelectProfile's download and refusals, seen from a client
// connection in the process and from gdbus outside it.
#include <gtest/gtest.h>

#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PrivateBus.h"
#include "bus/BusNames.h"
#include "bus/UtilityBus.h"
#include "core/SimulatedSetup.h"
#include "support/CoreDownload.h"
#include "support/TempFolder.h"

namespace vornex {
namespace {

using test::PrivateBus;
using test::PropertiesRecorder;
using test::TempFolder;

const QString kService = QString::fromLatin1(bus::kDemoServiceName);
const QString kPath = QString::fromLatin1(bus::kObjectPath);
const QString kInterface = QString::fromLatin1(bus::kInterface);
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Waits for a call answered by the service in this same process.
QDBusMessage Answer(const QDBusPendingCall& call) {
    QDBusPendingCallWatcher watcher(call);
    // The reply may already be there, and then no finished signal would follow to wait for.
    // Otherwise the spy's wait runs the event loop, which the service in this thread needs in
    // order to answer.
    if (!watcher.isFinished()) {
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        finished.wait(10000);
    }
    return watcher.reply();
}

// A simulated receiver and core with the utility's bus service on top, and a client on a second
// connection to the same private bus. The receiver is not plugged in at first; a test calls Plug
// when it wants the mouse there.
struct BusFixture {
    explicit BusFixture(const char* config = "[Setting]\nCurrentProfile=1\n",
                        BusActions actions = {})
        : configWritten((folder.Write("config.ini", config), true)),
          setup(folder.path(), [this](const std::string& line) { trace.push_back(line); }),
          utility(setup.Core(), std::move(actions)),
          client(privateBus.Connect(QStringLiteral("client"))) {
        // The profiles are loaded and the device link started before the service is registered, so
        // a client that finds the name sees the loaded state.
        EXPECT_TRUE(setup.Core().LoadProfiles().Ok());
        setup.Core().StartDeviceLink();
        EXPECT_TRUE(utility.Register(privateBus.Connect(QStringLiteral("service")), kService));
    }

    // Plugs the receiver in and waits for the arrival's download to end.
    void Plug() {
        // The spy is set up before the plug, so a signal sent during Plug itself is not missed.
        QSignalSpy arrived(&setup.Core(), &AppCore::receiverConnected);
        setup.Receiver().Plug();
        EXPECT_TRUE(arrived.wait(10000));
    }

    // `recorder` hears every PropertiesChanged from now on.
    bool Follow(PropertiesRecorder& recorder) {
        return client.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"),
                              &recorder, SLOT(Changed(QString, QVariantMap, QStringList)));
    }

    // The call is sent without blocking and then awaited in Answer, because a blocking call would
    // hold up the thread that has to serve it.
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        return Answer(client.asyncCall(message));
    }

    // GetAll's map arrives still packed as a D-Bus argument, so it is unpacked with qdbus_cast. An
    // error reply fails the test and gives an empty map, which keeps the caller from reading a
    // missing argument.
    QVariantMap ReadAll() {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
        message << kInterface;
        const QDBusMessage reply = Answer(client.asyncCall(message));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().isEmpty() ? QVariantMap()
                                           : qdbus_cast<QVariantMap>(reply.arguments().at(0));
    }

    // The profile-button commands ('S', 0x53) written since `from`.
    [[nodiscard]] int ButtonCommandsSince(std::size_t from) const {
        // `from` is a trace size noted earlier, so commands written before that moment are left
        // out of the count.
        int count = 0;
        for (std::size_t i = from; i < trace.size(); ++i) {
            if (trace[i].starts_with("out 05 53")) ++count;
        }
        return count;
    }

    // The order of these members matters. The trace is declared before the setup whose callback
    // appends to it, the folder and config.ini come before the core that reads them, and the
    // utility follows the setup because it is built on its core. Destruction runs the other way,
    // so the client and the utility go first and the bus last.
    PrivateBus privateBus;
    std::vector<std::string> trace;
    TempFolder folder;
    // config.ini is there before the core reads it.
    bool configWritten;
    SimulatedSetup setup;
    UtilityBus utility;
    QDBusConnection client;
};

TEST(UtilityBusTest, PropertiesShowTheCoreBeforeAndAfterTheMouseArrives) {
    BusFixture f;
    // With no mouse the active profile still comes from config.ini, while the battery reads -1 and
    // the firmware text is empty.
    QVariantMap state = f.ReadAll();
    EXPECT_FALSE(state.value("Connected").toBool());
    EXPECT_EQ(state.value("ActiveProfile").toInt(), 1);
    EXPECT_EQ(state.value("BatteryPercent").toInt(), -1);
    EXPECT_EQ(state.value("FirmwareVersion").toString(), QString());
    EXPECT_EQ(state.value("ProfileNames").toStringList(),
              (QStringList{"Default1", "Default2", "Default3", "Default4", "Default5"}));

    f.Plug();
    state = f.ReadAll();
    EXPECT_TRUE(state.value("Connected").toBool());
    EXPECT_EQ(state.value("FirmwareVersion").toString().toStdString(),
              FirmwareVersionText(f.setup.Receiver().Version()));
    EXPECT_EQ(state.value("DpiLevel").toInt(), f.setup.Core().Profiles().Record(1).dpiLevel);
}

TEST(UtilityBusTest, ClientsAreToldOfBatteryConnectionAndProfileChanges) {
    BusFixture f;
    PropertiesRecorder recorder;
    ASSERT_TRUE(f.Follow(recorder));
    f.Plug();
    // Plugging in has to give one signal carrying the changes together, not one signal for each
    // property.
    QTRY_COMPARE(recorder.changes.size(), std::size_t{1});
    EXPECT_TRUE(recorder.changes[0].value("Connected").toBool());
    EXPECT_FALSE(recorder.changes[0].contains("ActiveProfile"));  // only what changed

    // The raw reading 230 is published as 41 percent. If the repeated reading were announced too,
    // it would take the place of changes[2] and the ActiveProfile check below would fail.
    f.setup.Receiver().SendBattery(230);
    f.setup.Receiver().SendBattery(230);  // the same reading again: nothing new
    QTRY_COMPARE(recorder.changes.size(), std::size_t{2});
    EXPECT_EQ(recorder.changes[1], (QVariantMap{{"BatteryPercent", 41}}));

    const QDBusMessage reply = f.Call("SelectProfile", {QVariant::fromValue(3u)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QTRY_COMPARE(recorder.changes.size(), std::size_t{3});
    EXPECT_EQ(recorder.changes[2].value("ActiveProfile").toInt(), 3);

    // Unplugging puts the battery and the firmware back to their unknown values in the same signal
    // as Connected. The exact comparison also shows that the active profile is not announced,
    // since it stays 3.
    f.setup.Receiver().Unplug();
    QTRY_COMPARE(recorder.changes.size(), std::size_t{4});
    EXPECT_EQ(recorder.changes[3],
              (QVariantMap{{"Connected", false}, {"BatteryPercent", -1}, {"FirmwareVersion", ""}}));
}

TEST(UtilityBusTest, SelectProfileDownloadsAndAnswersWhenItEnds) {
    BusFixture f;
    f.Plug();
    // Noted after Plug, so the seven buttons counted below belong to the call and not to the
    // arrival's own download.
    const std::size_t before = f.trace.size();
    const QDBusMessage reply = f.Call("SelectProfile", {QVariant::fromValue(2u)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The whole download is over when the answer comes: all seven buttons went out.
    EXPECT_EQ(f.ButtonCommandsSince(before), 7);
    EXPECT_EQ(f.setup.Core().Profiles().ActiveIndex(), 2);
    EXPECT_EQ(f.setup.Core().Profiles().SelectedIndex(), 2);
    EXPECT_FALSE(f.setup.Core().Busy());
}

TEST(UtilityBusTest, MethodsRefuseWhatTheMouseCannotTakeNow) {
    struct Case {
        const char* name;
        bool plugged;
        bool refuseWrite;
        int removeAtCommand;  // counted from the plug on; -1: stays
        unsigned profile;
        const char* error;
        const char* inMessage;
    };
    // There are five profiles numbered from 0, so 5 is the first number that is refused. The first
    // two rows are refused before a download begins, the last two fail while one is under way.
    const Case cases[] = {
        {"unplugged", false, false, -1, 2, bus::kErrorNotConnected, "no mouse"},
        {"no such profile", true, false, -1, 5, bus::kErrorInvalidProfile, "profile 5"},
        {"the mouse fails", true, true, -1, 2, bus::kErrorDownloadFailed, "button"},
        // The arrival takes 15 commands; the receiver goes at the third of the call's.
        {"the receiver is pulled out", true, false, 18, 2, bus::kErrorDownloadFailed,
         "receiver removed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusFixture f;
        // The removal is set before the plug because its count starts there. The refusal of writes
        // is set after it, so the arrival's download still succeeds and only the call's own one
        // fails.
        f.setup.Receiver().Faults().removeAtCommand = c.removeAtCommand;
        if (c.plugged) f.Plug();
        f.setup.Receiver().Faults().refuseWrite = c.refuseWrite;
        const std::size_t before = f.trace.size();
        const QDBusMessage reply = f.Call("SelectProfile", {QVariant::fromValue(c.profile)});
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName().toStdString(), c.error);
        EXPECT_TRUE(reply.errorMessage().contains(QString::fromLatin1(c.inMessage)))
            << reply.errorMessage().toStdString();
        // Only the calls refused at the start must leave the mouse untouched; a download that
        // breaks off may have sent some buttons already.
        if (!c.refuseWrite && c.removeAtCommand < 0) {
            EXPECT_EQ(f.ButtonCommandsSince(before), 0);
        }
        // A failed call leaves the user's profile as it was, in the program
        // and in config.ini.
        EXPECT_EQ(f.setup.Core().Profiles().ActiveIndex(), 1);
        // Profile 1 is checked in three places: the core, the bus and the settings on disk, since
        // a failed switch could be undone in one and left in another.
        EXPECT_EQ(f.ReadAll().value("ActiveProfile").toInt(), 1);
        EXPECT_EQ(f.setup.Core().Settings().ReadConfigOrWriteDefaults().Value().currentProfile, 1);
    }
}

TEST(UtilityBusTest, ASwitchDuringTheWindowsDownloadIsRefusedAsBusy) {
    BusFixture f;
    f.Plug();
    // Slower echoes keep the download waiting on the event loop long enough for the bus call to be
    // handled in the middle of it. They are set after Plug, so the arrival is not slowed.
    f.setup.Receiver().SetEchoLatency(5);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("SelectProfile"));
    call << 4u;
    // This only sends the call. The service sees it once the event loop runs, which happens inside
    // DownloadAndWait below, so the download has started by then.
    const QDBusPendingCall pending = f.client.asyncCall(call);
    // Apply in the window: the call arrives while the download waits for the mouse.
    f.setup.Core().Profiles().Select(2);
    EXPECT_TRUE(test::DownloadAndWait(f.setup.Core(), true).Succeeded());
    const QDBusMessage reply = Answer(pending);
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName().toStdString(), bus::kErrorBusy);
    // The window's choice, 2, has won; the refused call's 4 has left no mark.
    EXPECT_EQ(f.setup.Core().Profiles().ActiveIndex(), 2);
}

// gdbus, a client outside the process, on the same private bus.
QString RunGdbus(const PrivateBus& privateBus, const QStringList& arguments, int* exitCode) {
    // The child gets a copy of this process's environment with the bus address replaced, so that
    // --session leads to the private bus and not to the user's own.
    QProcess gdbus;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), privateBus.Address());
    gdbus.setProcessEnvironment(environment);
    // Made before the start, so an early end of the process is still recorded and the wait below
    // can be skipped.
    QSignalSpy finished(&gdbus, &QProcess::finished);
    gdbus.start(
        QStringLiteral("gdbus"),
        QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                    kService, QStringLiteral("--object-path"), kPath, QStringLiteral("--method")} +
            arguments);
    // The service answers from this process's event loop while gdbus waits.
    if (finished.isEmpty()) finished.wait(15000);
    *exitCode = gdbus.exitCode();
    // gdbus prints a result to standard output and an error to standard error. They are joined so
    // that a test can look for either in one string.
    return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError());
}

// Switches and reads back through a separate program, so the service is tested by a client that
// shares none of its code or types.
TEST(UtilityBusTest, GdbusSwitchesTheProfileAndReadsItBack) {
    BusFixture f;
    f.Plug();
    int code = -1;
    QString output = RunGdbus(f.privateBus, {kInterface + ".SelectProfile", "4"}, &code);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(f.setup.Core().Profiles().ActiveIndex(), 4);

    output = RunGdbus(f.privateBus, {kProperties + ".Get", kInterface, "ActiveProfile"}, &code);
    EXPECT_EQ(code, 0);
    // gdbus prints the reply as a tuple with one variant in it. The bare 4 also shows the type, a
    // signed 32-bit integer; an unsigned one would be printed as uint32 4.
    EXPECT_EQ(output.trimmed().toStdString(), "(<4>,)");

    f.setup.Receiver().Unplug();
    // The mouse is gone now, so the call has to fail with the error's name in the output and an
    // exit code other than 0.
    output = RunGdbus(f.privateBus, {kInterface + ".SelectProfile", "1"}, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(output.contains(QString::fromLatin1(bus::kErrorNotConnected)))
        << output.toStdString();
}

// The setting behind GameProfiles: turned on only where it is available,
// and the bus is told of each change as the program makes it.
struct GameProfilesSetting {
    bool available = true;
    bool on = false;
    // Set only after the bus exists, because the bus is itself built from Actions(). The setter
    // uses it without a check, so it must be set before the first write.
    UtilityBus* bus = nullptr;

    // Both actions hold a pointer to this object, so it must stay where it is and outlive the bus
    // that calls them.
    BusActions Actions() {
        BusActions actions;
        actions.gameProfiles = [this] { return on; };
        actions.setGameProfiles = [this](bool wanted) {
            // Only turning on can be refused; turning off works even when the setting is not
            // available. The refusal returns before StateChanged, so nothing is announced.
            if (wanted && !available) return;
            on = wanted;
            bus->StateChanged();
        };
        return actions;
    }
};

// The bus with that setting behind it, its changes recorded.
struct GameProfilesBus {
    GameProfilesBus() {
        setting.bus = &bus.utility;
        EXPECT_TRUE(bus.Follow(recorder));
    }
    // Declared before the bus, whose initialiser calls Actions() on it. The recorder comes last
    // and is connected in the constructor's body, when everything is built.
    GameProfilesSetting setting;
    BusFixture bus{"[Setting]\nCurrentProfile=1\n", setting.Actions()};
    PropertiesRecorder recorder;
};

TEST(UtilityBusTest, GameProfilesIsWrittenFromOutsideAndAnnounced) {
    GameProfilesBus program;
    GameProfilesSetting& setting = program.setting;
    BusFixture& f = program.bus;
    PropertiesRecorder& recorder = program.recorder;
    // Off at the start, so the write below is a real change and must be announced.
    EXPECT_FALSE(f.ReadAll().value("GameProfiles").toBool());

    int code = -1;
    QString output =
        RunGdbus(f.privateBus, {kProperties + ".Set", kInterface, "GameProfiles", "<true>"}, &code);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(setting.on);
    QTRY_COMPARE(recorder.changes.size(), std::size_t{1});
    EXPECT_EQ(recorder.changes[0], (QVariantMap{{"GameProfiles", true}}));
    output = RunGdbus(f.privateBus, {kProperties + ".Get", kInterface, "GameProfiles"}, &code);
    EXPECT_EQ(output.trimmed().toStdString(), "(<true>,)");

    // Off, then refused where no front window can be learnt: it stays off.
    RunGdbus(f.privateBus, {kProperties + ".Set", kInterface, "GameProfiles", "<false>"}, &code);
    QTRY_COMPARE(recorder.changes.size(), std::size_t{2});
    EXPECT_EQ(recorder.changes[1], (QVariantMap{{"GameProfiles", false}}));
    // From here on turning on is refused. The setter has no way to report that, so the test reads
    // the property back instead of looking at the exit code.
    setting.available = false;
    RunGdbus(f.privateBus, {kProperties + ".Set", kInterface, "GameProfiles", "<true>"}, &code);
    EXPECT_FALSE(f.ReadAll().value("GameProfiles").toBool());
    // Still the two changes from before: the refused write added no third signal.
    EXPECT_EQ(recorder.changes.size(), std::size_t{2});
}

// Only a boolean switches game profiles: a string, a number or an array is
// refused as invalid and changes nothing, neither the setting nor the bus.
TEST(UtilityBusTest, GameProfilesTakesOnlyABoolean) {
    GameProfilesBus program;
    GameProfilesSetting& setting = program.setting;
    BusFixture& f = program.bus;
    PropertiesRecorder& recorder = program.recorder;
    // A plain conversion to bool would turn most of these into true, even the strings 'no' and
    // 'off', because Qt takes only an empty string, "0" and "false" as false. The type itself
    // therefore has to be checked before the value is used.
    for (const char* value : {"<'no'>", "<'off'>", "<2.5>", "<1>", "<uint32 1>", "<[true]>"}) {
        SCOPED_TRACE(value);
        int code = -1;
        const QString output = RunGdbus(
            f.privateBus, {kProperties + ".Set", kInterface, "GameProfiles", value}, &code);
        EXPECT_NE(code, 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")))
            << output.toStdString();
        // Checked after each value, so a failure names the one that got through and a later value
        // cannot hide it.
        EXPECT_FALSE(setting.on);
    }
    EXPECT_FALSE(f.ReadAll().value("GameProfiles").toBool());
    // Read-only and unknown properties are refused by name.
    int code = -1;
    // ActiveProfile can be read but not set; a client changes it with SelectProfile, which
    // downloads to the mouse. The last two checks confirm that the refused 3 changed nothing and
    // was not announced.
    QString output =
        RunGdbus(f.privateBus, {kProperties + ".Set", kInterface, "ActiveProfile", "<3>"}, &code);
    EXPECT_TRUE(output.contains(QStringLiteral("PropertyReadOnly"))) << output.toStdString();
    output = RunGdbus(f.privateBus, {kProperties + ".Get", kInterface, "NoSuch"}, &code);
    EXPECT_TRUE(output.contains(QStringLiteral("UnknownProperty"))) << output.toStdString();
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_EQ(f.setup.Core().Profiles().ActiveIndex(), 1);
}

TEST(UtilityBusTest, TheMetadataCarriesTheBusName) {
    // The path comes from the build as a macro. A missing file stops the test here with its path,
    // before an empty text could be mistaken for a wrong id.
    std::ifstream file(VORNEX_TEST_METAINFO);
    ASSERT_TRUE(file) << VORNEX_TEST_METAINFO;
    std::stringstream text;
    text << file.rdbuf();
    // The id is compared with the program's own service name, not the demo's name that the other
    // tests use. Renaming the one without the other fails here.
    EXPECT_NE(text.str().find(std::string("<id>") + bus::kServiceName + "</id>"),
              std::string::npos);
}

}  // namespace
}  // namespace vornex
