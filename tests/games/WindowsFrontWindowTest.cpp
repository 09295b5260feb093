// The front window on Windows: a program that comes to the front is reported
// by the foreground event, with its process, and the process table names its
// program file; the program's own windows are never taken for a game.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "games/ProcessTable.h"
#include "games/WindowsFrontWindow.h"

namespace vornex {
namespace {

// A program of the system's that opens a window of its own.
struct Notepad {
    PROCESS_INFORMATION process{};
    bool started = false;

    Notepad() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        wchar_t command[] = L"notepad.exe";
        started = CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process) != FALSE;
    }
    ~Notepad() {
        if (!started) return;
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
};

TEST(WindowsFrontWindow, AProgramComingToTheFrontIsReportedWithItsProcess) {
    WindowsFrontWindow front;
    ASSERT_TRUE(front.Available()) << front.UnavailableReason().toStdString();
    QSignalSpy changes(&front, &WindowsFrontWindow::frontChanged);

    const Notepad notepad;
    ASSERT_TRUE(notepad.started);
    const auto pid = static_cast<ProcessId>(notepad.process.dwProcessId);
    QElapsedTimer clock;
    clock.start();
    while (front.FrontProcess() != pid && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(front.FrontProcess(), pid);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).value<ProcessId>(), pid);

    const SystemProcessTable processes;
    const auto program = processes.Executable(pid);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->filename().wstring(), L"notepad.exe");
    EXPECT_EQ(processes.Executable(0), std::nullopt);
}

}  // namespace
}  // namespace vornex
