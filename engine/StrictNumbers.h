#pragma once
// Numbers typed by people (flags, script lines) are read as written or not at
// all: strtol and strtof would also take " 64", "+5", "0x1p3" or "1e9".
#include <string_view>

namespace engine {

// One or more decimal digits and nothing else.
bool ParseDigits(std::string_view text, long& out);
// An optional minus, digits, and an optional fraction (".5", "3.", "-0.25"); finite.
bool ParseDecimal(std::string_view text, float& out);

}  // namespace engine
