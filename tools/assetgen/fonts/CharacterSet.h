#pragma once
// Which characters each font must and may hold.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/FontCatalogue.h"
#include "fonts/StringTables.h"

namespace assetgen::fonts {

struct FontCharacters {
  std::set<uint32_t> required;  // printable ASCII and every character of the font's string-table texts
  std::set<uint32_t> optional;  // Latin-1 and the basic alphabet of a script in use (FontSpec::alphabets), names from
                                // other text assets
};

// `tables`: language code -> entries. `otherText`: further committed text
// shown in the menu fonts (opponent names and home towns).
FontCharacters CharactersFor(const FontSpec& font, const std::map<std::string, StringTable>& tables,
                             const std::string& otherText);

}  // namespace assetgen::fonts
