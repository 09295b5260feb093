#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace vornex::skingen {

// How an element is drawn in each of the four state pictures.
enum class Look {
    Button,         // push button with a label
    PrimaryButton,  // the button that confirms (OK, Apply)
    Tab,            // page tab, slanted by the element's shear
    Badge,          // round numbered selector (profiles)
    Radio,          // dot and label; Down shows it chosen
    Check,          // box and label; Down shows it ticked
    Record,         // record toggle: Down reads "Stop"
    DropDown,       // field with a chevron that opens a menu
    Assignment,     // Buttons page row: number badge, field, chevron
    Callout,        // small label on the mouse drawing
    Field,          // place of an edit box or list; same in every state but Disable
    Value,          // text the program writes; same in every state
    Caption,        // painted text of an element that never reacts
    Slider,         // groove with ticks; Down shows the filled groove
    Spin,           // number field with up and down halves on the right
    Swatch,         // white well the program paints in its colour
    ColorCell,      // a standard colour cell
    Marker,         // a place only: drawn as a plain field
    Picture,        // a model picture is copied here by the program
    Link,           // underlined text
    Close,          // window close cross
    Minimise,       // window minimise bar
    Battery,        // battery outline: empty, and filled in Down (the program fills to the level)
};

// One element: a "BUTTONPOS" entry and the look of its rectangle.
// Sliders read `label` as tick labels separated by '|'; two labels with more
// `steps` name only the two ends.
struct Element {
    std::string_view name;  // one of the constants of ui/skinnames
    QRect rect;
    Look look = Look::Button;
    QString label = {};
    int dx = 0;         // shear: top edge shifted right against the bottom edge
    int steps = 0;      // slider: number of positions
    QColor color = {};  // colour cell
    // What a screen reader calls the element when its label does not say it
    // (sliders, spinners, numbered badges) or says too little out of context.
    QString spoken = {};
    QString downLabel = {};  // what a Record element reads while it records
};

// The name written into the definition file for screen readers: `spoken`, or
// the label of an element that shows its label as words; empty for none.
QString SpokenName(const Element& element);

// Things painted identically into every picture of a skin.
enum class Deco {
    Panel,      // raised group panel
    Well,       // sunken area
    Heading,    // section heading with an accent bar
    Text,       // one line, left aligned
    TextRight,  // one line, right aligned
    TextCenter,
    Muted,  // small grey text, wrapped
    Body,   // normal text, wrapped
    Title,  // dialog title bar with the text at its left
    Logo,   // product name and subtitle
    Rule,   // thin separator line
    AccentRule,
    WarnIcon,
    InfoIcon,
    Page,    // the page area of the frame, in the page colour
    Mouse,   // the numbered trackball mouse drawing
    Leader,  // callout line from rect.topLeft() to rect.bottomRight()
};

struct Decoration {
    Deco kind;
    QRect rect;
    QString text = {};
};

// One skin definition file with its pictures.
struct SkinDescription {
    std::string_view file;  // definition file name, e.g. "skin_config.ini"
    std::string_view stem;  // prefix of its picture files
    QSize size;
    bool window = true;  // a window of its own: mask with rounded corners
    std::vector<Decoration> decorations = {};
    std::vector<Element> elements = {};
    // The window's title and what it says (a message box's text), for screen readers.
    QString title = {};
    QString description = {};
    QStringList families = {};  // the skin set's typeface; the Latin one when empty
};

}  // namespace vornex::skingen
