#pragma once
// Which characters each font must and may hold.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/FontCatalogue.h"

namespace assetgen::fonts {

struct FontCharacters {
  std::set<uint32_t> required;  // printable ASCII and every character of the font's string tables
  std::set<uint32_t> optional;  // Latin-1, the basic alphabet of a script in use, names from other text assets
};

// `tables`: language code -> value texts. `otherText`: further committed text
// shown in the menu fonts (opponent names and home towns).
FontCharacters CharactersFor(const FontSpec& font, const std::map<std::string, std::vector<std::string>>& tables,
                             const std::string& otherText);

}  // namespace assetgen::fonts
