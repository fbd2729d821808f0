// The 2D stage drawn offscreen over a 3D frame.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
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

TEST(UIRender, AtlasPicturesKeepTheirTopAtTheTop) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  scene->CreateObject("Camera")->AddComponent<Camera>();
  const auto root = testing_support::MakeTempDir("pindrake-ui");
  std::filesystem::create_directories(root / "TestPictures");
  // 4 x 4 atlas: the element is the left 2 x 4 column, red on top, green below.
  std::vector<uint8_t> px(4 * 4 * 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &px[size_t(y * 4 + x) * 4];
      p[0] = y < 2 ? 255 : 0;
      p[1] = y < 2 ? 0 : 255;
      p[3] = 255;
    }
  ASSERT_TRUE(stbi_write_png((root / "TestPictures/strip.png").c_str(), 4, 4, 4, px.data(), 16));
  scene->assets.AddRoot(root);
  AtlasElement element;
  element.texture = "TestPictures/strip";
  element.pixelSize = {2, 4};
  element.atlasSize = {4, 4};
  auto* sprite = scene->System<UISystem>().stage().Add<Sprite>(element, 1.0f);
  sprite->size = {100, 200};
  const Image image = scene.Frame();
  const auto top = image.Pixel(270, 480 + 150), bottom = image.Pixel(270, 480 - 150);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.g, 60);
  EXPECT_GT(bottom.g, 200);
  EXPECT_LT(bottom.r, 60);

  // A picture on screen is held by whoever draws it, so a clean-up of unused
  // textures leaves it; so is one hidden for a few seconds (a page put away
  // while the ball rolls); long off screen, it may go.
  auto& cache = scene->System<TextureCache>();
  cache.UnloadUnused();
  EXPECT_TRUE(cache.IsCached("TestPictures/strip"));
  sprite->visible = false;
  scene.t.Frames(1, 8.0f);
  cache.UnloadUnused();
  EXPECT_TRUE(cache.IsCached("TestPictures/strip")) << "hidden for 8 s";
  scene.t.Frames(1, 8.0f);
  cache.UnloadUnused();
  EXPECT_FALSE(cache.IsCached("TestPictures/strip")) << "hidden for 16 s";
  std::filesystem::remove_all(root);
}

// Quads of one picture listed apart share a draw; one that covers a quad of
// another picture stays above it however the draws are grouped.
TEST(UIRender, QuadsOfOnePictureShareADrawUnlessAnOverlapOrdersThem) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  scene->CreateObject("Camera")->AddComponent<Camera>();
  const auto root = testing_support::MakeTempDir("pindrake-ui-batch");
  std::filesystem::create_directories(root / "TestPictures");
  const std::vector<uint8_t> red = {255, 0, 0, 255};
  ASSERT_TRUE(stbi_write_png((root / "TestPictures/red.png").c_str(), 1, 1, 4, red.data(), 4));
  scene->assets.AddRoot(root);
  AtlasElement picture;
  picture.texture = "TestPictures/red";
  picture.pixelSize = {1, 1};
  picture.atlasSize = {1, 1};
  auto& stage = scene->System<UISystem>().stage();
  auto addPicture = [&](glm::vec2 at) {
    auto* s = stage.Add<Sprite>(picture, 1.0f);
    s->size = {30, 30};
    s->SetPosition(at.x, at.y);
  };
  auto addPlain = [&](glm::vec2 at, glm::vec4 colour, float size = 30.0f) {
    auto* s = stage.Add<Sprite>();
    s->size = {size, size};
    s->colour = colour;
    s->SetPosition(at.x, at.y);
  };
  // A row that alternates picture and plain colour, nothing overlapping.
  for (int i = 0; i < 6; ++i) {
    const glm::vec2 at(-100.0f + 40.0f * float(i), 150.0f);
    if (i % 2 == 0) addPicture(at);
    else addPlain(at, {0, 0, 1, 1});
  }
  Image image = scene.Frame();
  EXPECT_EQ(scene->System<UISystem>().overlayDrawsLastFrame(), 2);
  for (int i = 0; i < 6; ++i) {
    const auto c = image.Pixel(270 + 2 * (-100 + 40 * i), 480 + 300);
    EXPECT_EQ(c.r > 200, i % 2 == 0) << "quad " << i;
    EXPECT_EQ(c.b > 200, i % 2 == 1) << "quad " << i;
  }

  // Below it a stack: picture, green over it, another picture over the green.
  addPicture({0, -100});
  addPlain({10, -100}, {0, 1, 0, 1});
  addPicture({20, -100});
  image = scene.Frame();
  EXPECT_EQ(scene->System<UISystem>().overlayDrawsLastFrame(), 3) << "the stack's top picture needs a draw of its own";
  const auto top = image.Pixel(270 + 2 * 20, 480 - 200);  // under all three
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.g, 60);
  const auto middle = image.Pixel(270 + 2 * 2, 480 - 200);  // under the first two only
  EXPECT_GT(middle.g, 200);
  EXPECT_LT(middle.r, 60);

  // The same over a long way: a picture, blue over it, hundreds of small quads
  // elsewhere, and the picture again, which must end on top.
  addPicture({100, -150});
  addPlain({100, -150}, {0, 0, 1, 1});
  for (int i = 0; i < 400; ++i)
    addPlain({-120.0f + float(i % 20) * 3.0f, -220.0f + float(i / 20) * 3.0f}, {1, 1, 1, 1}, 2.0f);
  addPicture({100, -150});
  image = scene.Frame();
  const auto far = image.Pixel(270 + 2 * 100, 480 - 300);
  EXPECT_GT(far.r, 200) << "the last picture lies under the blue";
  EXPECT_LT(far.b, 60);
  std::filesystem::remove_all(root);
}
