/*
 * Holds the plain data that decides which pictures get drawn and which sheet each one lands in.
 * The generator pairs each AtlasEntry with each Resolution, makes one blank picture per element in
 * the listed size, finds its drawing by the element's name and packs the results under the atlas
 * name plus the suffix. An element's name is therefore the link to the art code and has to match
 * the key registered there. Irregular lists are written out in AtlasCatalogue, while the
 * repetitive ones come from small builder functions.
 */
#pragma once
// Every atlas of the 2D pages, its elements and their sizes in points (the
// size in pixels at resource scale 1). Shared by the generator and its tests;
// ATLASES.md says which page uses what.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/GoalNames.h"

namespace assetgen::atlases {

// Filled by position as {name, width, height, pressedOf}, so the field order matters. The name is
// an owning string because some are put together at run time; pressedOf is only a view and needs
// text that outlives the catalogue, such as a literal.
struct ElementEntry {
  std::string name;
  int width = 0, height = 0;
  // For a pressed look: the element it replaces while held.
  std::string_view pressedOf = {};
};

struct AtlasEntry {
  std::string_view name;  // asset path without the resolution suffix
  std::vector<ElementEntry> elements;
};

struct Resolution {
  std::string_view suffix;
  int scale;
};

// Nine atlases times three entries give 27 sheets. MenuButton, 180 by 44 points, is drawn afresh
// at 180x44, 360x88 and 720x176 pixels.
inline constexpr Resolution kResolutions[] = {{"_Scale1", 1}, {"_Scale2", 2}, {"_Scale4", 4}};

// The computer opponents by their short names (the profiles' "image" values);
// each has a portrait under that name, "<name>_icon" and the plate "<name>_name".
inline constexpr std::string_view kOpponents[] = {"Dot", "Pip", "Bruno", "Marisol", "Reggie", "Zorb"};
// AddBallPictureElements indexes the skin list with each number below this count and no bounds
// check, so that list needs at least this many skins.
inline constexpr int kBallPictureCount = 72;

// Pads to two digits: 7 gives ball07, 71 gives ball71. The catalogue and the art registration both
// call this, which keeps their names equal.
inline std::string BallPictureName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "ball%02d", number);
  return name;
}

inline std::vector<ElementEntry> SurvivalElements() {
  std::vector<ElementEntry> elements;
  for (std::string_view opponent : kOpponents) {
    // Copied to a string so that the suffixes can be appended with +. Six opponents with three
    // elements each, plus the four below, make 22.
    const std::string name(opponent);
    elements.push_back({name, 140, 198});
    elements.push_back({name + "_icon", 32, 32});
    elements.push_back({name + "_name", 160, 40});
  }
  elements.push_back({"Vs", 64, 48});
  elements.push_back({"Winner", 200, 56});
  elements.push_back({"YouLose", 200, 56});
  elements.push_back({"SurvivalPanelBacking", 260, 300});
  return elements;
}

inline std::vector<ElementEntry> BallPictureElements() {
  std::vector<ElementEntry> elements;
  for (int i = 0; i < kBallPictureCount; ++i) elements.push_back({BallPictureName(i), 44, 44});
  return elements;
}

// Each goal's badge, earned and not yet ("Goal<name>", "Goal<name>Locked").
inline std::vector<ElementEntry> GoalElements() {
  std::vector<ElementEntry> elements;
  // The cast relies on the goals being numbered from 0 to kGoalCount - 1 without gaps.
  for (int n = 0; n < Pindrake::kGoalCount; ++n) {
    const auto goal = static_cast<Pindrake::Goal>(n);
    elements.push_back({Pindrake::GoalBadge(goal), 48, 48});
    elements.push_back({Pindrake::GoalBadgeLocked(goal), 48, 48});
  }
  return elements;
}

