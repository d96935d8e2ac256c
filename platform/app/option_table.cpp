/*
 * Turns the text of number and size options into values, storing a result only after the whole
 * text has passed. A refusal leaves the outputs alone and builds one message quoting the option
 * and text.
 */
#include "platform/app/option_table.h"

#include <cerrno>
#include <cstdlib>

namespace tt {

bool readWholeNumber(const std::string& option, const std::string& text, long long min,
                     long long max, long long& out, std::string& error) {
  char* end = nullptr;
  errno = 0;
  long long v = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
  // Text after the number, as in "12x", leaves end on the x, and errno reports overflow. The empty
  // test goes first because end is then still null.
  if (text.empty() || errno || *end || v < min || v > max) {
    error = option + ": \"" + text + "\" is not a whole number from " + std::to_string(min) +
            " to " + std::to_string(max);
    return false;
  }
  out = v;
  return true;
}

bool readUnsigned(const std::string& option, const std::string& text, unsigned long long& out,
                  std::string& error) {
  char* end = nullptr;
  errno = 0;
  // strtoull turns "-1" into the largest value without an error, so a leading sign is refused
  // first.
  bool ok = !text.empty() && text[0] != '-' && text[0] != '+';
  unsigned long long v = ok ? std::strtoull(text.c_str(), &end, 10) : 0;
  if (!ok || errno || *end) {
    error = option + ": \"" + text + "\" is not a whole number 0 or more";
    return false;
  }
  out = v;
  return true;
}

bool readSize(const std::string& option, const std::string& text, int maxSide, int& width,
              int& height, std::string& error) {
  auto x = text.find_first_of("xX");
  long long w = 0, h = 0;
  std::string ignored;
  // "10x20x30" splits into 10 and 20x30, and the second part is refused.
  if (x == std::string::npos ||
      !readWholeNumber(option, text.substr(0, x), 1, maxSide, w, ignored) ||
      !readWholeNumber(option, text.substr(x + 1), 1, maxSide, h, ignored)) {
    error = option + ": \"" + text + "\" is not WIDTHxHEIGHT (e.g. 1920x1080, each 1.." +
            std::to_string(maxSide) + ")";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace tt
