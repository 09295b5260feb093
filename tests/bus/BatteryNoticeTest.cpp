// The low battery notice: when a reading is worth one, and the call a
// notification server receives on a private bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <vector>

#include "PrivateBus.h"
#include "bus/BatteryNotice.h"

namespace vornex {
namespace {

using test::PrivateBus;

// Feeds each row's readings in order to one watch and compares the notices it gave. There are two
// thresholds, 15 and 5, and each gives at most one notice until a reading above 15 arms both
// again. A negative reading stands for an unknown level.
TEST(LowBatteryWatch, OncePerDischargeAt15AndAt5) {
    struct Case {
        const char* what;
        std::vector<int> readings;
        std::vector<int> notices;
    };
    // In the first row 15 gives a notice, 14 and 12 stay silent, 5 gives the second, 4 is silent,
    // 30 re-arms and 14 gives a new one. In the second row 3 passes both thresholds at once and
    // gives a single notice, so the later 5 is silent too. In the fifth row the last 15 does not
    // re-arm, because only a reading above 15 does.
    const Case cases[] = {
        {"a discharge, a charge, another discharge", {20, 15, 14, 12, 5, 4, 30, 14}, {15, 5, 14}},
        {"straight to very low: one notice", {40, 3, 2, 5}, {3}},
        {"unknown readings change nothing", {14, -1, 13, -1, 5}, {14, 5}},
        {"back above 15 only re-arms", {12, 16, 12, 16, 11}, {12, 12, 11}},
        {"around the threshold without charging", {15, 15, 14, 15}, {15}},
        {"a full battery", {100, 90, 80}, {}},
    };
    for (const Case& c : cases) {
        // The watch remembers what it has already told, so each row needs a fresh one.
        LowBatteryWatch watch;
        std::vector<int> notices;
        for (const int reading : c.readings) {
            if (const std::optional<int> notice = watch.Reading(reading))
                notices.push_back(*notice);
        }
        EXPECT_EQ(notices, c.notices) << c.what;
    }
}

TEST(LowBatteryText, SaysThePercent) {
    EXPECT_EQ(LowBatteryText(12), QStringLiteral("Mouse battery low: 12 %"));
}

// A notification server of the test's own: records each Notify.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    // The fields stand in the order of Notify's parameters, because Notify fills the struct by
    // position.
    struct Call {
        QString appName;
        uint replacesId;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    std::vector<Call> calls;

  public slots:
    // Q_SCRIPTABLE is needed because the tests register this object with ExportScriptableSlots;
    // without it the slot would not be exported. The parameter types make up the D-Bus signature
    // that a caller's message has to match.
    Q_SCRIPTABLE uint Notify(const QString& appName, uint replacesId, const QString& icon,
                             const QString& summary, const QString& body,
                             const QStringList& actions, const QVariantMap& hints, int timeout) {
        calls.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
        // The size is taken after the push, so the first notice gets id 41 and the second 42. An
        // id that is neither 0 nor 1 cannot be mistaken for a default or a plain count.
        return 40 + static_cast<uint>(calls.size());
    }
};

// Checks the fields of a first notice, then that the second one carries the id the server answered
// to the first.
TEST(BatteryNotifier, CallsTheNotificationServerAndReplacesItsLastNotice) {
    PrivateBus bus;
    QDBusConnection server = bus.Connect(QStringLiteral("server"));
    FakeNotifications notifications;
    // The object is exported before the name is claimed, so whoever finds the name also finds the
    // object behind it.
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                      &notifications, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

    BatteryNotifier notifier(bus.Connect(QStringLiteral("utility")), QStringLiteral("Trackball"),
                             QStringLiteral("/opt/trackball/battery-low.png"));
    notifier.Notify(12);
    // The fake server lives in this thread and gets its calls from the event loop, which
    // QTRY_COMPARE keeps running while it waits.
    QTRY_COMPARE(notifications.calls.size(), std::size_t{1});
    const FakeNotifications::Call& first = notifications.calls[0];
    EXPECT_EQ(first.appName, QStringLiteral("Trackball"));
    EXPECT_EQ(first.replacesId, 0u);
    EXPECT_EQ(first.icon, QStringLiteral("/opt/trackball/battery-low.png"));
    EXPECT_EQ(first.summary, QStringLiteral("Mouse battery low: 12 %"));
    EXPECT_EQ(first.hints.value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_EQ(first.timeout, -1);

    // The answer's id has arrived when the next notice goes.
    QTest::qWait(200);
    // 4 is under the lower threshold, so the urgency rises from 1 to 2. Without the wait above,
    // the notifier might not know id 41 yet and could not name it as the notice to replace.
    notifier.Notify(4);
    QTRY_COMPARE(notifications.calls.size(), std::size_t{2});
    EXPECT_EQ(notifications.calls[1].replacesId, 41u);
    EXPECT_EQ(notifications.calls[1].summary, QStringLiteral("Mouse battery low: 4 %"));
    EXPECT_EQ(notifications.calls[1].hints.value(QStringLiteral("urgency")).toInt(), 2);
}

// A bus without a notification server: the notice says it was not taken, so
// the caller can show it another way; with the server it says nothing.
TEST(DesktopNotifier, TellsWhenNoServerTookTheNotice) {
    // Nothing has claimed the notification name on this bus yet, so the first notice has to end in
    // the callback.
    PrivateBus bus;
    DesktopNotifier notifier(bus.Connect(QStringLiteral("utility")), QStringLiteral("Trackball"),
                             QString());
    bool failed = false;
    notifier.Notify(QStringLiteral("running"), 1, [&failed] { failed = true; });
    QTRY_VERIFY(failed);

    QDBusConnection server = bus.Connect(QStringLiteral("server"));
    FakeNotifications notifications;
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                      &notifications, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // The first notice set the flag, so it is cleared before the second one is judged.
    failed = false;
    notifier.Notify(QStringLiteral("running"), 1, [&failed] { failed = true; });
    QTRY_COMPARE(notifications.calls.size(), std::size_t{1});
    QTest::qWait(100);  // the answer comes back
    EXPECT_FALSE(failed);
    EXPECT_EQ(notifications.calls[0].summary, QStringLiteral("running"));
}

}  // namespace
}  // namespace vornex

#include "BatteryNoticeTest.moc"
