/*
 * Turns locale names and a saved position into one of the supported language codes and makes it
 * the current language. startLanguage decides at launch; chooseLanguage is the one function here
 * that writes the preference, which savedLanguage reads back.
 */
#include "shell/language_choice.h"

#include <algorithm>
#include <cctype>

#include "core/language.h"
#include "platform/services/locales.h"
#include "platform/services/prefs.h"

namespace tt {
namespace {

// Underscores become hyphens, so "pt_BR" equals "pt-BR". The cast to unsigned char matters because
// tolower is undefined for negative values.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

int indexOf(std::string_view code) {
  const auto& all = supportedLanguages();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == code) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<std::string> languageOfLocale(std::string_view locale) {
  const std::string wanted = lower(locale);
  if (wanted.empty()) return std::nullopt;
  const std::string base = wanted.substr(0, wanted.find('-'));
  // Exact codes are tried for the whole list first, so a shared base cannot win over a full match.
  // "de-AT" has none, is cut to "de" and matches in the second pass.
  for (const std::string& code : supportedLanguages())
    if (lower(code) == wanted) return code;
  for (const std::string& code : supportedLanguages()) {
    const std::string own = lower(code);
    if (own.substr(0, own.find('-')) == base) return code;
  }
  return std::nullopt;
}

std::optional<std::string> languageOfLocales(const std::vector<std::string>& locales) {
  for (const std::string& l : locales)
    if (auto code = languageOfLocale(l)) return code;
  return std::nullopt;
}

std::optional<std::string> savedLanguage() {
  if (!Prefs::hasKey(kLanguagePref)) return std::nullopt;
  const int i = Prefs::getInt(kLanguagePref, -1);
  const auto& all = supportedLanguages();
  if (i < 0 || i >= static_cast<int>(all.size())) return std::nullopt;
  return all[static_cast<size_t>(i)];
}

bool chooseLanguage(std::string_view code) {
  // The match is exact, letter case included, unlike in languageOfLocale.
  const int i = indexOf(code);
  if (i < 0) return false;
  setCurrentLanguage(code);
  Prefs::setInt(kLanguagePref, i);
  return true;
}

void startLanguage(const std::string& commandLine, bool keepsData) {
  if (!commandLine.empty()) {
    // An unknown code here gives the fallback language, not the saved choice.
    setCurrentLanguage(languageOfLocale(commandLine).value_or(std::string(kFallbackLanguage)));
    return;
  }
  if (auto saved = savedLanguage()) {
    setCurrentLanguage(*saved);
    return;
  }
  if (!keepsData) {
    setCurrentLanguage(kFallbackLanguage);
    return;
  }
  setCurrentLanguage(
      languageOfLocales(preferredLocales()).value_or(std::string(kFallbackLanguage)));
}

}  // namespace tt
