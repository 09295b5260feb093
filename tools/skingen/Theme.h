#pragma once

#include <QColor>
#include <QFont>

namespace vornex::skingen::theme {

// A calm dark theme with one accent: the colour the program uses for highlighted texts.
inline const QColor kAccent{28, 168, 204};
inline const QColor kAccentDark{18, 112, 140};
inline const QColor kAccentSoft{28, 168, 204, 60};

inline const QColor kWindow{20, 24, 30};
inline const QColor kTitle{26, 31, 39};
inline const QColor kPage{28, 34, 43};
inline const QColor kPanel{35, 42, 53};
inline const QColor kPanelEdge{50, 59, 72};
// Fields are dark so that the inverse of their centre pixel, which the engine
// takes as the default text colour, is a light grey.
inline const QColor kField{18, 22, 28};
inline const QColor kFieldEdge{58, 68, 82};

inline const QColor kButton{44, 52, 64};
inline const QColor kButtonEdge{64, 75, 90};
inline const QColor kButtonOver{54, 66, 81};
inline const QColor kButtonDown{16, 96, 120};
inline const QColor kDisabledFill{30, 35, 42};
inline const QColor kDisabledText{88, 98, 112};

inline const QColor kText{230, 234, 240};
inline const QColor kTextMuted{139, 150, 165};
inline const QColor kWarn{232, 163, 61};
inline const QColor kRecord{229, 72, 77};
// The transparent colour of masks.
inline const QColor kMaskClear{255, 255, 255};
inline const QColor kMaskSolid{0, 0, 0};

inline constexpr int kWindowRadius = 14;

// DejaVu Sans is present on every Debian desktop, and so is WenQuanYi Micro Hei
// for Chinese where the table's own font is missing.
inline const QString kLatinFamily = QStringLiteral("DejaVu Sans");
inline const QString kCjkFamily = QStringLiteral("WenQuanYi Micro Hei");

// Sizes are in pixels so that pictures look the same at any screen resolution.
// The family is the Latin one; a skin set's own families come with its painter
// (SetTypeface).
inline QFont Font(int pixelSize, bool bold = false) {
    QFont font(kLatinFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace vornex::skingen::theme
