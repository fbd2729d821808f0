// The game scene drawn offscreen mid-game: the board and a strike message
// must stand out from the lane where the bowler looks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "game/common/Tags.h"
#include "game/match/GameController.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/scenes/MainScene.h"
#include "render/GlTestScene.h"

using namespace engine;
using render_test::Luminance;

namespace {

template <class Pred> float Share(const Image& image, int x0, int y0, int x1, int y1, Pred pred) {
  int hits = 0, all = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x, ++all) hits += pred(image.Pixel(x, y));
  return all ? float(hits) / float(all) : 0.0f;
}
bool Bright(glm::u8vec4 c) { return Luminance(c) > 200.0f; }
// The strike message's red, which the wooden lane never shows.
bool StrikeRed(glm::u8vec4 c) { return c.r > 200 && c.g < 110 && c.b < 110; }

void SaveForLooking(const Image& image, const char* name) {
  if (const char* dir = std::getenv("PINDRAKE_SCREENSHOT_DIR")) {
    std::string error;
    image.SavePng(std::string(dir) + "/" + name, error);
  }
}

}  // namespace

TEST(GameSceneRender, BoardAndStrikeMessageAreLegibleFromTheBowlersCamera) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  scene->prefs.SetInt("numberOfPlayers", 1);
  scene->RegisterScene("main", Pindrake::BuildMainScene);
  scene->LoadSceneImmediately("main");
  scene.t.Frames(3);
  // The first touch sends the title card away from the boards.
  scene->input.Push({InputEvent::Type::TouchDown, 0, {270, 300}});
  scene.t.Frames(2);
  scene->input.Push({InputEvent::Type::TouchUp, 0, {270, 300}});
  scene.t.RunFor(1.0f);
  auto* handler = scene->Find(Pindrake::Tags::scoreBoardHandler);
  auto* calculator = handler->GetComponent<Pindrake::ScoreBoardCalculator>();
  for (int pins : {7, 2, 10}) calculator->FinishedBowl(pins, 0);  // an open frame, then a strike
  scene.t.RunFor(0.45f);
  const Image image = scene.Frame();
  SaveForLooking(image, "game-midgame.png");

  auto* camera = scene->FindWithTag(Pindrake::Tags::secondaryCamera)->GetComponent<Camera>();
  auto* controller = scene->FindWithTag(Pindrake::Tags::gameController)->GetComponent<Pindrake::GameController>();
  ASSERT_TRUE(controller->scorePlaying);
  // The message: a bright band around its anchor on screen.
  const glm::vec3 message = camera->WorldToScreenPoint(controller->curAnimObject->position());
  ASSERT_GT(message.z, 0.0f) << "in front of the camera";
  const int mx = int(message.x), my = int(message.y);
  EXPECT_GT(Share(image, mx - 150, my - 20, mx + 150, my + 20, StrikeRed), 0.15f);
  // The board's frame-1 marks and total show as bright text inside its box.
  const glm::vec3 mark = camera->WorldToScreenPoint(scene->Find("1Frame1Ball1")->position());
  ASSERT_GT(mark.x, 0.0f);
  ASSERT_LT(mark.x, 540.0f);
  ASSERT_LT(mark.y, 960.0f);
  const int bx = int(mark.x), by = int(mark.y);
  EXPECT_GT(Share(image, bx - 8, by - 8, bx + 8, by + 8, Bright), 0.05f) << "the 7 of frame 1";
  EXPECT_LT(Share(image, bx - 8, by - 8, bx + 8, by + 8, StrikeRed), 0.01f) << "the message leaves the board readable";
}
