// main() of the hidraw tests: they need umockdev's preload, so the binary
// starts itself again under umockdev-wrapper; where that cannot work it exits
// with the skip code CTest is told about.
#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

#include "hidraw/ReceiverEmulator.h"

namespace {

bool ListsTestsOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!ListsTestsOnly(argc, argv)) {
        if (const auto skip = vornex::test::ReceiverEmulator::RestartUnderUmockdev(argv)) {
            return *skip;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
