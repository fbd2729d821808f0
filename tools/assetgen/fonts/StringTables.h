#pragma once
// Reads the committed string tables the way the game does, so a font holds
// exactly the characters the game will ask it to draw.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen::fonts {

struct TableEntry {
  std::string key;
  std::string value;
};
using StringTable = std::vector<TableEntry>;

// Every entry of one table file. Throws when the file is missing or is not a
// readable table.
StringTable ReadStringTable(const std::filesystem::path& file);

// Language code -> entries, for every Localisation/Language.<code>.xml under
// the committed assets folder.
std::map<std::string, StringTable> ReadAllStringTables(const std::filesystem::path& sourceAssets);

}  // namespace assetgen::fonts
