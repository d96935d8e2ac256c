/*
 * Keeps one language code for the whole program and switches the text tables when it is set. A new
 * code is checked against the fixed list first, so the stored one is always in that list.
 */
#include "core/language.h"

#include <algorithm>

#include "platform/run_state.h"
#include "platform/ui/texts.h"

namespace tt {
namespace {

std::string& languageInUse() {
  // Built on first use, so a call during another file's static initialisation finds it ready.
  static std::string language{kFallbackLanguage};
  return language;
}

const RunStateReset kReset("Language", [] { languageInUse() = std::string{kFallbackLanguage}; });

}  // namespace

const std::vector<std::string>& supportedLanguages() {
  static const std::vector<std::string> languages{"en",    "es", "fr", "de",
                                                  "pt-BR", "it", "pl", "tr"};
  return languages;
}

const std::string& currentLanguage() {
  return languageInUse();
}

bool setCurrentLanguage(std::string_view code) {
  const auto& all = supportedLanguages();
  // The match is exact: "pt-BR" is found, while "pt" is not and becomes "en".
  const bool known = std::find(all.begin(), all.end(), code) != all.end();
  languageInUse() = known ? std::string{code} : std::string{kFallbackLanguage};
  Texts::use(languageInUse(), kFallbackLanguage);
  return known;
}

}  // namespace tt
