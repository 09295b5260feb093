// Help page: the numbered mouse, what each number is, versions and links.
#include "ModelPictures.h"
#include "Skins.h"

namespace vornex::skingen {

SkinDescription HelpPageSkin() {
    SkinDescription skin{"skin_help_control.ini", "help_control", kPageSize, false};
    skin.decorations = {
        {Deco::Heading, {272, 14, 200, 20}, QStringLiteral("The seven buttons")},
        {Deco::Text, {272, 40, 170, 20}, QStringLiteral("1  Left button")},
        {Deco::Text, {272, 62, 170, 20}, QStringLiteral("2  Right button")},
        {Deco::Text, {272, 84, 170, 20}, QStringLiteral("3  Wheel click")},
        {Deco::Text, {272, 106, 170, 20}, QStringLiteral("4  Back")},
        {Deco::Text, {452, 40, 170, 20}, QStringLiteral("5  Forward")},
        {Deco::Text, {452, 62, 170, 20}, QStringLiteral("6  DPI down")},
        {Deco::Text, {452, 84, 170, 20}, QStringLiteral("7  DPI up")},
        {Deco::Heading, {272, 140, 200, 20}, QStringLiteral("About")},
        {Deco::Text, {272, 166, 140, 20}, QStringLiteral("Software version")},
        {Deco::Text, {272, 190, 140, 20}, QStringLiteral("Firmware version")},
        {Deco::Muted,
         {16, 304, 240, 80},
         QStringLiteral("The firmware version shows while the mouse is connected.")},
    };
    skin.elements = {
        {"MouseImage", {QPoint(16, 14), kMousePictureSize}, Look::Picture},
        {"Software Version", {416, 166, 200, 20}, Look::Caption},
        {"Firmware Version", {416, 190, 200, 20}, Look::Caption},
        {"WebImage", {QPoint(272, 226), kWebPictureSize}, Look::Picture},
        {"Online", {272, 302, 136, 24}, Look::Link, QStringLiteral("Online support")},
        {"WWW", {416, 302, 136, 24}, Look::Link, QStringLiteral("Website")},
        {"HintImage", {QPoint(272, 330), kHintPictureSize}, Look::Picture},
    };
    return skin;
}

}  // namespace vornex::skingen
