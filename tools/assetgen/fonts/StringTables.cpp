#include "fonts/StringTables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace assetgen::fonts {

namespace fs = std::filesystem;

StringTable ReadStringTable(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read string table " + file.string());
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();

  // The header up to the inline schema is skipped; the rest is wrapped in a root.
  static const std::string schemaEnd = "</xsd:schema>";
  const auto cut = text.find(schemaEnd);
  if (cut == std::string::npos) throw std::runtime_error("string table without schema header: " + file.string());
  const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>" + text.substr(cut + schemaEnd.size());

  pugi::xml_document doc;
  const auto result = doc.load_buffer(body.data(), body.size());
  if (!result) throw std::runtime_error("string table is not valid XML: " + file.string() + " (" + result.description() + ")");

  // As the game reads them: a missing name or value reads "ERROR", the last of several values wins.
  StringTable entries;
  for (const auto& found : doc.select_nodes("//data")) {
    const pugi::xml_node data = found.node();
    std::string value = "ERROR";
    for (pugi::xml_node v = data.child("value"); v; v = v.next_sibling("value")) value = v.child_value();
    entries.push_back({data.attribute("name") ? data.attribute("name").value() : "ERROR", value});
  }
  return entries;
}

std::map<std::string, StringTable> ReadAllStringTables(const fs::path& sourceAssets) {
  std::map<std::string, StringTable> tables;
  const fs::path folder = sourceAssets / "Localisation";
  if (!fs::is_directory(folder)) throw std::runtime_error("no Localisation folder under " + sourceAssets.string());
  static const std::string prefix = "Language.";
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    const std::string stem = entry.path().stem().string();
    if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) continue;
    tables[stem.substr(prefix.size())] = ReadStringTable(entry.path());
  }
  return tables;
}

}  // namespace assetgen::fonts
