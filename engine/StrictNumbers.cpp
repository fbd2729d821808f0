/*
 * Checks the characters of a number first and only then lets the library convert it, so signs,
 * spaces and exponents the library would accept are refused. On failure both parsers leave `out`
 * as it was.
 */
#include "engine/StrictNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool ParseDigits(std::string_view text, long& out) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  // Digits alone can still be too many for a long; from_chars then reports an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseDecimal(std::string_view text, float& out) {
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  bool digits = false, point = false;
  for (char c : rest) {
    if (IsDigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // The shape is checked; the C library converts, in the "C" locale's decimal point.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The range is tested as a double before narrowing: 1 followed by 39 zeros is a finite double
  // but too large for a float.
  if (!end || *end != '\0' || !std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
    return false;
  out = static_cast<float>(value);
  return true;
}

}  // namespace engine
