#pragma once
// What the player reads for an alley theme or a ball skin, in the language
// of the string tables.
#include <string>

namespace Pindrake {

class MenuMain;

namespace AlleyBallNames {

// The string-table key of a theme's name ("AlleyNeptune"); the classic one outside 0..9.
std::string AlleyKey(int theme);
// A theme's name; `profileName` is how opponent profiles write it ("Mayan Temple", "?").
std::string AlleyName(const MenuMain& root, int theme);
std::string AlleyNameFromProfile(const MenuMain& root, const std::string& profileName);
// A skin's name: its pattern and its place among the skins of that pattern ("Pearl 3").
std::string BallName(const MenuMain& root, int skin);
// An opponent's ball as its profile names it, translated when the tables know it.
std::string OpponentBallName(const MenuMain& root, const std::string& profileName);

}  // namespace AlleyBallNames
}  // namespace Pindrake
