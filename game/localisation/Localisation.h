#pragma once
#include <string>

namespace engine { class Engine; }

namespace Pindrake {

class LanguageManager;

// The game's front end to the string tables: picks the language from the
// device at start, names the menu font, answers lookups for the pages.
class Localisation {
 public:
  explicit Localisation(engine::Engine& engine);

  // Loads the device language's table (English when it has none) and returns
  // the device language's menu font.
  std::string SetupLocalisation();
  static std::string ChooseFont(const std::string& language);
  // The text of a key; empty when the key is missing.
  std::string GetString(const std::string& key) const;
  std::string SystemLanguage() const;

 private:
  LanguageManager* _languageManager;
};

}  // namespace Pindrake
