/*
 * Turns POSIX locale strings into the game's language names and into region codes, and finds the
 * locale to use in the environment variables. The two environment functions only choose the
 * string; the two locale functions do the parsing.
 */
#include "game/localisation/DeviceLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace Pindrake {

std::string LanguageNameForLocale(const std::string& locale) {
  // Drops the encoding and modifier: "de_DE.UTF-8" becomes "de_DE". When there is neither,
  // find_first_of gives npos and substr keeps the whole string.
  std::string code = locale.substr(0, locale.find_first_of(".@"));
  // Accepts "pt-BR" as well as "pt_BR", so the splits below need only look for an underscore.
  std::replace(code.begin(), code.end(), '-', '_');
  if (code.empty() || code == "C" || code == "POSIX") return "Unknown";
  const std::string language = code.substr(0, code.find('_'));
  const std::string region = code.find('_') == std::string::npos ? "" : code.substr(code.find('_') + 1);
  if (language == "zh") return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional" : "Chinese";
  static const std::pair<const char*, const char*> names[] = {
      {"en", "English"}, {"de", "German"},  {"fr", "French"},   {"es", "Spanish"},   {"it", "Italian"},
      {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"nl", "Dutch"},
      {"sv", "Swedish"}, {"pl", "Polish"},  {"tr", "Turkish"},  {"ar", "Arabic"},    {"da", "Danish"},
      {"fi", "Finnish"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"cs", "Czech"}, {"el", "Greek"},
      {"he", "Hebrew"},  {"hu", "Hungarian"}, {"uk", "Ukrainian"}, {"th", "Thai"},  {"vi", "Vietnamese"},
  };
  for (auto& [c, name] : names)
    if (language == c) return name;
  // A language without a name here is still a language: it counts as "any other".
  return language;
}

std::string DeviceLanguageFromEnvironment() {
  // The first variable that is set and not empty decides, even when its value is "C": LC_ALL=C
  // gives "Unknown" whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageNameForLocale(value);
  return "Unknown";
}

std::string RegionForLocale(const std::string& locale) {
  std::string code = locale.substr(0, locale.find_first_of(".@"));
  std::replace(code.begin(), code.end(), '-', '_');
  const size_t cut = code.find('_');
  // "en_US" gives "US"; "C" and plain "de" have no underscore and give an empty region.
  return cut == std::string::npos ? std::string() : code.substr(cut + 1);
}

std::string DeviceRegionFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return RegionForLocale(value);
  return {};
}

}  // namespace Pindrake
