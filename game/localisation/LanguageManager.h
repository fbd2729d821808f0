#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Pindrake {

// The string tables: loads one language's table from "Localisation/Language.<code>"
// and answers lookups by key.
class LanguageManager : public engine::Component {
 public:
  static LanguageManager* Instance(engine::Engine& engine);

  void Awake() override;

  std::string GetSystemLanguage() const;
  bool IsLanguageSupported(const std::string& languageName) const;
  void ChangeLanguage(const std::string& language);
  // The text, or nothing when the key is not in the loaded table.
  const std::string* GetString(const std::string& key) const;

  bool IsInitialized() const { return _initialized; }
  const std::vector<std::string>& AvailableLanguages() const { return _available; }
  const std::string& currentLanguage() const { return _current; }
  const std::string& defaultLanguage() const { return _default; }

  static constexpr const char* kBasePath = "Localisation/Language";
  // Reads a table in the string-table format; public for the tests.
  static std::map<std::string, std::string> ParseTable(const std::string& text);

 private:
  std::string _current = "en";
  std::string _default = "en";
  std::map<std::string, std::string> _table;
  std::vector<std::string> _available;
  bool _initialized = false;
};

}  // namespace Pindrake
