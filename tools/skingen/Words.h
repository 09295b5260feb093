#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "languages/StringTables.h"

namespace vornex::skingen {

// The words of one skin set: every text a skin paints or says to a screen reader
// is asked for here in English and comes back in the set's language. Texts
// without a translation are noted, so that the generator can refuse to write a
// set that would show them in English.
class Words {
  public:
    explicit Words(Language language = Language::English) : language_(language) {}

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] QString operator()(std::string_view english) const;
    // Every text asked for that has no translation, once each.
    [[nodiscard]] const std::vector<std::string>& Untranslated() const { return untranslated_; }
    // The font families that draw the language: for Chinese the interface font its
    // table names first, then one every Debian desktop can have.
    [[nodiscard]] QStringList Families() const;

  private:
    Language language_;
    // Noted while descriptions are being made, which only read the words.
    mutable std::vector<std::string> untranslated_;
};

}  // namespace vornex::skingen
