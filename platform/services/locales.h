// The languages the system prefers, most wanted first, as "language[-REGION]" codes
// ("de-AT", "pt-BR", "tr"): SDL's preferred locales (the desktop's LANGUAGE, LC_ALL, LANG
// and the like; the browser's navigator.languages in the web build; Android's settings).
//
// Rules:
// - The separator is always '-' (SDL writes "de_AT" on some systems); "C" and "POSIX" mean
//   no preference and are left out, and each code comes once. Empty when the system says
//   nothing.
// - Any thread; asks the system each call (call it once, at start).
#pragma once

#include <string>
#include <vector>

namespace tt {

std::vector<std::string> preferredLocales();

}  // namespace tt
