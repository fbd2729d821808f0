/*
 * Holds one table of language names, codes and menu fonts, and answers lookups by scanning it for
 * an exact match.
 */
#include "game/localisation/LanguageTable.h"

namespace Pindrake {

namespace {
struct Language {
  const char* name;
  const char* code;
  const char* font;
};
// The row order is the order LanguageNames returns.
constexpr Language kLanguages[] = {
    {"English", "en", "Posterboy"}, {"German", "de", "German"},       {"French", "fr", "French"},
    {"Spanish", "es", "Spanish"},   {"Italian", "it", "Italian"},     {"Russian", "ru", "Russian"},
    {"Japanese", "ja", "Japanese"}, {"Korean", "ko", "Korean"},       {"Chinese", "zh-CHS", "Chinese"},
};
}  // namespace

std::string LanguageCodeForName(const std::string& name) {
  if (name == "Unknown") return "Unknown";
  for (auto& l : kLanguages)
    if (name == l.name) return l.code;
  // Names must match exactly, so "ChineseTraditional" also ends here and gives "en".
  return "en";
}

std::vector<std::string> LanguageNames() {
  std::vector<std::string> names;
  for (auto& l : kLanguages) names.emplace_back(l.name);
  return names;
}

std::string MenuFontForCode(const std::string& code) {
  for (auto& l : kLanguages)
    if (code == l.code) return l.font;
  // Codes outside the table, "Unknown" among them, get the English font.
  return "Posterboy";
}

}  // namespace Pindrake
