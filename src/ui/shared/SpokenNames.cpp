#include "ui/shared/SpokenNames.h"

#include <algorithm>
#include <string>

#include "languages/InterfaceTexts.h"
#include "skin/SkinAccessible.h"

namespace vornex {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The font entry names no text. A skin of English words (a skins folder
// without our language sets) is read out in the language all the same.
QString InLanguage(Language language, const QString& english) {
    const StringTable& from = StringTableOf(Language::English);
    const std::string wanted = english.toStdString();
    const auto end = from.begin() + kFontNameIndex;
    const auto at = std::find(from.begin(), end, wanted);
    if (at == end) {
        const std::optional<std::string_view> added = FindAddedText(language, wanted);
        return added ? FromUtf8(*added) : english;
    }
    const std::string_view text =
        StringTableOf(language)[static_cast<std::size_t>(at - from.begin())];
    return text.empty() ? english : FromUtf8(text);
}

}  // namespace

QString InInterfaceLanguage(const InterfaceTexts& texts, const QString& english) {
    if (!texts.HasTables()) return english;
    return InLanguage(texts.Current(), english);
}

void SpeakSkinNamesIn(const InterfaceTexts& texts) {
    if (!texts.HasTables()) {
        SetSpokenNameTranslator(nullptr);
        return;
    }
    const Language language = texts.Current();
    SetSpokenNameTranslator(
        [language](const QString& english) { return InLanguage(language, english); });
}

}  // namespace vornex
