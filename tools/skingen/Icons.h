#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace vornex::skingen {

// The tray icon sizes, each drawn on its own pixel grid.
inline constexpr int kIconSizes[] = {16, 24, 32, 48};

// The application icon sizes of the hicolor theme, from the same drawing.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// One ICO file holding `images` (32-bit with alpha, each at most 255 pixels).
QByteArray EncodeIco(const std::vector<QImage>& images);

// What the tray icon tells: "Icon.ico" the mouse connected, "IconLow.ico" the
// same with a nearly empty battery, "IconUnplug.ico" greyed with a red cross.
enum class TrayPicture { kConnected, kLowBattery, kUnplugged };

QByteArray PaintTrayIcon(TrayPicture picture);

// The connected tray picture at `size` pixels as a PNG file, for menus and
// software centres.
QByteArray PaintAppIconPng(int size);

}  // namespace vornex::skingen
