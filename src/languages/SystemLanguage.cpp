/*
 * Turns a Qt locale into the numeric language identifier that Windows uses, so that the language
 * choice can work on one number. A locale is matched first on language and region, then on
 * language alone, and ends as US English if neither table knows it. SystemLanguageId runs the
 * system locale through the same steps.
 */
#include "languages/SystemLanguage.h"

#include <array>

namespace vornex {
namespace {

// One language and region pair with its full identifier. The low ten bits of the identifier are
// the primary language and the bits above them the regional variant: 1031 is 0x0407 and 2055 is
// 0x0807, both with primary id 0x07 for German.
struct LocaleId {
    QLocale::Language language;
    QLocale::Territory territory;
    int id;
};

// Exact identifiers of the regions a user of these tables is likely to have;
// the Chinese and German ones decide the table, the rest keep English.
constexpr std::array kLocaleIds = {
    LocaleId{QLocale::Chinese, QLocale::Taiwan, 1028},
    LocaleId{QLocale::Chinese, QLocale::China, 2052},
    LocaleId{QLocale::Chinese, QLocale::HongKong, 3076},
    LocaleId{QLocale::Chinese, QLocale::Singapore, 4100},
    LocaleId{QLocale::Chinese, QLocale::Macau, 5124},
    LocaleId{QLocale::German, QLocale::Germany, 1031},
    LocaleId{QLocale::German, QLocale::Switzerland, 2055},
    LocaleId{QLocale::German, QLocale::Austria, 3079},
    LocaleId{QLocale::German, QLocale::Luxembourg, 4103},
    LocaleId{QLocale::German, QLocale::Liechtenstein, 5127},
    LocaleId{QLocale::English, QLocale::UnitedStates, 1033},
    LocaleId{QLocale::English, QLocale::UnitedKingdom, 2057},
    LocaleId{QLocale::English, QLocale::Australia, 3081},
    LocaleId{QLocale::English, QLocale::Canada, 4105},
    LocaleId{QLocale::French, QLocale::France, 1036},
    LocaleId{QLocale::Italian, QLocale::Italy, 1040},
    LocaleId{QLocale::Japanese, QLocale::Japan, 1041},
    LocaleId{QLocale::Korean, QLocale::SouthKorea, 1042},
    LocaleId{QLocale::Dutch, QLocale::Netherlands, 1043},
    LocaleId{QLocale::Polish, QLocale::Poland, 1045},
    LocaleId{QLocale::Portuguese, QLocale::Brazil, 1046},
    LocaleId{QLocale::Russian, QLocale::Russia, 1049},
    LocaleId{QLocale::Swedish, QLocale::Sweden, 1053},
    LocaleId{QLocale::Turkish, QLocale::Turkey, 1055},
    LocaleId{QLocale::Portuguese, QLocale::Portugal, 2070},
    LocaleId{QLocale::Spanish, QLocale::Spain, 3082},
};

// Primary language ids, for a region without an identifier of its own.
struct PrimaryId {
    QLocale::Language language;
    int id;
};
// Swedish, Polish and Turkish have no entry here, so outside the regions listed above they end as
// US English.
constexpr std::array kPrimaryIds = {
    PrimaryId{QLocale::Chinese, 0x04},  PrimaryId{QLocale::German, 0x07},
    PrimaryId{QLocale::English, 0x09},  PrimaryId{QLocale::Spanish, 0x0A},
    PrimaryId{QLocale::French, 0x0C},   PrimaryId{QLocale::Italian, 0x10},
    PrimaryId{QLocale::Japanese, 0x11}, PrimaryId{QLocale::Korean, 0x12},
    PrimaryId{QLocale::Dutch, 0x13},    PrimaryId{QLocale::Portuguese, 0x16},
    PrimaryId{QLocale::Russian, 0x19},
};

// Fallback for a language found in neither table; it equals the en_US entry above.
constexpr int kEnglishUnitedStates = 1033;

}  // namespace

// The result is never zero or an error value. Only the region is adjusted before the search; the
// language is compared as the locale reports it.
int WindowsLanguageIdOf(const QLocale& locale) {
    // Chinese written in traditional characters without a region reads as Taiwan's.
    QLocale::Territory territory = locale.territory();
    // The script counts only when the region is unknown. A Chinese locale with a region missing
    // from the table keeps that region and gets 0x04, whatever its script.
    if (locale.language() == QLocale::Chinese && territory == QLocale::AnyTerritory) {
        territory =
            locale.script() == QLocale::TraditionalChineseScript ? QLocale::Taiwan : QLocale::China;
    }
    // Both parts must match, and this search must come before the one by language, which would
    // otherwise give 7 for de_AT instead of 3079.
    for (const LocaleId& entry : kLocaleIds) {
        if (entry.language == locale.language() && entry.territory == territory) return entry.id;
    }
    // German in Belgium, for example, has no exact entry and gives 7 here.
    for (const PrimaryId& entry : kPrimaryIds) {
        if (entry.language == locale.language()) return entry.id;
    }
    return kEnglishUnitedStates;
}

int SystemLanguageId() {
    return WindowsLanguageIdOf(QLocale::system());
}

}  // namespace vornex
