#pragma once
#include <string>
#include <vector>

namespace Pindrake {

// The nine languages: system name -> code -> menu font. Any other name is
// English ("en"); a system without a language reports "Unknown".
std::string LanguageCodeForName(const std::string& systemLanguageName);
std::string MenuFontForCode(const std::string& code);
// The nine system names, in the order the game lists them.
std::vector<std::string> LanguageNames();

}  // namespace Pindrake
