// Help page: the numbered mouse, what each number is, versions and links.
#include "ui/skinnames/HelpPage.h"

#include "ModelPictures.h"
#include "Skins.h"

namespace vornex::skingen {

SkinDescription HelpPageSkin() {
    using namespace skinnames::help_page;
    SkinDescription skin{kFile, "help_control", kPageSize, false};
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
        {kMouseImage, {QPoint(16, 14), kMousePictureSize}, Look::Picture},
        {.name = kSoftwareVersion,
         .rect = {416, 166, 200, 20},
         .look = Look::Caption,
         .spoken = QStringLiteral("Software version")},
        {.name = kFirmwareVersion,
         .rect = {416, 190, 200, 20},
         .look = Look::Caption,
         .spoken = QStringLiteral("Firmware version")},
        {kWebImage, {QPoint(272, 226), kWebPictureSize}, Look::Picture},
        {kOnline, {272, 302, 136, 24}, Look::Link, QStringLiteral("Online support")},
        {kWebsite, {416, 302, 136, 24}, Look::Link, QStringLiteral("Website")},
        {kHintImage, {QPoint(272, 330), kHintPictureSize}, Look::Picture},
    };
    return skin;
}

}  // namespace vornex::skingen
