// A whole skin: a definition and its pictures in a folder, made into a skin on
// a window as the program does, painted, and moved over by the pointer.
//
// Input: the definition, then any number of files, each introduced by a line
// "--8<-- NAME" (NAME as the definition names it, e.g. normal.bmp).
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "skin/Skin.h"
#include "skin/SkinPicture.h"
#include "skin/SkinView.h"
#include "support/FuzzFolder.h"
#include "support/QtOnce.h"

namespace {

using namespace vornex;

constexpr std::string_view kFileMark = "\n--8<-- ";

// Writes the definition as skin.ini and every named part beside it.
void WriteSkinFolder(const fuzz::FuzzFolder& folder, std::string_view input) {
    std::size_t mark = input.find(kFileMark);
    folder.Write("skin.ini", input.substr(0, mark));
    while (mark != std::string_view::npos) {
        const std::size_t nameStart = mark + kFileMark.size();
        const std::size_t nameEnd = input.find('\n', nameStart);
        if (nameEnd == std::string_view::npos) return;
        const std::size_t next = input.find(kFileMark, nameEnd);
        const std::string_view name = input.substr(nameStart, nameEnd - nameStart);
        const std::string_view content =
            input.substr(nameEnd + 1, next == std::string_view::npos ? next : next - nameEnd - 1);
        if (SkinFilePath(folder.path(), name) && name != "skin.ini") folder.Write(name, content);
        mark = next;
    }
}

void MovePointer(QWidget& view, int x, int y) {
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    fuzz::EnsureQtApplication();
    folder.Clear();
    WriteSkinFolder(folder, std::string_view(reinterpret_cast<const char*>(data), size));

    QWidget owner;
    auto skin = CreateSkin(folder.path(), "skin.ini", &owner, nullptr, 0, 0);
    if (!skin) {
        if (skin.Reason().empty()) fuzz::Broken("a refused skin without a reason");
        return 0;
    }
    (void)owner.grab();
    if (auto* view = owner.findChild<SkinView*>()) {
        for (const auto& point : {QPoint(0, 0), QPoint(10, 10), QPoint(view->width() - 1, 5)})
            MovePointer(*view, point.x(), point.y());
    }
    return 0;
}
