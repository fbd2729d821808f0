// The title card over the scoreboards keeps out of the picture while the help
// page pauses the game, and comes back with play.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/match/GameState.h"
#include "game/scenes/MainScene.h"
#include "support/TestEngine.h"

namespace {

int ShownParts(engine::GameObject* cover) {
  int shown = 0;
  for (auto* r : cover->GetComponentsInChildren<engine::MeshRenderer>(true)) shown += r->enabled();
  return shown;
}

}  // namespace

TEST(CoverUnderPages, HiddenWhileTheHelpPagePausesTheGame) {
  testing_support::TestEngine t;
  t->prefs.SetInt("numberOfPlayers", 1);
  t->RegisterScene("main", Pindrake::BuildMainScene);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  t.Frames(3);
  auto* cover = t->Find("CoverPanel");
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(Pindrake::IsGamePaused(*t)) << "the help page is up";
  const int parts = int(cover->GetComponentsInChildren<engine::MeshRenderer>(true).size());
  ASSERT_GE(parts, 2);  // the card and its title
  EXPECT_EQ(ShownParts(cover), 0);

  // A tap closes the help page: play resumes and the card shows as it slides away.
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 300}});
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, {270, 300}});
  t.Frames(2);
  ASSERT_FALSE(Pindrake::IsGamePaused(*t));
  EXPECT_EQ(ShownParts(cover), parts);
}
