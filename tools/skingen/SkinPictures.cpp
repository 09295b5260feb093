#include "SkinPictures.h"

#include <QPainterPath>

#include "Painting.h"
#include "Theme.h"
#include "Thumbs.h"

namespace vornex::skingen {
namespace {

QPainterPath WindowOutline(const QSize& size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), theme::kWindowRadius,
                        theme::kWindowRadius);
    return path;
}

void PaintBackground(QPainter& p, const SkinSpec& spec) {
    if (!spec.window) {
        p.fillRect(QRect(QPoint(0, 0), spec.size), theme::kPage);
        return;
    }
    p.fillRect(QRect(QPoint(0, 0), spec.size), theme::kWindow);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(theme::kPanelEdge, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(WindowOutline(spec.size - QSize(1, 1)).translated(0.5, 0.5));
}

QImage PaintState(const SkinSpec& spec, State state) {
    QImage image(spec.size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintBackground(p, spec);
    for (const Decoration& decoration : spec.decorations)
        PaintDecoration(p, decoration);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Element& element : spec.elements) {
        PaintLook(p, element, state, kHorizontalThumbSize.width());
    }
    return image;
}

// White is transparent; the corners are cut without smoothing so the region is exact.
QImage PaintMask(const SkinSpec& spec) {
    QImage mask(spec.size, QImage::Format_RGB32);
    mask.fill(theme::kMaskClear);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kMaskSolid);
    p.drawPath(WindowOutline(spec.size));
    return mask;
}

}  // namespace

SkinPictures PaintSkin(const SkinSpec& spec) {
    SkinPictures pictures;
    pictures.normal = PaintState(spec, State::Normal);
    pictures.over = PaintState(spec, State::Over);
    pictures.down = PaintState(spec, State::Down);
    pictures.disable = PaintState(spec, State::Disabled);
    if (spec.window) pictures.mask = PaintMask(spec);
    return pictures;
}

QString PictureFileName(const SkinSpec& spec, const char* state) {
    return QStringLiteral("%1_%2.bmp")
        .arg(QString::fromLatin1(spec.stem.data(), static_cast<qsizetype>(spec.stem.size())),
             QLatin1StringView(state));
}

QString SkinDefinitionText(const SkinSpec& spec) {
    QString text = QStringLiteral("; Drawn by tools/skingen: change the skin there, not here.\n");
    text += QStringLiteral("[SCREEN]\n");
    if (spec.window) text += QStringLiteral("Mask=%1\n").arg(PictureFileName(spec, "mask"));
    text += QStringLiteral("Normal=%1\n").arg(PictureFileName(spec, "normal"));
    text += QStringLiteral("Over=%1\n").arg(PictureFileName(spec, "over"));
    text += QStringLiteral("Down=%1\n").arg(PictureFileName(spec, "down"));
    text += QStringLiteral("Disable=%1\n").arg(PictureFileName(spec, "disable"));
    text += QStringLiteral("\n[BUTTONPOS]\n");
    int key = 1;
    for (const Element& e : spec.elements) {
        text += QStringLiteral("Button%1=%2,%3,%4,%5,%6,%7,0\n")
                    .arg(key++)
                    .arg(QString::fromStdString(e.name))
                    .arg(e.rect.x())
                    .arg(e.rect.y())
                    .arg(e.rect.width())
                    .arg(e.rect.height())
                    .arg(e.dx);
    }
    return text;
}

}  // namespace vornex::skingen
