#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <filesystem>

#include "config/ReceiverIds.h"
#include "hidraw/HidrawFixture.h"

namespace vornex::test {
namespace {

// vornexctl from a portable copy, so its files stay in a folder of the test's,
// run as its own process under the same test bed (it inherits umockdev's
// preload and UMOCKDEV_DIR).
class VornexctlUnderUmockdev {
  public:
    VornexctlUnderUmockdev() {
        const std::filesystem::path tool = VORNEXCTL_PATH;
        copy_file(tool, folder / "vornexctl");
        copy_file(tool.parent_path() / "config-set.ini", folder / "config-set.ini");
    }

    struct Run {
        int exitCode = -1;
        QStringList out;
        QString err;
    };

    // `prefix` runs before the tool (setpriv).
    Run Start(QStringList arguments, const QStringList& prefix = {}) {
        QProcess process;
        const QString tool = QString::fromStdString((folder / "vornexctl").string());
        if (prefix.isEmpty()) {
            process.start(tool, arguments);
        } else {
            arguments.prepend(tool);
            process.start(prefix.front(), prefix.mid(1) + arguments);
        }
        Run run;
        if (!process.waitForFinished(30000)) return run;
        run.exitCode = process.exitCode();
        run.out = QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        run.err = process.readAllStandardError();
        return run;
    }

    TempFolder folder;
};

QString LineOf(const QStringList& lines, const std::string& node) {
    for (const QString& line : lines) {
        if (line.startsWith(QString::fromStdString(node + "  "))) return line;
    }
    return {};
}

TEST(HidrawVornexctlTest, DevicesSaysWhichInterfaceIsTheReceiverAndWhy) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    VornexctlUnderUmockdev ctl;
    const auto run = ctl.Start({"devices"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString vendor = LineOf(run.out, emulator.Node(ReceiverEmulator::kVendor));
    const QString ids = QString::asprintf("%04X:%04X", kDefaultReceiverVid, kDefaultReceiverPid);
    EXPECT_TRUE(vendor.contains(ids + "  usage F1F2:F1F2  in 6 out 7")) << vendor.toStdString();
    EXPECT_TRUE(vendor.endsWith("the receiver")) << vendor.toStdString();
    const QString mouse = LineOf(run.out, emulator.Node(ReceiverEmulator::kMouse));
    EXPECT_TRUE(mouse.contains("usage 0001:0002")) << mouse.toStdString();
    EXPECT_TRUE(mouse.endsWith("usage page and usage are not F1F2")) << mouse.toStdString();
}

// The download through /dev/hidrawN prints the same trace as the same
// download into the simulated receiver, and the firmware behind the node got
// exactly those reports.
TEST(HidrawVornexctlTest, DownloadWithoutSimPrintsTheSameTraceAsWithSim) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    VornexctlUnderUmockdev sim;
    const auto expected = sim.Start({"download", "--sim", "--trace", "--profile", "2"});
    ASSERT_EQ(expected.exitCode, 0) << expected.err.toStdString();
    ASSERT_EQ(expected.out.size(), 30);

    VornexctlUnderUmockdev real;
    const auto run = real.Start({"download", "--trace", "--profile", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, expected.out);
    QStringList firmware;
    for (const std::string& line : emulator.Trace())
        firmware << QString::fromStdString(line);
    EXPECT_EQ(firmware, expected.out);
}

// The receiver's node refuses us (no udev rule): devices and download name
// the node, say access was refused and which rule grants it. Root is run
// without CAP_DAC_OVERRIDE, so the node's mode counts for it too.
TEST(HidrawVornexctlTest, ANodeThatRefusesOpeningNamesTheNodeAndTheUdevRule) {
    ReceiverEmulator emulator(kDefaultReceiverVid, kDefaultReceiverPid);
    emulator.Plug(false);
    const std::filesystem::path node = emulator.NodeFile(ReceiverEmulator::kVendor);
    struct stat before {};
    ASSERT_EQ(::stat(node.c_str(), &before), 0);
    ASSERT_EQ(::chmod(node.c_str(), 0), 0);
    QStringList unprivileged;
    if (::geteuid() == 0) {
        unprivileged = {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
    }
    VornexctlUnderUmockdev ctl;
    const std::string vendor = emulator.Node(ReceiverEmulator::kVendor);

    const auto devices = ctl.Start({"devices"}, unprivileged);
    const QString line = LineOf(devices.out, vendor);
    EXPECT_TRUE(line.contains("the receiver (no permission to open it: the udev rule"))
        << line.toStdString() << devices.err.toStdString();
    EXPECT_TRUE(line.contains("70-vornex-receiver.rules")) << line.toStdString();

    const auto download = ctl.Start({"download"}, unprivileged);
    EXPECT_NE(download.exitCode, 0);
    EXPECT_TRUE(download.err.contains(
        QString::fromStdString(vendor + " is the receiver but cannot be opened")))
        << download.err.toStdString();
    EXPECT_TRUE(download.err.contains("Permission denied")) << download.err.toStdString();
    EXPECT_TRUE(download.err.contains("70-vornex-receiver.rules")) << download.err.toStdString();
    EXPECT_TRUE(emulator.Trace().empty());
    ::chmod(node.c_str(), before.st_mode & 07777);
}

}  // namespace
}  // namespace vornex::test
