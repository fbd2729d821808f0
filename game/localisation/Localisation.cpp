/*
 * Passes language choice and lookups on to the LanguageManager found at construction, which it
 * does not own. Without a manager, lookups give empty text and the system language is "Unknown".
 */
#include "game/localisation/Localisation.h"

#include "engine/Engine.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/LanguageTable.h"

namespace Pindrake {

Localisation::Localisation(engine::Engine& engine) : _languageManager(LanguageManager::Instance(engine)) {
  if (!_languageManager) engine.log.Error("Localisation: no string tables in this scene");
}

std::string Localisation::SetupLocalisation() {
  const std::string device = SystemLanguage();
  // A device code without a table, "Unknown" for instance, loads "en" instead.
  if (_languageManager) _languageManager->ChangeLanguage(_languageManager->IsLanguageSupported(device) ? device : "en");
  return ChooseFont(device);
}

std::string Localisation::ChooseFont(const std::string& language) { return MenuFontForCode(language); }

std::string Localisation::GetString(const std::string& key) const {
  // A missing manager and a missing key end the same way, in an empty string.
  const std::string* text = _languageManager ? _languageManager->GetString(key) : nullptr;
  return text ? *text : std::string();
}

std::string Localisation::SystemLanguage() const {
  return _languageManager ? _languageManager->GetSystemLanguage() : "Unknown";
}

}  // namespace Pindrake
