#pragma once

#include <QString>

namespace vornex {

class InterfaceTexts;

// The interface text that says `english` in the current language: a skin
// text that is also an entry of the English table comes back as that entry of
// the current table, one of our added texts in its translation; any other text
// comes back unchanged.
[[nodiscard]] QString InInterfaceLanguage(const InterfaceTexts& texts, const QString& english);

// Screen readers then read the names the skins give their elements in the
// interface language, where the tables have them.
void SpeakSkinNamesIn(const InterfaceTexts& texts);

}  // namespace vornex
