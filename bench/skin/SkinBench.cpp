// Painting and pointer cost of an 800 x 600 skin with 60 elements.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

#include "skin/Skin.h"

namespace vornex {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kColumns = 10;
constexpr int kRows = 6;
// Cells are 800 / 10 = 80 by 600 / 6 = 100 pixels; both divisions are exact, so the grid covers
// the whole picture.
constexpr int kCellWidth = kWidth / kColumns;
constexpr int kCellHeight = kHeight / kRows;

// QApplication keeps references to argc and argv, so they are static like the object itself. The
// platform is set before the constructor reads it, and a value already in the environment wins.
QApplication& App() {
    static int argc = 1;
    static char name[] = "vornex_skin_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A temporary skins folder with four gradient state pictures and a grid of
// 60 elements, every third one sheared; each element gets a text.
class BenchSkin {
  public:
    BenchSkin() {
        const std::filesystem::path folder(dir_.path().toStdString());
        const char* states[] = {"normal.bmp", "over.bmp", "down.bmp", "disable.bmp"};
        for (int i = 0; i < 4; ++i) {
            QImage picture(kWidth, kHeight, QImage::Format_RGB888);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // The shift per state makes the pictures differ at the same point: the top
                    // left pixel is (0, 0, 0) in the first and (60, 30, 90) in the second. qRgb
                    // keeps the low eight bits, so the last state's blue of 270 becomes 14.
                    picture.setPixel(x, y, qRgb((x + 60 * i) & 0xFF, (y + 30 * i) & 0xFF, 90 * i));
                }
            }
            picture.save(QString::fromStdString((folder / states[i]).string()), "BMP");
        }
        std::string ini =
            "[SCREEN]\nNormal=normal.bmp\nOver=over.bmp\nDown=down.bmp\nDisable=disable.bmp\n"
            "[BUTTONPOS]\n";
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int index = row * kColumns + column;
                // Index 12 is row 1, column 2 and gives `e12=E12,164,104,72,92,10,0`. The margin
                // of 4 pixels on each side leaves strips of background between elements, which the
                // background benchmark points at.
                ini += "e" + std::to_string(index) + "=E" + std::to_string(index) + "," +
                       std::to_string(column * kCellWidth + 4) + "," +
                       std::to_string(row * kCellHeight + 4) + "," +
                       std::to_string(kCellWidth - 8) + "," + std::to_string(kCellHeight - 8) +
                       (index % 3 == 0 ? ",10,0\n" : "\n");
            }
        }
        QFile file(QString::fromStdString((folder / "bench.ini").string()));
        file.open(QIODevice::WriteOnly);
        file.write(ini.data(), static_cast<qint64>(ini.size()));
        // Closing flushes the text to the disk before CreateSkin looks for the file.
        file.close();
        owner_.resize(kWidth, kHeight);
        skin_ = CreateSkin(
                    folder, "bench.ini", &owner_, [](Skin*, SkinElement*) {}, 0, 0)
                    .Value();
        for (int index = 0; index < kColumns * kRows; ++index) {
            const std::string name = "E" + std::to_string(index);
            skin_->SetTextFont(name, QString("Element %1").arg(index),
                               {.Size = 10, .Style = FontStyle::Bold},
                               {.align = TextAlign::Center});
        }
    }

    Skin& skin() { return *skin_; }

  private:
    QTemporaryDir dir_;
    QWidget owner_;
    // Declared last so that it is destroyed first, while the owner widget and the folder handed to
    // CreateSkin still exist.
    std::unique_ptr<Skin> skin_;
};

// One skin, built at the first call, serves the benchmarks here, so pointer state left by one
// reaches the next. The application's static is finished first and therefore outlives the skin at
// exit.
BenchSkin& SharedSkin() {
    App();  // before any widget
    static BenchSkin skin;
    return skin;
}

void BM_PaintAll(benchmark::State& state) {
    Skin& skin = SharedSkin().skin();
    for (auto _ : state)
        skin.PaintAll();
}
BENCHMARK(BM_PaintAll)->Unit(benchmark::kMicrosecond);

// A pointer that crosses from element to element on every move: two elements
// change their look, are repainted and the composition is shown.
void BM_PointerMoveAcrossElements(benchmark::State& state) {
    Skin& skin = SharedSkin().skin();
    int step = 0;
    for (auto _ : state) {
        const int column = step % kColumns;
        const int row = (step / kColumns) % kRows;
        // Aims at the middle of a cell, row by row: step 23 is column 3, row 2, so the point (280,
        // 250). Step 60 starts over at the first cell.
        skin.Pointer().Track(column * kCellWidth + kCellWidth / 2,
                             row * kCellHeight + kCellHeight / 2, false, true);
        ++step;
    }
    // The skin is shared, so the pointer state is cleared for whichever benchmark runs next.
    skin.ResetPointer();
}
BENCHMARK(BM_PointerMoveAcrossElements)->Unit(benchmark::kMicrosecond);

// A pointer that moves inside one element: nothing changes, only hit tests run.
void BM_PointerMoveWithinElement(benchmark::State& state) {
    Skin& skin = SharedSkin().skin();
    int step = 0;
    for (auto _ : state) {
        // x runs from 40 to 47 at y = 50, well inside the first element, which is placed at 4 and
        // is 72 wide.
        skin.Pointer().Track(kCellWidth / 2 + (step & 7), kCellHeight / 2, false, true);
        ++step;
    }
    skin.ResetPointer();
}
BENCHMARK(BM_PointerMoveWithinElement)->Unit(benchmark::kMicrosecond);

// A held button sliding over the background drags nothing and paints nothing.
void BM_PointerMoveOverBackground(benchmark::State& state) {
    Skin& skin = SharedSkin().skin();
    int step = 0;
    for (auto _ : state) {
        // The points (2, 2) and (2, 3) alternate, so the position changes on each call yet stays
        // in the margin before the first element's corner at (4, 4).
        skin.Pointer().Track(2, 2 + (step & 1), false, true);
        ++step;
    }
}
BENCHMARK(BM_PointerMoveOverBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornex
