/*
 * Renders a skin description into its state pictures and mask, and writes the definition text that
 * names them. PaintState paints background, decorations and elements in that order, so later ones
 * cover earlier ones. The Over, Down and Disable pictures are then flattened outside the elements.
 * The definition text gets its picture names from PictureFileName, which the code that saves the
 * pictures uses too.
 */
#include "SkinPictures.h"

#include <QPainterPath>
#include <QRegion>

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

void PaintBackground(QPainter& p, const SkinDescription& skin) {
    if (!skin.window) {
        p.fillRect(QRect(QPoint(0, 0), skin.size), theme::kPage);
        return;
    }
    p.fillRect(QRect(QPoint(0, 0), skin.size), theme::kWindow);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(theme::kPanelEdge, 1.5));
    p.setBrush(Qt::NoBrush);
    // The outline is one unit smaller and moved by half a unit: on a skin 300 wide it runs from
    // 0.5 to 299.5. That keeps most of the 1.5-wide pen inside the picture, with only 0.25 cut off
    // at the border.
    p.drawPath(WindowOutline(skin.size - QSize(1, 1)).translated(0.5, 0.5));
}

QImage PaintState(const SkinDescription& skin, State state, int scale) {
    QImage image = NewPicture(skin.size, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!skin.families.isEmpty()) SetTypeface(p, skin.families);
    PaintBackground(p, skin);
    for (const Decoration& decoration : skin.decorations)
        PaintDecoration(p, decoration);
    // PaintBackground turns smoothing on for window skins only; the elements of page skins need it
    // as well.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Element& element : skin.elements) {
        PaintLook(p, element, state, kHorizontalThumbSize.width());
    }
    return image;
}

// White is transparent; the corners are cut without smoothing so the region is exact.
QImage PaintMask(const SkinDescription& skin, int scale) {
    QImage mask = NewPicture(skin.size, scale);
    mask.fill(theme::kMaskClear);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kMaskSolid);
    // The outline has the skin's full size here, without the inset of the painted edge, so the
    // solid area reaches the border of the picture.
    p.drawPath(WindowOutline(skin.size));
    return mask;
}

// The engine copies from the Over, Down and Disable pictures only inside
// elements (sheared ones reach dx further), so everything else of them is one
// flat colour: it compresses to almost nothing. A margin covers rounding.
void ClearOutsideElements(QImage& picture, const SkinDescription& skin) {
    constexpr int kMargin = 2;
    QRegion kept;
    for (const Element& element : skin.elements) {
        const QRect& r = element.rect;
        // A rect at x 10, 100 wide, with dx 8 covers 10 to 109 and, shifted, 18 to 117; together
        // with the margin 8 to 119 is kept. A negative dx extends the area to the left in the same
        // way.
        kept +=
            r.united(r.translated(element.dx, 0)).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }
    QPainter p(&picture);
    p.setClipRegion(QRegion(QRect(QPoint(0, 0), skin.size)) - kept);
    // This is the same colour choice as in PaintBackground, so the cleared area matches the plain
    // background of the Normal picture.
    p.fillRect(QRect(QPoint(0, 0), skin.size), skin.window ? theme::kWindow : theme::kPage);
}

QImage PaintElementState(const SkinDescription& skin, State state, int scale) {
    QImage picture = PaintState(skin, state, scale);
    ClearOutsideElements(picture, skin);
    return picture;
}

}  // namespace

SkinPictures PaintSkin(const SkinDescription& skin, int scale) {
    SkinPictures pictures;
    // Only Normal keeps its decorations outside the elements; the other three pass through
    // PaintElementState, which clears them.
    pictures.normal = PaintState(skin, State::Normal, scale);
    pictures.over = PaintElementState(skin, State::Over, scale);
    pictures.down = PaintElementState(skin, State::Down, scale);
    pictures.disable = PaintElementState(skin, State::Disabled, scale);
    if (skin.window) pictures.mask = PaintMask(skin, scale);
    return pictures;
}

QString PictureFileName(const SkinDescription& skin, const char* state) {
    // Both arguments are filled in together, so a percent sign in the stem is not taken for a
    // place marker. The stem "skin_config" with the state "over" gives "skin_config_over.png".
    return QStringLiteral("%1_%2.png")
        .arg(QString::fromLatin1(skin.stem.data(), static_cast<qsizetype>(skin.stem.size())),
             QLatin1StringView(state));
}

QString SpokenName(const Element& element) {
    if (!element.spoken.isEmpty()) return element.spoken;
    switch (element.look) {
        case Look::Button:
        case Look::PrimaryButton:
        case Look::Tab:
        case Look::Radio:
        case Look::Check:
        case Look::Record:
        case Look::DropDown:
        case Look::Caption:
        case Look::Link:
            return element.label;
        // The label of the other looks does not serve as a name: a Slider's, for instance, holds
        // tick labels separated by '|'. Such an element gets a name only through `spoken`.
        default:
            return {};
    }
}

QString SkinDefinitionText(const SkinDescription& skin) {
    QString text = QStringLiteral("; Drawn by tools/skingen: change the skin there, not here.\n");
    text += QStringLiteral("[SCREEN]\n");
    // This is the condition under which PaintSkin draws a mask; the two must stay the same, or the
    // entry would name a picture that does not exist.
    if (skin.window) text += QStringLiteral("Mask=%1\n").arg(PictureFileName(skin, "mask"));
    text += QStringLiteral("Normal=%1\n").arg(PictureFileName(skin, "normal"));
    text += QStringLiteral("Over=%1\n").arg(PictureFileName(skin, "over"));
    text += QStringLiteral("Down=%1\n").arg(PictureFileName(skin, "down"));
    text += QStringLiteral("Disable=%1\n").arg(PictureFileName(skin, "disable"));
    // Line breaks would end the entry.
    if (!skin.title.isEmpty()) text += QStringLiteral("Title=%1\n").arg(skin.title.simplified());
    if (!skin.description.isEmpty())
        text += QStringLiteral("Description=%1\n").arg(skin.description.simplified());
    text += QStringLiteral("\n[BUTTONPOS]\n");
    int key = 1;
    for (const Element& e : skin.elements) {
        // Positions are in the skin's units, whatever scale the pictures have. A first element at
        // (20, 30), 100 x 24 with dx 8, gives "Button1=", its name and ",20,30,100,24,8,0"; a
        // spoken name "OK" then adds ",OK".
        text += QStringLiteral("Button%1=%2,%3,%4,%5,%6,%7,0")
                    .arg(key++)
                    .arg(QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())))
                    .arg(e.rect.x())
                    .arg(e.rect.y())
                    .arg(e.rect.width())
                    .arg(e.rect.height())
                    .arg(e.dx);
        // Line breaks would end the entry; the loader reads the rest of the line as the name.
        const QString spoken = SpokenName(e).simplified();
        if (!spoken.isEmpty()) text += u',' + spoken;
        text += u'\n';
    }
    return text;
}

}  // namespace vornex::skingen
