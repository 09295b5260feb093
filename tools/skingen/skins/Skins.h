#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "SkinDescription.h"
#include "Words.h"

namespace vornex::skingen {

// The frame's page area; every page skin has exactly its size.
inline constexpr QRect kPageArea{30, 146, 640, 400};
inline constexpr QSize kPageSize{640, 400};

// Skins of the main window.
SkinDescription MainFrameSkin(const Words& w);
SkinDescription ButtonsPageSkin(const Words& w);
SkinDescription SensitivityPageSkin(const Words& w);
SkinDescription MacroPageSkin(const Words& w);
SkinDescription LightingPageSkin(const Words& w);
SkinDescription HelpPageSkin(const Words& w);

// Message boxes and dialogs.
std::vector<SkinDescription> MessageBoxSkins(const Words& w);
SkinDescription ProfileEditorSkin(const Words& w);
SkinDescription HotKeySkin(const Words& w);
SkinDescription FireClickSkin(const Words& w);
SkinDescription FireKeySkin(const Words& w);
SkinDescription MacroManagerSkin(const Words& w);
SkinDescription SelectMacroSkin(const Words& w);

// Every skin, its texts in the language of `w`.
std::vector<SkinDescription> AllSkins(const Words& w = Words());

// Shared by the dialogs: title bar with a close cross named `closeName`.
void AddWindowChrome(SkinDescription& skin, const QString& title, std::string_view closeName,
                     const Words& w);
// Confirm and cancel buttons at the bottom right; no cancel when its name is empty.
void AddConfirmButtons(SkinDescription& skin, std::string_view okName, const QString& okLabel,
                       std::string_view cancelName, const QString& cancelLabel);
// The macro editor shared by the Macro page and the macro manager dialog, its
// top-left corner at `origin`.
void AddMacroEditor(SkinDescription& skin, QPoint origin, bool embedded, const Words& w);

}  // namespace vornex::skingen
