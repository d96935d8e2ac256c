/*
 * Turns SDL's list of preferred locales into codes such as "de-AT", keeping SDL's order and the
 * first of equal codes.
 */
#include "platform/services/locales.h"

#include <SDL.h>

#include <algorithm>

namespace tt {

std::vector<std::string> preferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // The list ends with an entry whose language is null.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string code = l->language;
    if (code.empty() || code == "C" || code == "POSIX") continue;
    if (l->country && *l->country) code += "-" + std::string(l->country);
    if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
  }
  SDL_free(locales);
  return out;
}

}  // namespace tt
