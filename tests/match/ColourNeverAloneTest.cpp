// What the in-game page tells by colour it also tells another way: the real
// game drawn offscreen, seen through simulations of protanopia, deuteranopia
// and tritanopia, keeps the pin indicator's standing and knocked pins 3:1
// apart in luminance.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/UISystem.h"
#include "game/match/InGamePage.h"
#include "game/match/PinIndicator.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/MainScene.h"
#include "render/ColourVision.h"
#include "render/GlTestScene.h"

using namespace render_test;

namespace {

constexpr float kApart = 3.0f;

void SaveForLooking(const engine::Image& image, const char* name) {
  if (const char* dir = std::getenv("PINDRAKE_SCREENSHOT_DIR")) {
    std::string error;
    image.SavePng(std::string(dir) + "/" + name, error);
  }
}

// The game scene in play: help closed, the title card gone.
void IntoPlay(GlTestScene& scene) {
  scene->prefs.SetInt("numberOfPlayers", 1);
  scene->RegisterScene("main", Pindrake::BuildMainScene);
  scene->LoadSceneImmediately("main");
  scene.t.Frames(3);
  scene->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
  scene.t.Frames(2);
  scene->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
  scene.t.RunFor(3.0f);
}

// A stage point as a picture pixel (origin bottom left, as the picture is read).
glm::vec2 PixelOf(engine::ui::Stage& stage, glm::vec2 stagePoint) {
  return stagePoint * stage.displayScale() +
         0.5f * glm::vec2(stage.widthPoints(), stage.heightPoints()) * stage.displayScale();
}

}  // namespace

TEST(ColourNeverAlone, StandingAndKnockedPinsOnTheIndicatorStayApartInEveryVision) {
  GlTestScene scene;
  REQUIRE_GL(scene);
  IntoPlay(scene);
  auto* page = dynamic_cast<Pindrake::InGamePage*>(scene->FindObjectOfType<Pindrake::MenuMain>()->currentPage());
  ASSERT_NE(page, nullptr);
  auto* indicator = page->PinIndicator();
  for (int pin = 5; pin < 10; ++pin) indicator->DisablePinIdicatorNumber(pin);
  const engine::Image image = scene.Frame();
  SaveForLooking(image, "colour-pin-indicator.png");
  auto& stage = scene->System<engine::ui::UISystem>().stage();
  for (Vision vision : kEveryVision) {
    SCOPED_TRACE(ToString(vision));
    for (int up = 0; up < 5; ++up)
      for (int down = 5; down < 10; ++down) {
        auto* a = indicator->pinNumberIndicators[size_t(up)];
        auto* b = indicator->pinNumberIndicators[size_t(down)];
        ASSERT_TRUE(a->standing());
        ASSERT_FALSE(b->standing());
        // The middle of each place: the standing disc's fill, or the knocked ring's empty inside.
        const float r = 0.3f * a->sprite->width() * stage.displayScale();
        const float la = MeanLuminance(image, PixelOf(stage, a->LocalToStage({0.0f, 0.0f})), r, vision);
        const float lb = MeanLuminance(image, PixelOf(stage, b->LocalToStage({0.0f, 0.0f})), r, vision);
        EXPECT_GE(ContrastRatio(la, lb), kApart) << "pin " << up + 1 << " up, pin " << down + 1 << " down";
      }
  }
}
