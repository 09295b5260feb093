// The macro recorder on the Macro page: a key event until its row is on
// screen, and rebuilding a full key-sequence list.
#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include "BenchApp.h"
#include "macros/MacroModel.h"
#include "platform/keyboard/NativeKeys.h"
#include "support/OffscreenProgram.h"
#include "ui/macros/MacroManager.h"
#include "ui/pages/MacroPage.h"
#include "ui/window/MainWindow.h"

namespace vornex::bench {
namespace {

constexpr unsigned kInputA = 30;

// The program with the Macro page in front and one macro to record into.
MacroManager& EmbeddedEditor() {
    static test::OffscreenProgram& program = NewProgram();
    static MacroManager* editor = [] {
        static_cast<void>(program.PlugIn());
        MainWindow& window = program.Window();
        program.Window().activateWindow();
        window.SelectPage(kMacroPage);
        MacroManager& embedded = *static_cast<MacroPage*>(window.PageAt(kMacroPage))->Manager();
        embedded.Macros().AddMacro();
        embedded.Macros().SelectMacro(0);
        return &embedded;
    }();
    return *editor;
}

void SendKey(QWidget& target, bool press) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier,
                    kInputA + kXkbKeycodeOffset, 0, 0);
    QCoreApplication::sendEvent(&target, &event);
}

// One key event while recording: the filter, the recorder, both lists and the
// repaint of the list on screen.
void BM_RecordKeyToRow(benchmark::State& state) {
    MacroManager& editor = EmbeddedEditor();
    QWidget& list = editor.Rows().List();
    editor.Macros().WorkingRecord().delayFlags = 0;
    editor.SetRecording(true, false);
    editor.Capture().SetKeyboardCapture(true, true);
    bool press = true;
    for (auto _ : state) {
        SendKey(list, press);
        press = !press;
        list.repaint();
        if (editor.Rows().Count() >= 38) {
            state.PauseTiming();
            editor.Rows().RebuildSequenceRows(EventList{});
            state.ResumeTiming();
        }
    }
    editor.SetRecording(false, false);
    editor.Capture().SetKeyboardCapture(false, true);
}
BENCHMARK(BM_RecordKeyToRow)->Unit(benchmark::kMicrosecond);

// A macro of 40 events shown anew, as after selecting it.
void BM_RebuildFortyRows(benchmark::State& state) {
    MacroManager& editor = EmbeddedEditor();
    EventList events{};
    for (int i = 0; i < EventList::kMaxEvents; ++i)
        AppendEvent(events, static_cast<std::uint8_t>(1 + i / 2), i % 2 == 0);
    QWidget& list = editor.Rows().List();
    for (auto _ : state) {
        editor.Rows().RebuildSequenceRows(events);
        list.repaint();
    }
}
BENCHMARK(BM_RebuildFortyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornex::bench
