/*
 * Lists the language tables among the assets, loads one at a time and answers lookups from it.
 * Awake must run before the list of languages is of use; it then loads the default language, or
 * the first one listed if that fails. ChangeLanguage replaces the whole table and falls back to
 * the default language when a file is absent or gives no entries. `_initialized` is true only
 * while a table with entries is loaded.
 */
#include "game/localisation/LanguageManager.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/localisation/LanguageTable.h"

namespace Pindrake {

LanguageManager* LanguageManager::Instance(engine::Engine& engine) {
  auto all = engine.FindObjectsOfType<LanguageManager>(true);
  return all.empty() ? nullptr : all.back();
}

std::map<std::string, std::string> LanguageManager::ParseTable(const std::string& text) {
  std::map<std::string, std::string> table;
  const std::string schemaEnd = "</xsd:schema>";
  const auto cut = text.find(schemaEnd);
  // Everything up to the end of the schema is cut off, the file's own opening root tag with it.
  // The `<root>` put in front pairs with the closing tag still at the end of the body.
  const std::string body = cut == std::string::npos ? text : text.substr(cut + schemaEnd.size());
  const std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>" + body;
  pugi::xml_document doc;
  // Text that does not parse gives an empty table, which ChangeLanguage takes as a damaged file.
  if (!doc.load_string(document.c_str())) return table;
  for (auto node : doc.select_nodes("//data")) {
    const pugi::xml_node data = node.node();
    const pugi::xml_attribute name = data.attribute("name");
    std::string value = "ERROR";
    // The last `value` child wins, and an entry without one reads "ERROR". A repeated name
    // likewise keeps its last entry.
    for (pugi::xml_node v = data.child("value"); v; v = v.next_sibling("value")) value = v.text().get();
    table[name ? name.value() : "ERROR"] = value;
  }
  return table;
}

void LanguageManager::Awake() {
  auto& prefs = engine().prefs;
  if (prefs.HasKey(PreferenceKeys::defaultLanguage)) _default = prefs.GetString(PreferenceKeys::defaultLanguage);
  _available.clear();
  const std::string prefix = "Language.";
  // "Language.fr" is listed as "fr"; names without the prefix are skipped.
  for (const std::string& name : engine().assets.ListFolder("Localisation"))
    if (name != "Language" && name.rfind(prefix, 0) == 0) _available.push_back(name.substr(prefix.size()));
  if (IsLanguageSupported(_default)) ChangeLanguage(_default);
  if (!_initialized) {
    if (_available.empty()) {
      engine().log.Error("ERROR: no language files found");
      return;
    }
    ChangeLanguage(_available.front());
  }
}

std::string LanguageManager::GetSystemLanguage() const { return LanguageCodeForName(engine().device.language); }

bool LanguageManager::IsLanguageSupported(const std::string& languageName) const {
  return std::find(_available.begin(), _available.end(), languageName) != _available.end();
}

// Falls back by calling itself with the default language. That goes one level deep at most,
// because a failing default only logs and returns, leaving the table empty.
void LanguageManager::ChangeLanguage(const std::string& language) {
  _current = language;
  _table.clear();
  _initialized = false;
  const std::string path = std::string(kBasePath) + "." + language;
  if (!engine().assets.Exists(path, engine::Assets::TextExtensions())) {
    if (language != _default) {
      engine().log.Error("ERROR: Language file:" + language + " could not be found! - reverting to default language:" +
                         _default);
      ChangeLanguage(_default);
    } else {
      engine().log.Error("ERROR: Language file:" + language + " could not be found!");
    }
    return;
  }
  auto text = engine().assets.LoadText(path);
  if (text) _table = ParseTable(*text);
  if (_table.empty()) {
    // A damaged table would leave every text blank: say so, and read the
    // default language's instead.
    if (language != _default) {
      engine().log.Error("ERROR: Language file:" + language + " is empty or malformed! - reverting to default language:" +
                         _default);
      ChangeLanguage(_default);
    } else {
      engine().log.Error("ERROR: Language file:" + language + " is empty or malformed!");
    }
    return;
  }
  _initialized = true;
}

// The pointer leads into the loaded table, so the next ChangeLanguage makes it invalid.
const std::string* LanguageManager::GetString(const std::string& key) const {
  auto it = _table.find(key);
  return it == _table.end() ? nullptr : &it->second;
}

}  // namespace Pindrake
