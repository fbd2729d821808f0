// The title card over the scoreboards leaves once play begins, whatever the
// player's input: a whole game scene (real ball, pins and pages) driven by
// scripted keys or touches, and checked at every frame from then on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UISystem.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GameController.h"
#include "game/match/GameOverPage.h"
#include "game/match/InstantReplay.h"
#include "game/match/ScoreBoardLayout.h"
#include "game/match/ScoreBoardSwipeHandler.h"
#include "game/match/ScoreBoardText.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace {

namespace Layout = Pindrake::ScoreBoardLayout;

// The card is drawn over the board in front when it is shown and stands
// within a face's width of that board's face.
bool CoverOverFrontBoard(engine::Engine& e) {
  auto* cover = e.Find("CoverPanel");
  if (!cover || !cover->activeInHierarchy()) return false;
  bool shown = false;
  for (auto* r : cover->GetComponentsInChildren<engine::MeshRenderer>(true)) shown = shown || r->enabled();
  auto* handler = e.Find("ScoreBoardHandler");
  auto* swipe = handler ? handler->GetComponent<Pindrake::ScoreBoardSwipeHandler>() : nullptr;
  if (!swipe || swipe->scores().empty()) return shown;  // not laid out yet: the card covers the board's place
  const auto* front = swipe->scores().at(static_cast<size_t>(swipe->selectedItem()));
  const float faceX = front->position().x + Layout::Face().CentreX();
  return shown && std::abs(cover->position().x - faceX) < Layout::Face().Width();
}

void TapPlayAgain(testing_support::TestEngine& t) {
  auto* page = dynamic_cast<Pindrake::GameOverPage*>(Pindrake::MenuMain::instance(*t)->currentPage());
  ASSERT_NE(page, nullptr);
  auto& stage = t->System<engine::ui::UISystem>().stage();
  const glm::vec2 centre = page->playAgain->LocalToStage(page->playAgain->contentCentre());
  const glm::vec2 pixels = centre * stage.displayScale() + glm::vec2(t->screen.width, t->screen.height) * 0.5f;
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, pixels});
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, pixels});
  t.Frames(2);
}

// Feeds a script from now on and checks every frame once `watchFrom` seconds
// into it have passed; returns the frames the card was over the board.
int CoveredFrames(testing_support::TestEngine& t, const std::string& text, float watchFrom, float seconds) {
  engine::ScriptedInput script;
  EXPECT_FALSE(script.Parse(text).has_value()) << text;
  const float t0 = t->time.unscaledTime;
  int covered = 0;
  t.RunUntil(
      [&] {
        const float now = t->time.unscaledTime - t0;
        script.Pump(t->input, now + testing_support::kFrame);
        if (now >= watchFrom && CoverOverFrontBoard(*t)) ++covered;
        return false;
      },
      seconds);
  return covered;
}

}  // namespace

TEST(ScoreBoardUncovered, AKeyboardPlayerSeesTheStreakFromAnOpeningStrikeOn) {
  testing_support::TestEngine t;
  t->prefs.SetInt("numberOfPlayers", 1);
  // Timed for a game without the strike's replay, which the second key would skip.
  t->prefs.SetInt(Pindrake::PreferenceKeys::replayWhen, int(Pindrake::ReplayWhen::Never));
  Pindrake::RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  // Escape closes the help page; a slide and a throw on this seed strike, then
  // the next ball of the streak: keys only, never a touch.
  const std::string script = "0.5 key escape\n3.0 keydown down\n3.05 keyup down\n3.5 key w\n12.0 key w\n";
  EXPECT_EQ(CoveredFrames(t, script, 3.0f, 20.0f), 0);
  auto* mark = t->Find("1Frame1Ball1");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(Pindrake::GetScoreBoardText(*mark), "X") << "the opening strike";
  EXPECT_FALSE(Pindrake::GetScoreBoardText(*t->Find("1Frame2Ball1")).empty()) << "and the next ball";
}

TEST(ScoreBoardUncovered, TheSecondGameOfASessionUncoversTheBoardWhenPlayBegins) {
  testing_support::TestEngine t;
  t->prefs.SetInt("numberOfPlayers", 1);
  Pindrake::RegisterGameScenes(*t);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  // The first game: the help page's tap, one ball by swipe.
  CoveredFrames(t, "0.5 tap 505 642\n3.0 swipe 318 200 318 640 0.4 -160\n", 0.0f, 6.0f);
  ASSERT_TRUE(t->LoadSceneImmediately("GameOver"));
  t.RunFor(1.5f);
  TapPlayAgain(t);
  ASSERT_EQ(t->activeScene(), "main");
  auto* controller = t->FindObjectOfType<Pindrake::GameController>();
  ASSERT_TRUE(controller && controller->animPlaying) << "no help this time: the let's-bowl message plays at once";
  ASSERT_TRUE(t.RunUntil([&] { return !controller->animPlaying; }, 10.0f));
  // The card slides off as the message ends; the player may look a while
  // before touching, then bowls by swipe: the board is uncovered all along.
  auto* cover = t->Find("CoverPanel")->GetComponent<Pindrake::CoverPanel>();
  t.Frames(1);
  EXPECT_TRUE(cover->moveLogo) << "leaving with the end of the message";
  EXPECT_EQ(CoveredFrames(t, "4.0 swipe 318 200 318 640 0.4 -160\n", 0.5f, 9.0f), 0);
}