inline const std::vector<AtlasEntry>& AtlasCatalogue() {
  // Built on the first call, which C++ makes thread-safe for a local static, and constant
  // afterwards. The generator keeps pointers to the entries while it works, so it needs this one
  // lasting list and not a temporary copy.
  static const std::vector<AtlasEntry> catalogue{
      {"Atlases/MainAtlas",
       {
           {"ButtonBack", 44, 44},
           {"ButtonDownBack", 44, 44, "ButtonBack"},
           {"ButtonSettings", 44, 44},
           {"ButtonDownSettings", 44, 44, "ButtonSettings"},
           {"ButtonHelp", 44, 44},
           {"ButtonDownHelp", 44, 44, "ButtonHelp"},
           {"ButtonGoals", 44, 44},
           {"ButtonDownGoals", 44, 44, "ButtonGoals"},
           {"MenuButton", 180, 44},
           {"MenuButtonDown", 180, 44, "MenuButton"},
           {"ButtonPlayVs", 88, 44},
           {"ButtonPlayVsDown", 88, 44, "ButtonPlayVs"},
           {"ButtonPause", 44, 44},
           {"BackgroundPanel", 260, 300},
           {"BackgroundPanelShort", 260, 96},
           {"SliderRail", 120, 14},
           {"SliderDot", 28, 28},
           {"SliderDotDown", 28, 28, "SliderDot"},
           {"PinTriangle", 106, 96},
           {"PinTriangleBacking", 106, 96},
           {"PinIndicator", 22, 22},
           {"PinIndicatorDown", 22, 22},
           {"ButtonTwitter", 44, 44},
           {"ButtonDownTwitter", 44, 44, "ButtonTwitter"},
           {"ButtonFacebook", 44, 44},
           {"ButtonDownFacebook", 44, 44, "ButtonFacebook"},
           {"ButtonEmail", 44, 44},
           {"ButtonDownEmail", 44, 44, "ButtonEmail"},
           {"ButtonPlay", 44, 44},
           {"ButtonDownPlay", 44, 44, "ButtonPlay"},
           {"ButtonHome", 44, 44},
           {"ButtonDownHome", 44, 44, "ButtonHome"},
           {"ButtonReplay", 44, 44},
           {"ButtonDownReplay", 44, 44, "ButtonReplay"},
           {"ButtonLeft", 44, 44},
           {"ButtonDownLeft", 44, 44, "ButtonLeft"},
           {"ButtonRight", 44, 44},
           {"ButtonDownRight", 44, 44, "ButtonRight"},
           {"PinStanding", 16, 32},
           {"PinKnocked", 16, 32},
       }},
      {"Atlases/FontAtlas",
       {
           {"Star", 32, 32},
           {"TrophyGold", 40, 48},
           {"TrophySilver", 40, 48},
           {"TrophyBronze", 40, 48},
           {"Divider", 200, 10},
       }},
      {"HelpAtlas/HelpAtlas",
       {
           {"HelpStraightBall", 97, 79},
           {"HelpCurveBall", 97, 79},
           {"HelpSwipeScore", 192, 72},
           {"HelpPinDots", 176, 75},
           {"HelpDragBall", 97, 79},
           {"HelpAimTurn", 97, 79},
           {"HelpSlideAim", 192, 72},
       }},
      {"Atlases/MultiplayerAtlas",
       {
           {"NetworkGameOver", 200, 56},
           {"NetworkTrophyIcon", 28, 32},
           {"Player1_icon", 32, 32},
           {"Player2_icon", 32, 32},
           {"Player3_icon", 32, 32},
           {"Player4_icon", 32, 32},
       }},
      {"Atlases/TitleAtlas",
       {
           {"TitleScene", 240, 120},
           {"TitleBanner", 250, 52},
       }},
      {"Atlases/PracticeAtlas",
       {
           {"PracticePinTriangle", 200, 184},
           {"ButtonPinIndicator", 40, 40},
           {"ButtonDownPinIndicator", 40, 40, "ButtonPinIndicator"},
           {"ButtonDone", 96, 36},
           {"ButtonDownDone", 96, 36, "ButtonDone"},
       }},
      {"Atlases/SurvivalAtlas", SurvivalElements()},
      {"BallSkinsAtlas/BallSkinsAtlas", BallPictureElements()},
      {"Atlases/GoalsAtlas", GoalElements()},
  };
  return catalogue;
}

}  // namespace assetgen::atlases
