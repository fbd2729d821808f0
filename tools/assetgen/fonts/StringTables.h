#pragma once
// Reads the committed string tables the way the game does, so a font holds
// exactly the characters the game will ask it to draw.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen::fonts {

// Every value text of one table file. Throws when the file is missing or
// is not a readable table.
std::vector<std::string> ReadStringTableValues(const std::filesystem::path& file);

// Language code -> value texts, for every Localisation/Language.<code>.xml
// under the committed assets folder.
std::map<std::string, std::vector<std::string>> ReadAllStringTables(const std::filesystem::path& sourceAssets);

}  // namespace assetgen::fonts
