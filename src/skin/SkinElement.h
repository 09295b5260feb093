#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <string>
#include <type_traits>
#include <variant>

#include "skin/SkinDefinition.h"
#include "skin/SkinTypes.h"

namespace vornex {

// An element made of several clickable parts remembers the one holding the pointer.
struct PartedControl {
    HotArea* CapturedArea = nullptr;
};

// A plain button; also every element a page has not made anything else.
struct PushParts {};

struct ToggleParts {
    int Group = -1;  // radio group; negative: check box
};

struct SwatchParts {
    SkinColor Color = 0;
};

// A text area, and up and down halves on the right.
struct SpinParts : PartedControl {
    int Min = -1;
    int Max = -1;
    int Value = -1;
    bool ShowNumber = true;
    HotArea TextArea;
    HotArea UpArea;
    HotArea DownArea;
};

struct SliderParts : PartedControl {
    int Min = -1;
    int Max = -1;
    int Position = -1;
    bool Reversed = false;  // the value grows towards the track's start
    bool Vertical = false;
    bool HasThumb = true;
    int ThumbIndex = 0;  // orientation: 0 up, 1 down, 2 left, 3 right
    QPoint FillPoint;    // thumb's top-left, or the fill boundary without a thumb
    HotArea ThumbArea;
    HotArea TrackArea;
};

enum class ThumbPart { Skipped, Included };

// What assistive technology is told an element is, where its kind does not say.
// A menu button opens a drop-down when pressed, and with the Down key; a
// radio button is a toggle whose group the program keeps itself.
enum class ElementRole { FromKind, PageTab, MenuButton, RadioButton };

// In the order of ButtonKind.
using ElementParts = std::variant<PushParts, ToggleParts, SwatchParts, SpinParts, SliderParts>;
static_assert(
    std::is_same_v<
        std::variant_alternative_t<static_cast<std::size_t>(ButtonKind::Slider), ElementParts>,
        SliderParts>);

// One element of a skin, created from a "BUTTONPOS" entry: what every kind
// shares, and the parts of its kind. Pages change it through the by-name
// operations of Skin, which repaint it; handlers and controls laid over an
// element read it.
struct SkinElement {
    // Defaults as after construction; `normal` (may be null) gives the colours.
    SkinElement(const ElementDefinition& element, const QImage& normal);
    SkinElement(const SkinElement&) = delete;  // a captured part points into the element
    SkinElement& operator=(const SkinElement&) = delete;

    [[nodiscard]] ButtonKind Kind() const { return static_cast<ButtonKind>(Parts.index()); }
    [[nodiscard]] SpinParts* Spin() { return std::get_if<SpinParts>(&Parts); }
    [[nodiscard]] const SpinParts* Spin() const { return std::get_if<SpinParts>(&Parts); }
    [[nodiscard]] SliderParts* Slider() { return std::get_if<SliderParts>(&Parts); }
    [[nodiscard]] const SliderParts* Slider() const { return std::get_if<SliderParts>(&Parts); }
    // -1 for other kinds.
    [[nodiscard]] int Group() const;
    [[nodiscard]] int SpinValue() const;
    [[nodiscard]] int SliderPosition() const;
    // 0 for other kinds.
    [[nodiscard]] SkinColor Color() const;
    // The file's rectangle and the areas of the kind's parts, empty where there
    // are fewer; the thumb is painted from a picture of its own.
    [[nodiscard]] std::array<SkinRect, 4> PartRects(ThumbPart thumb) const;
    // Where a parted control keeps the part holding the pointer; null for the others.
    // Asked for every part on every pointer move, so inline and without a visit.
    [[nodiscard]] HotArea** CaptureSlot() {
        if (SpinParts* spin = Spin()) return &spin->CapturedArea;
        if (SliderParts* slider = Slider()) return &slider->CapturedArea;
        return nullptr;
    }

    std::string Name;
    QString Text;
    QString SpokenName;  // from the skin file; empty when the skin names none
    ElementRole Role = ElementRole::FromKind;
    bool Enabled = true;
    bool Visible = true;
    bool TakesFocus = true;  // in the Tab order while enabled and visible
    bool Checked = false;
    SkinColor BackColor = kWhite;  // the Normal picture at the element's centre
    SkinColor TextColor = 0;       // BackColor inverted
    TextAlign Align = TextAlign::Left;
    bool Wrap = false;
    SkinFont NormalFont;
    SkinFont OverFont;
    SkinFont DownFont;
    HotArea MainArea;
    SkinRect PartnerRect;     // a linked partner's area, drawn in this element's state
    std::string PartnerName;  // partner whose text is drawn in this element's state
    SkinRect TextRect;
    int ShearX = 0;
    int ShearY = 0;
    SkinRect OriginalRect;  // as the file gave it, never changed
    bool FitHotArea = false;
    ElementParts Parts;
};

}  // namespace vornex
