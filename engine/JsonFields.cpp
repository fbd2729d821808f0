/*
 * Checks the kind and range of a JSON value before converting it, and throws MalformedAsset with
 * the field's name on a mismatch. The keyed readers look a field up first and use the fallback
 * only when it is absent, so an explicit null is an error.
 */
#include "engine/JsonFields.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine::JsonFields {

namespace {
constexpr uint32_t kLastCodepoint = 0x10FFFF;
}

float Number(const nlohmann::json& value, const std::string& what) {
  if (!value.is_number()) throw MalformedAsset(what + " is not a number");
  const double d = value.get<double>();
  // Tested as a double, before narrowing: 1e39 is finite here but beyond the largest float.
  if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max()))
    throw MalformedAsset(what + " is out of range");
  return float(d);
}

float Number(const nlohmann::json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  return it == object.end() ? fallback : Number(*it, key);
}

float PositiveNumber(const nlohmann::json& object, const char* key, float fallback) {
  const float n = Number(object, key, fallback);
  // The fallback is tested too, so a default of 0 throws when the key is absent. The negated form
  // also refuses NaN.
  if (!(n > 0.0f)) throw MalformedAsset(std::string(key) + " must be above zero");
  return n;
}

std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) throw MalformedAsset(std::string(key) + " is not text");
  return it->get<std::string>();
}

uint32_t Codepoint(const nlohmann::json& value, const std::string& what) {
  // Read as a whole number first: converting a huge float to an integer is undefined.
  if (!value.is_number_integer()) throw MalformedAsset(what + " is not a whole number");
  // Each signedness is compared in its own type, as a huge unsigned value read as int64_t could
  // turn negative. 1114111 passes and 1114112 is refused.
  if (value.is_number_unsigned() ? value.get<uint64_t>() > kLastCodepoint
                                 : value.get<int64_t>() < 0 || value.get<int64_t>() > int64_t(kLastCodepoint))
    throw MalformedAsset(what + " is not a code point");
  return static_cast<uint32_t>(value.get<int64_t>());
}

const nlohmann::json& Object(const nlohmann::json& value, const std::string& what) {
  if (!value.is_object()) throw MalformedAsset(what + " is not an object");
  return value;
}

const nlohmann::json* OptionalArray(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_array()) throw MalformedAsset(std::string(key) + " is not a list");
  return &*it;
}

}  // namespace engine::JsonFields
