// The 2D stage drawn offscreen over a 3D frame.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/text/BitmapFont.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "render/GlTestScene.h"

using namespace engine;
using namespace engine::ui;

TEST(UIRender, SpritesAndLabelsDrawOverTheSceneWhereTheStageSaysSo) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  auto* cameraObject = scene->CreateObject("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0.0f, 0.0f, 0.3f, 1.0f};
  auto& ui = scene->System<UISystem>();
  ASSERT_FLOAT_EQ(ui.stage().widthPoints(), 270.0f);

  // A plain red panel in the top-left quarter of the stage.
  auto* panel = ui.stage().Add<Sprite>();
  panel->size = {100, 100};
  panel->colour = {1, 0, 0, 1};
  panel->SetPosition(-80, 150);
  // White text with a black outline, centred low on the screen.
  FontLibrary fonts(scene->assets, scene->log);
  auto* label = ui.stage().Add<Label>(fonts.Get("Posterboy_Scale2"), "HELLO");
  ASSERT_TRUE(label->font());
  label->outlineColour = {0, 0, 0, 1};
  label->SetPosition(0, -150);
  auto* hidden = ui.stage().Add<Sprite>();
  hidden->size = {60, 60};
  hidden->colour = {0, 1, 0, 1};
  hidden->visible = false;

  const Image image = scene.Frame();
  // Stage point (x, y) is pixel (270 + 2x, 480 + 2y), y up from the bottom.
  const auto red = image.Pixel(270 - 160, 480 + 300);
  EXPECT_GT(red.r, 230);
  EXPECT_LT(red.g, 20);
  const auto background = image.Pixel(270 + 200, 480 + 300);
  EXPECT_GT(background.b, 60);
  EXPECT_LT(background.r, 20);
  int white = 0, black = 0, green = 0;
  for (int y = 480 - 300 - 30; y < 480 - 300 + 30; ++y)
    for (int x = 270 - 120; x < 270 + 120; ++x) {
      const auto c = image.Pixel(x, y);
      white += c.r > 220 && c.g > 220 && c.b > 220;
      black += c.r < 25 && c.g < 25 && c.b < 25;
    }
  for (int y = 460; y < 500; ++y)
    for (int x = 250; x < 290; ++x) green += image.Pixel(x, y).g > 200;
  EXPECT_GT(white, 300) << "the letters";
  EXPECT_GT(black, 100) << "their outline";
  EXPECT_EQ(green, 0) << "a hidden sprite draws nothing";
}
