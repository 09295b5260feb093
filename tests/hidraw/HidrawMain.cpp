// main() of the hidraw tests: they need umockdev's preload, so the binary
// starts itself again under umockdev-wrapper; where that cannot work it exits
// with the skip code CTest is told about.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "hidraw/ReceiverEmulator.h"

namespace {

constexpr int kSkipCode = 77;
constexpr const char* kRestarted = "VORNEX_UMOCKDEV_RESTARTED";

bool ListsTestsOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
    }
    return false;
}

int RestartUnderUmockdev(int argc, char** argv) {
    if (std::getenv(kRestarted)) {
        std::fprintf(stderr,
                     "umockdev's preload did not take effect: the hidraw tests are skipped\n");
        return kSkipCode;
    }
    setenv(kRestarted, "1", 1);
    std::vector<char*> args{const_cast<char*>("umockdev-wrapper")};
    args.insert(args.end(), argv, argv + argc);
    args.push_back(nullptr);
    execvp(args[0], args.data());
    std::fprintf(stderr, "umockdev-wrapper cannot run (%s): the hidraw tests are skipped\n",
                 std::strerror(errno));
    return kSkipCode;
}

}  // namespace

int main(int argc, char** argv) {
    const char* preload = std::getenv("LD_PRELOAD");
    const bool preloaded =
        preload && std::string_view(preload).find("umockdev-preload") != std::string_view::npos;
    if (!ListsTestsOnly(argc, argv) &&
        (!preloaded || !vornex::test::ReceiverEmulator::InMockEnvironment())) {
        return RestartUnderUmockdev(argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
