// Help page: the numbered mouse, what each number is, versions and links.
#include "ui/skinnames/HelpPage.h"

#include "ModelPictures.h"
#include "Skins.h"

namespace vornex::skingen {
namespace {

// The first arg call fills %1 with the number, the second fills %2 with the translated name, so
// button 4 gives "4  Back" in English, with two spaces between.
QString Numbered(int button, const QString& name) {
    return QStringLiteral("%1  %2").arg(button).arg(name);
}

}  // namespace

// A page has no title bar or confirm buttons of its own; the main window's frame supplies them.
// The button names run down two columns, 1 to 4 at x 272 and 5 to 7 at x 452, in steps of 22
// pixels.
SkinDescription HelpPageSkin(const Words& w) {
    using namespace skinnames::help_page;
    SkinDescription skin{kFile, "help_control", kPageSize, false};
    skin.decorations = {
        {Deco::Heading, {272, 14, 200, 20}, w("The seven buttons")},
        {Deco::Text, {272, 40, 170, 20}, Numbered(1, w("Left button"))},
        {Deco::Text, {272, 62, 170, 20}, Numbered(2, w("Right button"))},
        {Deco::Text, {272, 84, 170, 20}, Numbered(3, w("Wheel click"))},
        {Deco::Text, {272, 106, 170, 20}, Numbered(4, w("Back"))},
        {Deco::Text, {452, 40, 170, 20}, Numbered(5, w("Forward"))},
        {Deco::Text, {452, 62, 170, 20}, Numbered(6, w("DPI down"))},
        {Deco::Text, {452, 84, 170, 20}, Numbered(7, w("DPI up"))},
        {Deco::Heading, {272, 140, 200, 20}, w("About")},
        {Deco::Text, {272, 166, 140, 20}, w("Software version")},
        {Deco::Text, {272, 190, 140, 20}, w("Firmware version")},
        {Deco::Muted,
         {16, 304, 240, 80},
         w("The firmware version shows while the mouse is connected.")},
    };
    // The version captions have no label, only spoken text, and each lines up with its painted
    // caption at y 166 or 190. Pictures take their size from constants, but the links and texts
    // around them have fixed positions, so a larger picture can run into them.
    skin.elements = {
        {kMouseImage, {QPoint(16, 14), kMousePictureSize}, Look::Picture},
        {.name = kSoftwareVersion,
         .rect = {416, 166, 200, 20},
         .look = Look::Caption,
         .spoken = w("Software version")},
        {.name = kFirmwareVersion,
         .rect = {416, 190, 200, 20},
         .look = Look::Caption,
         .spoken = w("Firmware version")},
        {kWebImage, {QPoint(272, 226), kWebPictureSize}, Look::Picture},
        {kOnline, {272, 302, 136, 24}, Look::Link, w("Online support")},
        {kWebsite, {416, 302, 136, 24}, Look::Link, w("Website")},
        {kHintImage, {QPoint(272, 330), kHintPictureSize}, Look::Picture},
    };
    return skin;
}

}  // namespace vornex::skingen
