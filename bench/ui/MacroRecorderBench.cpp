// The macro recorder on the Macro page: a key event until its row is on
// screen, and rebuilding a full key-sequence list.
#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include "BenchApp.h"
#include "macros/MacroModel.h"
#include "platform/keyboard/NativeKeys.h"
#include "support/OffscreenProgram.h"
#include "ui/macros/FormSetup.h"
#include "ui/window/MainWindow.h"

namespace vornex::bench {
namespace {

constexpr unsigned kInputA = 30;

// The program with the Macro page in front and one macro to record into.
TFormSetup& EmbeddedEditor() {
    App();
    static test::OffscreenProgram program;
    static TFormSetup* editor = [] {
        static_cast<void>(program.PlugIn());
        MainWindow& window = *program.form->Window();
        program.form->activateWindow();
        window.SelectPage(kMacroPage);
        TFormSetup& embedded = MacroEditorOf(window.Context());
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
    TFormSetup& editor = EmbeddedEditor();
    QWidget& list = editor.Rows().Active();
    editor.Macros().WorkingRecord().delayFlags = 0;
    editor.SetRecording(true, false);
    editor.SetKeyboardCapture(true, true);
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
    editor.SetKeyboardCapture(false, true);
}
BENCHMARK(BM_RecordKeyToRow)->Unit(benchmark::kMicrosecond);

// A macro of 40 events shown anew, as after selecting it.
void BM_RebuildFortyRows(benchmark::State& state) {
    TFormSetup& editor = EmbeddedEditor();
    EventList events{};
    for (int i = 0; i < EventList::kMaxEvents; ++i)
        AppendEvent(events, static_cast<std::uint8_t>(1 + i / 2), i % 2 == 0);
    QWidget& list = editor.Rows().Active();
    for (auto _ : state) {
        editor.Rows().RebuildSequenceRows(events);
        list.repaint();
    }
}
BENCHMARK(BM_RebuildFortyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornex::bench
