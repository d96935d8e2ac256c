// The language the family plays in, as the text tables are named: "en", "es", "fr", "de",
// "pt-BR", "it", "pl", "tr". English is the fallback for an unknown code.
//
// The shell chooses the language at start (the saved choice, else the system's preferred
// locales, else English) and sets it here; everything else only reads it. It goes back to
// English at every per-run reset, so a test that needs another language sets it itself.
// Setting it switches the text tables (platform/ui/texts.h) to that language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

inline constexpr std::string_view kFallbackLanguage = "en";

// Every language the game ships, English first.
const std::vector<std::string>& supportedLanguages();

// The language in use; English until the shell sets one.
const std::string& currentLanguage();

// Switches the language. An unsupported code switches to English and returns false.
bool setCurrentLanguage(std::string_view code);

}  // namespace tt
