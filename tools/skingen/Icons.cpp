// Tray and application icons, and the ICO container written by hand so that one file carries
// every size with its alpha.
#include "Icons.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "Theme.h"

namespace vornex::skingen {
namespace {

// Paints the mouse icon in its connection and battery states and packs it as ICO or PNG bytes.
// PaintTrayIcon draws the picture afresh for each size in kIconSizes instead of scaling one image,
// and EncodeIco places a directory of sizes and offsets before the encoded images. PaintAppIconPng
// reuses the connected drawing for a single PNG. The append helpers write the low byte first, as
// the ICO format requires, whatever the machine's byte order.
void Append16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Append32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// BITMAPINFOHEADER, bottom-up BGRA rows, then the 1-bit AND mask (1 = transparent).
QByteArray EncodeDib(const QImage& source) {
    // PaintIcon works with premultiplied alpha, while the colours stored here must be straight.
    // The 32-bit format also makes reading rows as QRgb valid.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Mask rows are padded to whole 4-byte units: width 16 takes 4 bytes, width 48 takes 8
    // although 6 would hold its bits.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray dib;
    Append32(dib, 40);
    Append32(dib, static_cast<std::uint32_t>(w));
    // An icon's header counts the colour rows and the mask rows together, so a 32-pixel image
    // states 64.
    Append32(dib, static_cast<std::uint32_t>(h * 2));
    Append16(dib, 1);
    Append16(dib, 32);
    Append32(dib, 0);
    // The size of the pixels and mask without the 40-byte header: 16x16 gives 1024 + 64 = 1088.
    Append32(dib, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i)
        Append32(dib, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            dib.append(static_cast<char>(qBlue(row[x])));
            dib.append(static_cast<char>(qGreen(row[x])));
            dib.append(static_cast<char>(qRed(row[x])));
            dib.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray bits(maskStride, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Partly
            // transparent pixels keep a 0 bit and rely on their alpha.
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
        }
        dib.append(bits);
    }
    return dib;
}

// A red disk with a white cross over the lower right: no receiver.
void PaintUnpluggedMark(QPainter& p, int size) {
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kRecord);
    // These are design-box coordinates, so the painter must still carry PaintIcon's scale. The
    // disk spans 25 to 47 of the 48 units.
    p.drawEllipse(QPointF(36, 36), 11, 11);
    // Small icons get thicker strokes: at 16 pixels the scale is a third, so 4.0 units make about
    // 1.3 pixels.
    p.setPen(QPen(Qt::white, size <= 16 ? 4.0 : 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31.5, 31.5), QPointF(40.5, 40.5));
    p.drawLine(QPointF(31.5, 40.5), QPointF(40.5, 31.5));
}

// An upright amber battery over the lower right, empty but for a red bottom bar.
void PaintLowBatteryMark(QPainter& p, int size) {
    const QColor ink(12, 16, 22);
    p.setPen(QPen(ink, size <= 16 ? 3.0 : 2.4));
    p.setBrush(theme::kWarn);
    p.drawRoundedRect(QRectF(30, 21, 16, 25), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(34, 17, 8, 4));
    p.setBrush(theme::kRecord);
    p.drawRect(QRectF(32.5, 37, 11, 6.5));
}

// Drawn in a 48-pixel design box: the mouse seen from above with its ball.
QImage PaintIcon(int size, TrayPicture picture) {
    const bool connected = picture != TrayPicture::kUnplugged;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels; without this the area around the mouse would show them.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 48.0, size / 48.0);
    QPainterPath body;
    body.moveTo(25, 2);
    body.cubicTo(38, 1, 45, 12, 45, 24);
    body.cubicTo(45, 38, 38, 46, 26, 46);
    body.cubicTo(13, 46, 4, 39, 4, 27);
    body.cubicTo(4, 13, 12, 3, 25, 2);
    const QColor shell = connected ? QColor(236, 240, 245) : QColor(128, 136, 148);
    p.setPen(QPen(QColor(12, 16, 22), size <= 16 ? 3.0 : 2.4));
    p.setBrush(shell);
    p.drawPath(body);
    p.setPen(QPen(QColor(12, 16, 22), size <= 16 ? 2.6 : 2.0));
    p.drawLine(QPointF(25, 3), QPointF(25, 19));
    p.setPen(QPen(QColor(12, 16, 22), 2));
    p.setBrush(connected ? theme::kAccent : QColor(70, 76, 86));
    p.drawEllipse(QPointF(17, 31), 9, 9);
    // The marks come last so that they cover the body beneath them.
    if (picture == TrayPicture::kUnplugged) PaintUnpluggedMark(p, size);
    if (picture == TrayPicture::kLowBattery) PaintLowBatteryMark(p, size);
    return image;
}

}  // namespace

QByteArray EncodeIco(const std::vector<QImage>& images) {
    QByteArray header;
    Append16(header, 0);
    Append16(header, 1);
    Append16(header, static_cast<std::uint16_t>(images.size()));
    QByteArray data;
    // Offsets count from the start of the file, past the 6-byte header and 16 bytes per entry:
    // with three images the first begins at 54.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const QImage& image : images) {
        const QByteArray dib = EncodeDib(image);
        // The side is stored in one byte, where 0 stands for 256, so sides must lie between 1 and
        // 256.
        header.append(static_cast<char>(image.width() & 0xFF));
        header.append(static_cast<char>(image.height() & 0xFF));
        header.append('\0');
        header.append('\0');
        Append16(header, 1);
        Append16(header, 32);
        Append32(header, static_cast<std::uint32_t>(dib.size()));
        Append32(header, offset);
        offset += static_cast<std::uint32_t>(dib.size());
        // The data must follow the order of the entries, or the offsets would point at the wrong
        // image.
        data.append(dib);
    }
    return header + data;
}

QByteArray PaintTrayIcon(TrayPicture picture) {
    std::vector<QImage> images;
    for (int size : kIconSizes)
        images.push_back(PaintIcon(size, picture));
    return EncodeIco(images);
}

QByteArray PaintAppIconPng(int size) {
    QByteArray bytes;
    // The buffer writes straight into the byte array, which is declared first so that it outlives
    // the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PaintIcon(size, TrayPicture::kConnected).save(&buffer, "PNG");
    return bytes;
}

}  // namespace vornex::skingen
