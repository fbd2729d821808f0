/*
 * Turns theme numbers, skin numbers and opponents' profile names into display text by building a
 * string-table key and asking MenuMain for its text. Where a name cannot be resolved, the caller
 * gets a plain substitute, such as the profile's own wording.
 */
#include "game/alleys/AlleyBallNames.h"

#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "game/alleys/AlleySelection.h"
#include "game/menus/MenuMain.h"

namespace Pindrake::AlleyBallNames {

namespace {

// Indexed by theme number, so the order must match AlleySelection's themes.
constexpr std::array<const char*, AlleySelection::kThemeCount> kAlleyKeys = {
    "AlleyClassic",     "AlleyNeptune",   "AlleyCraft",   "AlleySweet", "AlleyThrone",
    "AlleyMayanTemple", "AlleyNightCity", "AlleyTheGate", "AlleySnow",  "AlleyInvasion"};
// Written with the skins: the pattern of each, in skin-number order.
constexpr const char* kBallNames = "BallSkins/BallNames";

}  // namespace

std::string AlleyKey(int theme) {
  return theme >= 0 && theme < AlleySelection::kThemeCount ? kAlleyKeys[static_cast<size_t>(theme)] : kAlleyKeys[0];
}

std::string AlleyName(const MenuMain& root, int theme) { return root.GetString(AlleyKey(theme)); }

std::string AlleyNameFromProfile(const MenuMain& root, const std::string& profileName) {
  const int theme = AlleySelection::ThemeForProfileName(profileName);
  return theme < 0 ? profileName : AlleyName(root, theme);
}

// With patterns Pearl, Marble, Pearl, skin 2 counts two Pearls up to and including itself and
// becomes "Pearl 2". Without a usable pattern list, or with a skin outside it, the name is the
// skin number plus one.
std::string BallName(const MenuMain& root, int skin) {
  const auto doc = root.engine().assets.LoadJson(kBallNames);
  if (!doc || !doc->contains("patterns") || !(*doc)["patterns"].is_array()) return std::to_string(skin + 1);
  const auto& patterns = (*doc)["patterns"];
  if (skin < 0 || skin >= static_cast<int>(patterns.size())) return std::to_string(skin + 1);
  const std::string key = patterns[static_cast<size_t>(skin)].get<std::string>();
  int place = 0;
  for (int i = 0; i <= skin; ++i)
    if (patterns[static_cast<size_t>(i)] == key) ++place;
  const std::string pattern = root.GetString(key);
  return (pattern.empty() ? key : pattern) + " " + std::to_string(place);
}

std::string OpponentBallName(const MenuMain& root, const std::string& profileName) {
  // "Teapot Special" is looked up as "BallTeapotSpecial".
  std::string key = "Ball";
  // The cast matters: std::isalnum is undefined for negative char values, which bytes beyond ASCII
  // can be.
  for (char c : profileName)
    if (std::isalnum(static_cast<unsigned char>(c))) key += c;
  const std::string text = root.GetString(key);
  return text.empty() ? profileName : text;
}

}  // namespace Pindrake::AlleyBallNames
