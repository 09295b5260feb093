#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace vornex::skingen {

// Thumbs of horizontal sliders are 14 x 20; vertical ones the same turned.
inline constexpr QSize kHorizontalThumbSize{14, 20};

struct NamedImage {
    QString fileName;
    QImage image;
};

// The eight "scroll_arrow_*.bmp" thumbs. Each is drawn on the key colour the
// engine reads from the edge pixel of its orientation, with a one-pixel margin
// so that pixel is never covered. File names are the 1x ones at any scale.
std::vector<NamedImage> PaintSliderThumbs(int scale = 1);

}  // namespace vornex::skingen
