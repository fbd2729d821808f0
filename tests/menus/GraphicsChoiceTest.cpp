// The settings page's Graphics choice: a tap on its button takes the next of
// automatic, full and fast, stores it and shows its name in the page's language;
// the lane the player opens next starts as the choice says.
#include <gtest/gtest.h>

#include "game/common/SaveDataTags.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SettingsPage.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/AlleyPerformance.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;

TEST(GraphicsChoice, ATapTakesTheNextChoiceStoresItAndNamesIt) {
  for (const char* language : {"English", "Japanese"}) {
    menu_test::MenuScenes m;
    // The language is set before the scene loads, so the page is built in it. Each language gets
    // an engine of its own, which also starts without a stored choice.
    m.t->device.language = language;
    m.Load("MainMenu");
    // GoToPage() adds no way back by itself, so the title page is recorded by hand, as if the
    // player had come from there.
    m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
    m.root().GoToPage(ZorPageType::SettingPage);
    m.Settle();
    auto* page = m.PageAs<SettingsPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->graphicsButton, nullptr);
    ASSERT_GT(page->graphicsButton->width(), 0.0f) << "its picture is in an atlas the page has";
    auto shown = [&] { return PageWidgets::ButtonLabel(*page->graphicsButton)->text(); };
    EXPECT_EQ(shown(), m.root().GetString("GraphicsAutomatic")) << language;
    const struct {
      GraphicsChoice stored;
      const char* key;
    } turns[] = {{GraphicsChoice::Full, "GraphicsFull"},
                 {GraphicsChoice::Fast, "GraphicsFast"},
                 {GraphicsChoice::Automatic, "GraphicsAutomatic"}};
    // Three taps go once round: from automatic to full, to fast and back to automatic.
    for (const auto& turn : turns) {
      m.Tap(*page->graphicsButton);
      // -1 comes back if nothing was stored, so a tap that merely changed the label is caught.
      EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::graphicsQuality, -1), int(turn.stored)) << language;
      EXPECT_EQ(shown(), m.root().GetString(turn.key)) << language;
    }
    // The label checks would also pass if both sides showed the bare key, so one text is compared
    // with its key.
    EXPECT_NE(m.root().GetString("GraphicsFast"), "GraphicsFast") << "a real text, not its key";
  }
}

TEST(GraphicsChoice, TheLaneStartsAsChosen) {
  testing_support::TestEngine t;
  // Stored before the scene loads, since the choice is meant for the lane that opens next.
  t->prefs.SetInt(SaveDataTags::graphicsQuality, int(GraphicsChoice::Fast));
  RegisterGameScenes(*t);
  t->LoadSceneImmediately("main");
  t.Frames(2);
  auto* guard = t->FindObjectOfType<AlleyPerformance>();
  ASSERT_NE(guard, nullptr);
  EXPECT_TRUE(guard->reflectionOff());
  EXPECT_EQ(guard->ladder().step(), QualityLadder::kLowest);
}
