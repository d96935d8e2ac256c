// Which language the family plays in, and keeping it across launches.
//
// At start (startLanguage): `--language` for this run only (tests), else the choice the
// grown-ups made in their corner, kept in the preferences (kLanguagePref), else the first of
// the system's preferred locales that the game speaks (so a first launch speaks the
// family's language, and the game follows the device until a grown-up chooses), else
// English. A run that keeps no data (headless without --data-dir: a test) asks no system and
// starts in English, so every test machine plays the same. Following the system writes
// nothing: only a choice is kept.
//
// Rules:
// - A locale matches a language by its code ("pt-BR") or by its language alone ("de-AT" is
//   "de", "pt-PT" is the one Portuguese there is, "pt-BR"); letter case does not matter.
// - The preference holds the language's place in supportedLanguages() (core/language.h),
//   which only grows at its end; a value outside it reads as no choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

inline constexpr const char* kLanguagePref = "language";

// The game's language for a locale ("de-AT" -> "de"), none when it speaks none of it.
std::optional<std::string> languageOfLocale(std::string_view locale);
// The first of the locales the game speaks, none when it speaks none.
std::optional<std::string> languageOfLocales(const std::vector<std::string>& locales);

// Sets the language at the start of a run (see above). `commandLine` is --language's code
// ("" when not given); `keepsData`: the run has a data folder.
void startLanguage(const std::string& commandLine, bool keepsData);

// The grown-ups' switch: uses `code` from now on and keeps it for the next launches.
// False (and nothing changes) for a language the game does not speak.
bool chooseLanguage(std::string_view code);

// The language kept in the preferences, none when there is no choice yet.
std::optional<std::string> savedLanguage();

}  // namespace tt
