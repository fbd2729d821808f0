/*
 * Works out which code points a font has to contain and which are merely welcome. Required ones
 * come from printable ASCII, the font's own extra text and the string tables it names; optional
 * ones come from alphabet ranges and the other text. The two sets are made disjoint at the end.
 */
#include "fonts/CharacterSet.h"

#include <algorithm>
#include <stdexcept>

#include "fonts/Utf8.h"

namespace assetgen::fonts {

namespace {
bool Drawable(uint32_t cp) { return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0); }

void AddText(std::set<uint32_t>& into, const std::string& text) {
  for (uint32_t cp : DecodeUtf8(text))
    if (Drawable(cp)) into.insert(cp);
}

// An empty key list takes the whole table; otherwise only entries whose key is listed count.
void AddTable(std::set<uint32_t>& into, const FontSpec& font, const StringTable& table) {
  for (const auto& entry : table)
    if (font.keys.empty() || std::find(font.keys.begin(), font.keys.end(), entry.key) != font.keys.end())
      AddText(into, entry.value);
}
}  // namespace

FontCharacters CharactersFor(const FontSpec& font, const std::map<std::string, StringTable>& tables,
                             const std::string& otherText) {
  FontCharacters chars;
  for (uint32_t cp = 0x20; cp < 0x7F; ++cp) chars.required.insert(cp);
  AddText(chars.required, font.alsoRequired);
  if (font.alphabets)
    for (uint32_t cp = 0xA0; cp <= 0xFF; ++cp) chars.optional.insert(cp);

  for (const std::string& code : font.tables) {
    if (code == "*") {
      for (const auto& [anyCode, table] : tables) AddTable(chars.required, font, table);
      continue;
    }
    auto table = tables.find(code);
    if (table == tables.end()) throw std::runtime_error(font.name + ": no string table for language " + code);
    AddTable(chars.required, font, table->second);
  }
  if (!font.tables.empty()) AddText(chars.optional, otherText);
  // A font that writes Russian gets the whole basic alphabet, capitals included.
  const bool cyrillic = std::any_of(chars.required.begin(), chars.required.end(),
                                    [](uint32_t cp) { return cp >= 0x400 && cp <= 0x4FF; });
  // Only required characters trigger this, so Cyrillic found solely in otherText does not bring in
  // the alphabet.
  if (cyrillic && font.alphabets) {
    for (uint32_t cp = 0x410; cp <= 0x44F; ++cp) chars.optional.insert(cp);
    // These two letters, capital and small io, lie outside the contiguous 0x410 to 0x44F range.
    chars.optional.insert({0x401, 0x451});
  }
  // Has to come after every insertion, so that a character in both sets stays required.
  for (uint32_t cp : chars.required) chars.optional.erase(cp);
  return chars;
}

}  // namespace assetgen::fonts
