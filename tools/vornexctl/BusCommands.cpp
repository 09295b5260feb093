/*
 * Asks an already running utility over the session D-Bus for its state, or has it write a profile,
 * so that this tool leaves the receiver alone. Each request first looks up which service name is
 * registered, then makes blocking calls to that service. The property reads go through the
 * standard Properties interface, while the profile switch goes to the utility's own interface. The
 * command functions create the Qt application object themselves, whereas UtilityRunning and
 * DownloadThroughUtility leave that to their caller.
 */
#include "BusCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "JsonWriter.h"
#include "ProfileCommands.h"
#include "bus/BusNames.h"

namespace vornex {
namespace {

// A download takes seconds; the answer comes when it has ended.
constexpr int kDownloadTimeoutMs = 120000;

// The real program first, then the demo.
std::optional<QString> RunningUtility(const QDBusConnection& bus) {
    // Without a session bus there is no interface object to ask, which counts as no utility
    // running.
    if (!bus.isConnected() || !bus.interface()) return std::nullopt;
    for (const char* name : {bus::kServiceName, bus::kDemoServiceName}) {
        const QString service = QString::fromLatin1(name);
        if (bus.interface()->isServiceRegistered(service)) return service;
    }
    return std::nullopt;
}

int NotRunning() {
    return Failure("no running utility on the session bus (vornex or vornex-demo)");
}

// Joins the D-Bus error name and its message into one line, so a timeout and a refusal by the
// utility can be told apart.
int CallFailure(const QDBusMessage& reply) {
    return Failure((reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString());
}

// Blocks until the reply or an error arrives; a timeout of -1 means the default of Qt D-Bus.
QDBusMessage Call(const QDBusConnection& bus, const QString& service, const char* interface,
                  const char* method, const QVariantList& arguments, int timeoutMs = -1) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, QString::fromLatin1(bus::kObjectPath),
                                       QString::fromLatin1(interface), QString::fromLatin1(method));
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, timeoutMs);
}

void PrintStatus(const QString& service, const QVariantMap& state) {
    JsonWriter json;
    json.BeginObject();
    json.String("utility", service.toStdString());
    json.Bool("connected", state.value("Connected").toBool());
    // The bus counts profiles from 0 and the user from 1, so ActiveProfile 2 prints as 3.
    json.Int("profile", state.value("ActiveProfile").toInt() + 1);
    const QStringList names = state.value("ProfileNames").toStringList();
    const int active = state.value("ActiveProfile").toInt();
    // The index and the names are separate properties, so an index outside the list prints an
    // empty name instead of reading past its end.
    json.String("profile_name", active >= 0 && active < names.size()
                                    ? names.at(active).toStdString()
                                    : std::string());
    json.Int("battery", state.value("BatteryPercent").toInt());
    json.Int("dpi_level", state.value("DpiLevel").toInt());
    json.String("firmware", state.value("FirmwareVersion").toString().toStdString());
    json.Bool("game_profiles", state.value("GameProfiles").toBool());
    json.EndObject();
    std::fputs(json.Text().c_str(), stdout);
}

}  // namespace

int RunStatusCommand(std::span<char*> args) {
    if (!args.empty()) return UsageError("status takes no arguments", kStatusUsage);
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "vornexctl";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const std::optional<QString> service = RunningUtility(bus);
    if (!service) return NotRunning();
    const QDBusMessage reply = Call(bus, *service, "org.freedesktop.DBus.Properties", "GetAll",
                                    {QString::fromLatin1(bus::kInterface)});
    if (reply.type() != QDBusMessage::ReplyMessage) return CallFailure(reply);
    PrintStatus(*service, qdbus_cast<QVariantMap>(reply.arguments().value(0)));
    return kExitOk;
}

int RunProfileUse(std::span<char*> args) {
    const std::optional<int> index = ProfileUseIndex(args);
    if (!index) return UsageError("profile use needs a profile number 1..5", kProfileUsage);
    int argc = 1;
    char name[] = "vornexctl";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const std::optional<int> code = DownloadThroughUtility(*index);
    return code ? *code : NotRunning();
}

bool UtilityRunning() {
    return RunningUtility(QDBusConnection::sessionBus()).has_value();
}

// An empty result means only that no service name was registered. Once a utility was found, a
// failed call gives an exit code, so the caller does not go on to write the receiver itself beside
// it.
std::optional<int> DownloadThroughUtility(int index) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const std::optional<QString> service = RunningUtility(bus);
    if (!service) return std::nullopt;
    if (index < 0) {
        const QDBusMessage reply =
            Call(bus, *service, "org.freedesktop.DBus.Properties", "Get",
                 {QString::fromLatin1(bus::kInterface), QStringLiteral("ActiveProfile")});
        if (reply.type() != QDBusMessage::ReplyMessage) return CallFailure(reply);
        // Properties.Get wraps its value in a D-Bus variant, which has to be unwrapped before the
        // number can be read.
        index = qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant().toInt();
    }
    const QDBusMessage reply =
        Call(bus, *service, bus::kInterface, "SelectProfile",
             {QVariant::fromValue(static_cast<uint>(index))}, kDownloadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) return CallFailure(reply);
    return kExitOk;
}

}  // namespace vornex
