#pragma once

#include <QByteArray>
#include <QImage>

namespace vornex::skingen {

// `image` as an 8-bit RGB PNG without row filters, at full compression: flat
// interface art packs smaller that way than with filters, and decodes about
// three times faster, which every start of the program pays. Empty on failure.
QByteArray EncodePng(const QImage& image);

}  // namespace vornex::skingen
