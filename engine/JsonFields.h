#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A descriptor field of the wrong kind or beyond its range. The loader that
// meets one logs it and treats the whole asset as missing.
struct MalformedAsset : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Strict reads of JSON asset descriptors (atlases, fonts). A missing optional
// field takes its default; anything present must be of the expected kind.
namespace JsonFields {

// A finite number that fits a float.
float Number(const nlohmann::json& value, const std::string& what);
float Number(const nlohmann::json& object, const char* key, float fallback);
// A number above zero (sizes something is divided by).
float PositiveNumber(const nlohmann::json& object, const char* key, float fallback);
std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback);
// A whole number naming a Unicode code point.
uint32_t Codepoint(const nlohmann::json& value, const std::string& what);
// The object itself, or an error naming `what`.
const nlohmann::json& Object(const nlohmann::json& value, const std::string& what);
// A field that must be an array when present; null when absent.
const nlohmann::json* OptionalArray(const nlohmann::json& object, const char* key);

}  // namespace JsonFields
}  // namespace engine
