#pragma once
// A preferences file that does not parse as a whole is read member by member:
// one value that cannot be read (a number beyond any double, a lone UTF-16
// surrogate, a byte that is not UTF-8) costs that key alone, not the career.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SalvagedPrefs {
  nlohmann::json values = nlohmann::json::object();  // every member that read
  std::vector<std::string> damagedKeys;               // printable names of those that did not
  bool cutShort = false;                              // the object's own layout broke off
};

// Reads the members of a flat JSON object one at a time.
SalvagedPrefs SalvagePrefsText(const std::string& text);

}  // namespace engine
