// The history page's text on what lies under it: panel text over the list's
// strips, lit or not, and the notice that says where an export went.
#include <gtest/gtest.h>

#include "engine/text/BitmapFont.h"
#include "game/history/HistoryRow.h"
#include "game/menus/PageWidgets.h"
#include "support/Contrast.h"
#include "support/TestEngine.h"

TEST(HistoryContrast, PanelTextReadsOnTheListsStripsLitOrNot) {
  testing_support::TestEngine t;
  for (const char* font : {"Posterboy", "Japanese", "Korean", "Russian"})
    for (const char* suffix : {"_Scale1", "_Scale2", "_Scale4"}) {
      SCOPED_TRACE(std::string(font) + suffix);
      const auto bitmap = engine::BitmapFont::Load(t->assets, t->log, std::string(font) + suffix);
      ASSERT_NE(bitmap, nullptr);
      const auto* shown = bitmap->RecolourFor(Pindrake::PageWidgets::kPanelTextColour);
      ASSERT_NE(shown, nullptr);
      const auto panel = testing_support::ElementPixels(*t, std::string("Atlases/MainAtlas") + suffix,
                                                        "BackgroundPanel", {0.08f, 0.06f}, {0.92f, 0.94f});
      ASSERT_FALSE(panel.empty());
      for (const glm::vec4 strip : {Pindrake::HistoryRow::kStripColour, Pindrake::HistoryRow::kLitColour}) {
        std::vector<glm::vec3> under;
        for (const glm::vec3& p : panel) under.push_back(p * (1.0f - strip.a) + glm::vec3(strip) * strip.a);
        EXPECT_GE(testing_support::WorstContrast(glm::vec3(shown->fill), under), 4.5f) << "strip alpha " << strip.a;
      }
    }
}
