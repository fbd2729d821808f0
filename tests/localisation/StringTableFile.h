#pragma once
// Reads a committed string table the way the game does: the schema header is
// skipped and the rest parsed under a fresh root. Test helper.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace testing_support {

inline const std::vector<std::string>& LanguageCodes() {
  static const std::vector<std::string> codes{"en", "de", "fr", "es", "it", "ru", "ja", "ko", "zh-CHS"};
  return codes;
}

inline std::filesystem::path StringTablePath(const std::string& code) {
  return std::filesystem::path(PINDRAKE_SOURCE_ASSETS_DIR) / "Localisation" / ("Language." + code + ".xml");
}

inline std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

struct StringTableEntry {
  std::string key;
  std::string text;
};

// Entries in document order (a missing name or value reads "ERROR", the last
// of several values wins); nullopt when the text does not parse.
inline std::optional<std::vector<StringTableEntry>> ParseStringTable(const std::string& text) {
  const std::string schemaEnd = "</xsd:schema>";
  const auto cut = text.find(schemaEnd);
  if (cut == std::string::npos) return std::nullopt;
  const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>" + text.substr(cut + schemaEnd.size());
  pugi::xml_document doc;
  if (!doc.load_buffer(body.data(), body.size())) return std::nullopt;
  std::vector<StringTableEntry> entries;
  for (const auto& found : doc.select_nodes("//data")) {
    const pugi::xml_node data = found.node();
    std::string value = "ERROR";
    for (pugi::xml_node v = data.child("value"); v; v = v.next_sibling("value")) value = v.child_value();
    entries.push_back({data.attribute("name") ? data.attribute("name").value() : "ERROR", value});
  }
  return entries;
}

inline std::optional<std::vector<StringTableEntry>> ReadStringTable(const std::string& code) {
  const auto text = ReadFileText(StringTablePath(code));
  if (!text) return std::nullopt;
  return ParseStringTable(*text);
}

// Code points of UTF-8 text; nullopt on a malformed sequence.
inline std::optional<std::vector<uint32_t>> CodePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return std::nullopt;
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

}  // namespace testing_support
