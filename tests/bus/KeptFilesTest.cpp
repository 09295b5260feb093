// What the running demo does with its own files when they cannot be read or
// are damaged: the profile in use stays, the bus says so, the file is kept.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <filesystem>
#include <fstream>
#include <string>

#include "DemoOnBus.h"
#include "bus/BusNames.h"
#include "profiles/ProfileFiles.h"
#include "profiles/ProfileRecord.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::DemoOnBus;

// `method` of the demo, once no download runs.
QDBusMessage CallDemo(QDBusConnection& bus, const char* method,
                      const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(bus::kDemoServiceName), QString::fromLatin1(bus::kObjectPath),
        QString::fromLatin1(bus::kInterface), QString::fromLatin1(method));
    call.setArguments(arguments);
    // The end of the start-up download may still be under way.
    QDBusMessage reply;
    test::PollUntil(
        [&] {
            reply = bus.call(call, QDBus::Block, 15000);
            return reply.errorName() != QString::fromLatin1(bus::kErrorBusy);
        },
        10000);
    return reply;
}

QStringList ProfileNames(QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(bus::kDemoServiceName), QString::fromLatin1(bus::kObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call.setArguments({QString::fromLatin1(bus::kInterface), QStringLiteral("ProfileNames")});
    const QDBusMessage reply = bus.call(call);
    if (reply.arguments().isEmpty()) return {};
    return reply.arguments().front().value<QDBusVariant>().variant().toStringList();
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::vector<fs::path> SetAside(const fs::path& config, const std::string& start) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(config)) {
        if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
    }
    return found;
}

// One read error on Default2.pro while the demo runs: Reload fails naming the
// file and why, profile 2 keeps what it held, the file stays until the next
// save sets it aside, and the user is told once.
TEST(KeptFilesTest, AReadErrorOnReloadKeepsTheProfileAndIsNoSuccess) {
    std::string mine;
    const auto prepare = [&](const fs::path& program) {
        fs::create_directories(program / "config");
        ProfileRecord record = DefaultProfileRecord(1);
        SetProfileName(record, u"Mine");
        ASSERT_TRUE(WriteRecordFile(program / "config" / "Default2.pro", record).Ok());
        mine = Bytes(program / "config" / "Default2.pro");
    };
    test::TempFolder flags;
    const fs::path flaky = flags / "flaky";
    DemoOnBus f({"LD_PRELOAD=" VORNEX_TEST_FAULT_SHIM, "VORNEX_FAULT_OPEN=/config/Default2.pro",
                 "VORNEX_FAULT_WHILE=" + flaky.string()},
                prepare);
    ASSERT_TRUE(f.Ready()) << f.demo.Output();
    QDBusConnection bus = f.privateBus.Connect(QStringLiteral("test"));
    ASSERT_EQ(ProfileNames(bus).value(1), QStringLiteral("Mine"));

    std::ofstream(flaky).put('1');
    for (int i = 0; i < 2; ++i) {
        const QDBusMessage reply = CallDemo(bus, "Reload");
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << "a reset is no success";
        EXPECT_TRUE(
            reply.errorMessage().contains("Default2.pro cannot be read: Input/output error"))
            << reply.errorMessage().toStdString();
        EXPECT_EQ(ProfileNames(bus).value(1), QStringLiteral("Mine"));
    }
    const fs::path config = f.programFolder / "config";
    EXPECT_TRUE(Bytes(config / "Default2.pro") == mine);
    EXPECT_TRUE(test::PollUntil(
        [&] { return Count(f.demo.Output(), "Default2.pro cannot be read") == 1; }, 5000))
        << f.demo.Output();

    // Saving the profiles (a switch) writes profile 2 from memory and keeps the unread file.
    const QDBusMessage switched = CallDemo(bus, "SelectProfile", {0u});
    EXPECT_EQ(switched.type(), QDBusMessage::ReplyMessage) << switched.errorMessage().toStdString();
    const std::vector<fs::path> aside = SetAside(config, "Default2.unread-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Bytes(aside[0]) == mine);
    fs::remove(flaky);
    ProfileRecord saved{};
    ASSERT_TRUE(ReadRecordFile(config / "Default2.pro", saved).Ok());
    EXPECT_EQ(ProfileName(saved), u"Mine");
    EXPECT_EQ(Count(f.demo.Output(), "Default2.pro cannot be read"), 1) << f.demo.Output();
}

}  // namespace
}  // namespace vornex
