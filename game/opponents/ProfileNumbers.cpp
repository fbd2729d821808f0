/*
 * Reads single values out of profile JSON and throws a ProfileFault naming the full key path when
 * one is absent or of the wrong kind. Member does the lookup for flags and ranges, while both
 * number readers share ReadWide, which takes a JSON number or a string and bounds it before
 * anything is narrowed. Callers pass the path of the enclosing object so that the fault can name
 * the value exactly.
 */
#include "game/opponents/ProfileNumbers.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/common/JSONKeys.h"

namespace Pindrake::ProfileNumbers {

namespace {
// An empty path stands for the top level and adds no leading dot: "" with "age" gives "age",
// "move" with "left" gives "move.left".
std::string Joined(const std::string& path, const char* member) {
  return path.empty() ? std::string(member) : path + "." + member;
}
}  // namespace

namespace {
// Whole text as a decimal number, never consulting the locale.
bool ParseDecimal(const std::string& text, double& result) {
  const char* end = text.data() + text.size();
#ifdef __EMSCRIPTEN__
  // The browser toolchain's from_chars reads integers only. strtod is the C
  // locale's there; refuse what from_chars refuses and strtod would take.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
      text.find_first_of("xX") != std::string::npos)
    return false;
  char* stop = nullptr;
  result = std::strtod(text.c_str(), &stop);
  return stop == end;
#else
  auto [stop, error] = std::from_chars(text.data(), end, result);
  // Parsing may succeed on just the front of the text, so stop must reach the end: "1,25" stops at
  // the comma and is refused.
  return error == std::errc() && stop == end && !text.empty();
#endif
}

// Read wide, so a number beyond a float is refused instead of converted out of range.
double ReadWide(const nlohmann::json& value, const std::string& key) {
  double result = 0.0;
  bool read = false;
  if (value.is_number()) {
    result = value.get<double>();
    read = true;
  } else if (value.is_string()) {
    read = ParseDecimal(value.get_ref<const std::string&>(), result);
  }
  // The texts "inf" and "nan" can parse, and NaN would pass the size comparison, which is false
  // for it, so isfinite is needed as well.
  if (!read || !std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max()) throw ProfileFault(key);
  return result;
}
}  // namespace

float ReadDecimal(const nlohmann::json& value, const std::string& key) {
  // ReadWide has refused anything beyond the largest float, so this cast can round but not
  // overflow; 1e39 never gets here.
  return static_cast<float>(ReadWide(value, key));
}

int ReadWholeNumber(const nlohmann::json& value, const std::string& key) {
  const double number = ReadWide(value, key);
  // 3.0 passes and 2.5 does not. The limits are tested before the cast, since converting a double
  // outside int's range is undefined.
  if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max())
    throw ProfileFault(key);
  return static_cast<int>(number);
}

const nlohmann::json& Member(const nlohmann::json& object, const char* member, const std::string& path) {
  // Looking up an absent key with operator[] on a const json is undefined, so both tests must come
  // first. The returned reference points into object and lives no longer than it does.
  if (!object.is_object() || !object.contains(member)) throw ProfileFault(Joined(path, member));
  return object[member];
}

bool ReadFlag(const nlohmann::json& object, const char* member, const std::string& path) {
  const auto& value = Member(object, member, path);
  if (!value.is_boolean()) throw ProfileFault(Joined(path, member));
  return value.get<bool>();
}

ProfileRange ReadRange(const nlohmann::json& object, const char* member, const std::string& path) {
  const std::string key = Joined(path, member);
  const auto& range = Member(object, member, path);
  ProfileRange result{};
  for (int i : {JSONKeys::min, JSONKeys::max}) {
    const std::string element = key + "[" + std::to_string(i) + "]";
    // Checked for each element, so a range that is too short is reported by the index it lacks,
    // and a value that is no array by the first index tried.
    if (!range.is_array() || range.size() <= static_cast<size_t>(i)) throw ProfileFault(element);
    result[static_cast<size_t>(i)] = ReadDecimal(range[static_cast<size_t>(i)], element);
  }
  return result;
}

}  // namespace Pindrake::ProfileNumbers
