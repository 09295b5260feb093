#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "skin/SkinTypes.h"

namespace vornex {

// Fonts are sized as on a 96-dpi screen so that a skin looks the same everywhere.
int PointsToPixels(int points);
QFont MakeSkinFont(const QString& family, const SkinFont& font);

enum class TextPlacement {
    Element,  // Align and Wrap of the element decide
    Spinner,  // one line, centred both ways
};

struct TextLayout {
    TextPlacement placement = TextPlacement::Element;
    TextAlign align = TextAlign::Left;
    bool wrap = false;
};

// Draws `text` clipped to `rect`: one line with an ellipsis at the end, or, when
// wrapped, broken at word boundaries and centred vertically as a block. Returns
// the box it may have drawn into: a wrapped block taller than `rect` starts
// above it.
QRect DrawSkinText(QImage& target, const QFont& font, SkinColor color, const QString& text,
                   const SkinRect& rect, const TextLayout& layout);

// The box the text takes when drawn in `rect`: placed as DrawSkinText places it,
// except that a wrapped box starts at the rectangle's top.
SkinRect MeasureTextBox(const QFont& font, const QString& text, const SkinRect& rect,
                        const TextLayout& layout);

}  // namespace vornex
