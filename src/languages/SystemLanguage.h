#pragma once

#include <QLocale>

namespace vornex {

// The Windows language identifier of a locale (1033 for en_US, 3079 for de_AT,
// 1028 for zh_TW, ...), which is what the language choice is defined on. A
// language whose region has no identifier of its own gives the language's
// neutral identifier (its primary id alone), which picks no table by itself.
[[nodiscard]] int WindowsLanguageIdOf(const QLocale& locale);

// The identifier of the system's default language.
[[nodiscard]] int SystemLanguageId();

}  // namespace vornex
