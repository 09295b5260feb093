#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "SkinDescription.h"

namespace vornex::skingen {

// The frame's page area; every page skin has exactly its size.
inline constexpr QRect kPageArea{30, 146, 640, 400};
inline constexpr QSize kPageSize{640, 400};

// Skins of the main window.
SkinDescription MainFrameSkin();
SkinDescription ButtonsPageSkin();
SkinDescription SensitivityPageSkin();
SkinDescription MacroPageSkin();
SkinDescription LightingPageSkin();
SkinDescription HelpPageSkin();

// Message boxes and dialogs.
std::vector<SkinDescription> MessageBoxSkins();
SkinDescription ProfileEditorSkin();
SkinDescription HotKeySkin();
SkinDescription FireClickSkin();
SkinDescription FireKeySkin();
SkinDescription MacroManagerSkin();
SkinDescription SelectMacroSkin();

std::vector<SkinDescription> AllSkins();

// Shared by the dialogs: title bar with a close cross named `closeName`.
void AddWindowChrome(SkinDescription& skin, const QString& title, std::string_view closeName);
// Confirm and cancel buttons at the bottom right; no cancel when its name is empty.
void AddConfirmButtons(SkinDescription& skin, std::string_view okName, const QString& okLabel,
                       std::string_view cancelName, const QString& cancelLabel);
// The macro editor shared by the Macro page and the macro manager dialog, its
// top-left corner at `origin`.
void AddMacroEditor(SkinDescription& skin, QPoint origin, bool embedded);

}  // namespace vornex::skingen
