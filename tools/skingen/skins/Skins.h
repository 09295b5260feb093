#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "SkinSpec.h"

namespace vornex::skingen {

// The frame's page area; every page skin has exactly its size.
inline constexpr QRect kPageArea{30, 146, 640, 400};
inline constexpr QSize kPageSize{640, 400};

// Skins of the main window.
SkinSpec MainFrameSkin();
SkinSpec ButtonsPageSkin();
SkinSpec SensitivityPageSkin();
SkinSpec MacroPageSkin();
SkinSpec LightingPageSkin();
SkinSpec HelpPageSkin();

// Message boxes and dialogs.
std::vector<SkinSpec> MessageBoxSkins();
SkinSpec ProfileEditorSkin();
SkinSpec HotKeySkin();
SkinSpec FireClickSkin();
SkinSpec FireKeySkin();
SkinSpec MacroManagerSkin();
SkinSpec SelectMacroSkin();

std::vector<SkinSpec> AllSkins();

// Shared by the dialogs: title bar with a close cross named `closeName`.
void AddWindowChrome(SkinSpec& spec, const QString& title, const char* closeName);
// Confirm and cancel buttons at the bottom right; no cancel when its name is null.
void AddConfirmButtons(SkinSpec& spec, const char* okName, const QString& okLabel,
                       const char* cancelName, const QString& cancelLabel);
// The macro editor shared by the Macro page and the macro manager dialog, its
// top-left corner at `origin`.
void AddMacroEditor(SkinSpec& spec, QPoint origin, bool embedded);

}  // namespace vornex::skingen
