// The colours page text is shown in, against the pictures it sits on: the
// menu fonts' palettes and the generated atlas elements, as the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/text/BitmapFont.h"
#include "game/match/GameOverPPPage.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/opponents/SurvivalModePanel.h"
#include "menus/MenuTestScenes.h"
#include "support/Contrast.h"
#include "support/TestEngine.h"

namespace {

using testing_support::Contrast;
using testing_support::ElementPixels;
using testing_support::WorstContrast;

}  // namespace

TEST(TextContrast, LabelColoursReadOnThePanelsAndButtonsTheySitOn) {
  testing_support::TestEngine t;
  struct Pair {
    const char* what;
    glm::vec4 authored;
    const char* atlas;
    const char* element;
    glm::vec2 from, to;  // where the text sits on the element
    float least;
    bool mapped = true;  // the menu fonts have a colour entry for it
  };
  // Panel lines are body text; button labels are large bold text, held to the body-text bar all the same.
  const Pair pairs[] = {
      {"panel text",
       Pindrake::PageWidgets::kPanelTextColour,
       "MainAtlas",
       "BackgroundPanel",
       {0.08f, 0.06f},
       {0.92f, 0.94f},
       4.5f},
      {"button text",
       Pindrake::PageWidgets::kMenuButtonTextColour,
       "MainAtlas",
       "MenuButton",
       {0.15f, 0.3f},
       {0.85f, 0.7f},
       4.5f},
      // The winners' lines on the result panel, shown in their own colour.
      {"winner text",
       Pindrake::GameOverPPPage::kWinnerColour,
       "MainAtlas",
       "BackgroundPanel",
       {0.08f, 0.06f},
       {0.92f, 0.94f},
       4.5f,
       false},
      {"opponent's ball",
       Pindrake::SurvivalModePanel::ballColor,
       "MainAtlas",
       "BackgroundPanel",
       {0.08f, 0.06f},
       {0.92f, 0.94f},
       4.5f},
  };
  for (const char* font : {"Posterboy", "German", "Japanese", "Korean", "Russian"}) {
    for (const char* suffix : {"_Scale1", "_Scale2", "_Scale4"}) {
      const auto bitmap = engine::BitmapFont::Load(t->assets, t->log, std::string(font) + suffix);
      ASSERT_NE(bitmap, nullptr) << font << suffix;
      for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(font) + suffix + " " + p.what);
        // A colour the font has no entry for is shown as given.
        const auto* shown = bitmap->RecolourFor(p.authored);
        if (p.mapped) {
          ASSERT_NE(shown, nullptr) << "the font has a colour for it";
        }
        const glm::vec3 fill = shown ? glm::vec3(shown->fill) : glm::vec3(p.authored);
        const auto background = ElementPixels(*t, std::string("Atlases/") + p.atlas + suffix, p.element, p.from, p.to);
        ASSERT_FALSE(background.empty());
        EXPECT_GE(WorstContrast(fill, background), p.least);
        // The outline parts the text from whatever it is over.
        if (shown) {
          EXPECT_GE(Contrast(fill, glm::vec3(shown->outline)), 7.0f);
        }
      }
    }
  }
}

// The pass-and-play result plate's words, over exactly the part of the plate
// they cover as the page lays them out, in every language's font.
TEST(TextContrast, TheResultPlatesWordsReadWhereThePageSetsThem) {
  const std::pair<const char*, const char*> languages[] = {{"English", "Posterboy"},
                                                           {"German", "German"},
                                                           {"Japanese", "Japanese"},
                                                           {"Korean", "Korean"},
                                                           {"Russian", "Russian"}};
  for (const auto& [language, font] : languages) {
    SCOPED_TRACE(language);
    menu_test::MenuScenes m;
    m.t->device.language = language;
    m.t->prefs.SetInt("Player0TotalScore", 120);
    m.t->prefs.SetInt("Player1TotalScore", 95);
    m.Load("PassGameOver", 2);
    m.Settle();
    auto* page = m.PageAs<Pindrake::GameOverPPPage>();
    ASSERT_TRUE(page && page->gameOver && page->plateTitle);
    const auto box = [](const engine::ui::Node& n) {
      const glm::vec2 h = 0.5f * n.contentSize();
      const glm::vec2 a = n.LocalToStage(n.contentCentre() - h), b = n.LocalToStage(n.contentCentre() + h);
      return std::pair{glm::min(a, b), glm::max(a, b)};
    };
    const auto [plateLo, plateHi] = box(*page->gameOver);
    const auto [textLo, textHi] = box(*page->plateTitle);
    const glm::vec2 plate = plateHi - plateLo;
    // Fractions of the element from its top left, as the atlas lays it out.
    const glm::vec2 from{(textLo.x - plateLo.x) / plate.x, (plateHi.y - textHi.y) / plate.y};
    const glm::vec2 to{(textHi.x - plateLo.x) / plate.x, (plateHi.y - textLo.y) / plate.y};
    ASSERT_TRUE(from.x >= 0.0f && from.y >= 0.0f && to.x <= 1.0f && to.y <= 1.0f) << "the words lie on the plate";
    for (const char* suffix : {"_Scale1", "_Scale2", "_Scale4"}) {
      SCOPED_TRACE(suffix);
      const auto bitmap = engine::BitmapFont::Load(m.t->assets, m.t->log, std::string(font) + suffix);
      ASSERT_NE(bitmap, nullptr);
      const auto* shown = bitmap->RecolourFor(page->plateTitle->colour);
      ASSERT_NE(shown, nullptr) << "the font has a colour for it";
      const auto background =
          ElementPixels(*m.t, std::string("Atlases/MultiplayerAtlas") + suffix, "NetworkGameOver", from, to);
      ASSERT_FALSE(background.empty());
      EXPECT_GE(WorstContrast(glm::vec3(shown->fill), background), 4.5f);
    }
  }
}

TEST(TextContrast, NoticesAndQuestionsReadOnTheirPlate) {
  testing_support::TestEngine t;
  const glm::vec3 plate(Pindrake::PageNotice::kPlateColour);
  ASSERT_FLOAT_EQ(Pindrake::PageNotice::kPlateColour.a, 1.0f) << "opaque, whatever lies under it";
  for (const char* font : {"Posterboy", "German", "Japanese", "Korean", "Russian"}) {
    for (const char* suffix : {"_Scale1", "_Scale2", "_Scale4"}) {
      SCOPED_TRACE(std::string(font) + suffix);
      const auto bitmap = engine::BitmapFont::Load(t->assets, t->log, std::string(font) + suffix);
      ASSERT_NE(bitmap, nullptr);
      const auto* shown = bitmap->RecolourFor(Pindrake::PageWidgets::kPanelTextColour);
      ASSERT_NE(shown, nullptr);
      EXPECT_GE(Contrast(glm::vec3(shown->fill), plate), 4.5f);
    }
  }
}

TEST(TextContrast, TheFontShowsAColourItHasNoEntryForAsGiven) {
  testing_support::TestEngine t;
  const auto font = engine::BitmapFont::Load(t->assets, t->log, "Posterboy_Scale2");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->RecolourFor({1.0f, 0.82f, 0.25f, 1.0f}), nullptr);
  EXPECT_EQ(font->RecolourFor({0.0f, 0.0f, 0.9f, 1.0f}), nullptr) << "only the exact colour is mapped";
  const auto world = engine::BitmapFont::Load(t->assets, t->log, "Scoreboard");
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(world->palette().empty()) << "in-world text is coloured by the scene";
}
