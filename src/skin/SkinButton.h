#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <string>

#include "skin/SkinDefinition.h"
#include "skin/SkinTypes.h"

namespace vornex {

// One element of a skin, created from a "BUTTONPOS" entry. Pages change it
// through the by-name operations of Skin, which repaint it; the members are
// public so that handlers and controls laid over an element can read them.
struct SkinElement {
    // Defaults as after construction; `normal` (may be null) gives the colours.
    SkinElement(const ElementDefinition& element, const QImage& normal);
    SkinElement(const SkinElement&) = delete;  // CapturedArea points into the element
    SkinElement& operator=(const SkinElement&) = delete;

    QString Text;
    ButtonKind Kind = ButtonKind::Push;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    HotArea* CapturedArea = nullptr;  // the spinner or slider part holding the pointer
    int Group = -1;                   // radio group of a toggle; negative: check box
    std::string Name;
    SkinColor BackColor = kWhite;  // the Normal picture at the element's centre
    SkinColor TextColor = 0;       // BackColor inverted
    TextAlign Align = TextAlign::Left;
    bool Wrap = false;
    SkinFont NormalFont;
    SkinFont OverFont;
    SkinFont DownFont;
    HotArea MainArea;
    SkinColor Color = 0;  // swatch colour
    int SpinMin = -1;
    int SpinMax = -1;
    int SpinValue = -1;
    bool ShowNumber = true;
    HotArea SpinTextArea;
    HotArea SpinUpArea;
    HotArea SpinDownArea;
    int SliderMin = -1;
    int SliderMax = -1;
    int SliderPosition = -1;
    bool Reversed = false;  // the value grows towards the track's start
    bool Vertical = false;
    bool HasThumb = true;
    int ThumbIndex = 0;  // orientation: 0 up, 1 down, 2 left, 3 right
    QPoint FillPoint;    // thumb's top-left, or the fill boundary without a thumb
    HotArea ThumbArea;
    HotArea TrackArea;
    SkinRect PartnerRect;     // a linked partner's area, drawn in this element's state
    std::string PartnerName;  // partner whose text is drawn in this element's state
    SkinRect TextRect;
    int ShearX = 0;
    int ShearY = 0;
    SkinRect OriginalRect;  // as the file gave it, never changed
    bool FitHotArea = false;
};

}  // namespace vornex
