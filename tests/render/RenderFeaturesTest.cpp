// Cameras, render textures, shared materials and culling, drawn offscreen.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/GL.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

Camera* AddCamera(Engine& e, const glm::vec3& position, const glm::vec3& target, glm::vec4 background = {0, 0, 0, 1}) {
  auto* o = e.CreateObject("Camera");
  o->SetPosition(position);
  o->LookAt(target);
  auto* c = o->AddComponent<Camera>();
  c->backgroundColor = background;
  return c;
}

std::shared_ptr<Material> Flat(const glm::vec4& colour) {
  auto m = std::make_shared<Material>(Shader::Unlit());
  m->color = colour;
  return m;
}

GameObject* AddBox(Engine& e, const glm::vec3& position, std::shared_ptr<Material> material, float size = 2.0f) {
  auto* o = e.CreateObject("Box");
  o->SetPosition(position);
  o->AddComponent<MeshRenderer>(MakeBox(glm::vec3(size)), std::move(material));
  return o;
}

bool Near(glm::u8vec4 c, glm::vec3 expected, int tolerance = 12) {
  const glm::vec3 e = expected * 255.0f;
  return std::abs(c.r - e.r) <= tolerance && std::abs(c.g - e.g) <= tolerance && std::abs(c.b - e.b) <= tolerance;
}

}  // namespace

TEST(RenderFeatures, RenderTextureReceivesASecondCamerasPicture) {
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  auto& e = *scene;
  // Camera A sees a red box on blue, into a texture; it must draw before B.
  auto target = std::make_shared<RenderTexture>(64, 64);
  AddBox(e, {0, 0, 100}, Flat({1, 0, 0, 1}));
  auto* a = AddCamera(e, {0, 0, 90}, {0, 0, 100}, {0, 0, 1, 1});
  a->targetTexture = target;
  a->depth = -1;
  a->cullingMask = 1u << 0;
  // Camera B sees only a quad showing that texture, on green.
  auto* quad = e.CreateObject("Screen");
  quad->layer = 5;
  quad->SetPosition({0, 0, 5});
  auto show = Flat({1, 1, 1, 1});
  show->mainTexture = target;
  quad->AddComponent<MeshRenderer>(MakeQuad(2, 2), show);
  auto* b = AddCamera(e, {0, 0, 0}, {0, 0, 5}, {0, 1, 0, 1});
  b->cullingMask = 1u << 5;

  const Image screen = scene.Frame();
  const Image texture = scene.renderer->ReadPixels(*target);
  EXPECT_TRUE(Near(texture.Pixel(32, 32), {1, 0, 0})) << "the box in the middle of the texture";
  EXPECT_TRUE(Near(texture.Pixel(1, 1), {0, 0, 1})) << "camera A's background";
  EXPECT_TRUE(Near(screen.Pixel(64, 64), {1, 0, 0})) << "camera B shows the texture in the same frame";
  EXPECT_TRUE(Near(screen.Pixel(1, 1), {0, 1, 0})) << "camera B's background around the quad";
  EXPECT_EQ(scene.renderer->camerasLastFrame(), 2);
}

TEST(RenderFeatures, SharedMaterialChangeShowsOnEveryUser) {
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  auto& e = *scene;
  auto shared = Flat({1, 0, 0, 1});
  auto* left = AddBox(e, {3, 0, 20}, shared);
  auto* right = AddBox(e, {-3, 0, 20}, shared);
  auto* camera = AddCamera(e, {0, 0, 0}, {0, 0, 20});
  auto at = [&](GameObject* o, const Image& img) {
    const glm::vec3 s = camera->WorldToScreenPoint(o->position());
    return img.Pixel(int(s.x), int(s.y));
  };

  Image img = scene.Frame();
  ASSERT_TRUE(Near(at(left, img), {1, 0, 0}));
  shared->color = {0, 1, 0, 1};
  img = scene.Frame();
  EXPECT_TRUE(Near(at(left, img), {0, 1, 0}));
  EXPECT_TRUE(Near(at(right, img), {0, 1, 0}));

  // A unique copy splits one object off; the other keeps following the shared one.
  right->GetComponent<MeshRenderer>()->UniqueMaterial().color = {0, 0, 1, 1};
  shared->color = {1, 1, 0, 1};
  img = scene.Frame();
  EXPECT_TRUE(Near(at(left, img), {1, 1, 0}));
  EXPECT_TRUE(Near(at(right, img), {0, 0, 1}));
}

TEST(RenderFeatures, PicturesAreLeftHandedAndBackFacesCulled) {
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  auto& e = *scene;
  // Looking down -z: world +x lands on the left half of the picture, +y on the top.
  auto* camera = AddCamera(e, {0, 0, 30}, {0, 0, 0});
  AddBox(e, {6, 0, 0}, Flat({1, 0, 0, 1}));
  AddBox(e, {0, 6, 0}, Flat({0, 1, 0, 1}));
  // A quad turned away from the camera is culled; one facing it is drawn.
  auto* facing = e.CreateObject("Facing");
  facing->SetPosition({-6, -6, 0});
  facing->SetEulerAngles({0, 180, 0});  // its front (-z side) towards the camera at +z
  facing->AddComponent<MeshRenderer>(MakeQuad(3, 3), Flat({1, 1, 1, 1}));
  auto* away = e.CreateObject("Away");
  away->SetPosition({6, -6, 0});
  away->AddComponent<MeshRenderer>(MakeQuad(3, 3), Flat({1, 1, 1, 1}));

  const Image img = scene.Frame();
  auto find = [&](glm::vec3 colour, glm::vec2& where) {
    glm::vec2 sum(0);
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (Near(img.Pixel(x, y), colour)) sum += glm::vec2(x, y), ++n;
    if (n) where = sum / float(n);
    return n;
  };
  glm::vec2 red, green, white;
  ASSERT_GT(find({1, 0, 0}, red), 10);
  ASSERT_GT(find({0, 1, 0}, green), 10);
  ASSERT_GT(find({1, 1, 1}, white), 10);
  EXPECT_LT(red.x, 54.0f) << "+x world is on the left";
  EXPECT_GT(green.y, 74.0f) << "+y world is up (origin bottom left)";
  EXPECT_GT(white.x, 74.0f) << "only the quad at -x (screen right) faces the camera";
  EXPECT_LT(white.y, 54.0f);
  // The CPU maths agrees with the GPU picture.
  EXPECT_NEAR(camera->WorldToScreenPoint({6, 0, 0}).x, red.x, 2.0f);
}

TEST(RenderFeatures, WithoutContextNothingDrawsAndComponentsStillWork) {
  testing_support::TestEngine t;
  auto* o = t->CreateObject("Box");
  o->AddComponent<MeshRenderer>(MakeBox(glm::vec3(1)), Flat({1, 0, 0, 1}));
  auto* camera = AddCamera(*t, {0, 0, -10}, {0, 0, 0});
  t.Frames(2);
  EXPECT_EQ(t->FindSystem<Renderer>(), nullptr);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, t->screen.width * 0.5f, 1e-3f);
  camera->Render();  // no renderer: a no-op
}

TEST(RenderFeatures, HooksRunBeforeTheCameraDrawsAndMayRenderOtherCameras) {
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  auto& e = *scene;
  // A "mirror": before the floor is drawn, a hidden camera renders into a
  // texture that the floor shows, all within the same frame.
  auto reflection = std::make_shared<RenderTexture>(32, 32);
  auto* hidden = AddCamera(e, {0, 100, 0}, {0, 100, 10}, {1, 0, 1, 1});
  hidden->targetTexture = reflection;
  hidden->SetEnabled(false);  // draws only on request
  auto floorMaterial = Flat({1, 1, 1, 1});
  auto* floor = AddBox(e, {0, 0, 20}, floorMaterial, 4.0f);
  auto* elsewhere = AddBox(e, {0, 0, 20}, Flat({1, 1, 1, 1}), 1.0f);
  elsewhere->layer = 3;
  auto* camera = AddCamera(e, {0, 0, 0}, {0, 0, 20});
  camera->cullingMask = ~(1u << 3);

  int willRender = 0, hiddenLayerCalls = 0, preRender = 0;
  floor->GetComponent<MeshRenderer>()->AddWillRenderHook([&](Camera& c) {
    ++willRender;
    EXPECT_EQ(&c, camera);
    hidden->Render();
    floorMaterial->mainTexture = reflection;
  });
  elsewhere->GetComponent<MeshRenderer>()->AddWillRenderHook([&](Camera&) { ++hiddenLayerCalls; });
  const int hook = camera->AddPreRenderHook([&](Camera&) { ++preRender; });

  const Image img = scene.Frame();
  EXPECT_TRUE(Near(img.Pixel(64, 64), {1, 0, 1})) << "the floor shows the hidden camera's picture this frame";
  EXPECT_EQ(willRender, 1);
  EXPECT_EQ(preRender, 1);
  EXPECT_EQ(hiddenLayerCalls, 0) << "not in the camera's culling mask";
  EXPECT_EQ(scene.renderer->camerasLastFrame(), 2);
  camera->RemovePreRenderHook(hook);
  scene.Frame();
  EXPECT_EQ(preRender, 1);
  EXPECT_EQ(willRender, 2);
}

TEST(RenderFeatures, MirroredViewNeedsInvertedCulling) {
  render_test::GlTestScene scene(64, 64);
  REQUIRE_GL(scene);
  auto& e = *scene;
  auto* quad = e.CreateObject("Quad");
  quad->SetPosition({0, 0, 10});
  quad->AddComponent<MeshRenderer>(MakeQuad(4, 4), Flat({1, 1, 1, 1}));  // faces -z, the camera
  auto* camera = AddCamera(e, {0, 0, 0}, {0, 0, 10});
  ASSERT_TRUE(Near(scene.Frame().Pixel(32, 32), {1, 1, 1}));
  // Mirroring x flips the winding on screen: the quad now shows its back...
  camera->SetWorldToCameraMatrix(glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * camera->worldToCameraMatrix());
  EXPECT_TRUE(Near(scene.Frame().Pixel(32, 32), {0, 0, 0}));
  // ...unless the camera inverts culling, as a reflection camera does.
  camera->invertCulling = true;
  EXPECT_TRUE(Near(scene.Frame().Pixel(32, 32), {1, 1, 1}));
}

TEST(RenderFeatures, FogAndOverlaysAreAppliedLast) {
  render_test::GlTestScene scene(64, 64);
  REQUIRE_GL(scene);
  auto& e = *scene;
  auto lit = std::make_shared<Material>(Shader::Lit());
  auto* box = AddBox(e, {0, 0, 50}, lit, 10.0f);
  AddCamera(e, {0, 0, 0}, {0, 0, 50}, {0, 0, 0, 1});
  auto& settings = e.System<RenderSettings>();
  settings.ambientLight = glm::vec3(1.0f);  // no Light: the box shows its colour
  ASSERT_TRUE(Near(scene.Frame().Pixel(32, 32), {1, 1, 1}));
  settings.fog = true;
  settings.fogColor = {0, 0.5f, 1};
  settings.fogStartDistance = 5;
  settings.fogEndDistance = 30;  // nearer than the box: all fog
  EXPECT_TRUE(Near(scene.Frame().Pixel(32, 32), {0, 0.5f, 1}));
  box->SetPosition({0, 0, 17.5f + 5.0f});  // front face at 17.5, halfway into the fog
  const auto half = scene.Frame().Pixel(32, 32);
  EXPECT_TRUE(Near(half, {0.5f, 0.75f, 1.0f}, 20)) << int(half.r) << "," << int(half.g) << "," << int(half.b);

  // An overlay pass draws over everything the cameras left.
  int overlays = 0;
  scene.renderer->AddOverlayPass([&] {
    ++overlays;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  const Image img = scene.Frame();
  EXPECT_EQ(overlays, 1);
  EXPECT_TRUE(Near(img.Pixel(3, 3), {1, 1, 0}));
  EXPECT_TRUE(Near(img.Pixel(32, 20), {0.5f, 0.75f, 1.0f}, 20)) << "the fogged box beside the overlay";
}

TEST(RenderFeatures, ATextureDrawnSmallShowsItsColourWhicheverWayItIsSampledFirst) {
  // Mipmaps are built only once sampling asks for them: a texture first drawn
  // bilinear and then trilinear must not turn up incomplete (black).
  for (TextureFilter first : {TextureFilter::Bilinear, TextureFilter::Trilinear}) {
    SCOPED_TRACE(first == TextureFilter::Bilinear ? "bilinear first" : "trilinear first");
    render_test::GlTestScene scene(64, 64);
    REQUIRE_GL(scene);
    auto& e = *scene;
    std::vector<uint8_t> orange;
    for (int i = 0; i < 256 * 256; ++i) orange.insert(orange.end(), {255, 128, 0, 255});
    auto texture = std::make_shared<Texture>(256, 256, orange);
    texture->filter = first;
    auto look = Flat({1, 1, 1, 1});
    look->mainTexture = texture;
    auto* quad = e.CreateObject("Quad");
    quad->SetPosition({0, 0, 20});
    quad->AddComponent<MeshRenderer>(MakeQuad(4, 4), look);  // a few pixels wide: far smaller than the texture
    AddCamera(e, {0, 0, 0}, {0, 0, 20});
    for (TextureFilter now : {first, TextureFilter::Trilinear, TextureFilter::Bilinear}) {
      texture->filter = now;
      EXPECT_TRUE(Near(scene.Frame().Pixel(32, 32), {1.0f, 0.5f, 0.0f}));
    }
  }
}

TEST(RenderFeatures, ALowDetailCameraDrawsTheLowDetailMeshAndTheOthersTheFullOne) {
  render_test::GlTestScene scene(64, 64);
  REQUIRE_GL(scene);
  auto& e = *scene;
  // The full mesh fills the view; the low-detail one is a small box in the middle.
  auto* box = AddBox(e, {0, 0, 10}, Flat({1, 0, 0, 1}), 16.0f);
  box->GetComponent<MeshRenderer>()->lowDetailMesh = MakeBox(glm::vec3(2.0f));
  auto* camera = AddCamera(e, {0, 0, -10}, {0, 0, 10});
  Image image = scene.Frame();
  EXPECT_TRUE(Near(image.Pixel(2, 2), {1, 0, 0})) << "the full mesh reaches the corner";
  camera->lowDetail = true;
  image = scene.Frame();
  EXPECT_TRUE(Near(image.Pixel(32, 32), {1, 0, 0})) << "the small mesh in the middle";
  EXPECT_TRUE(Near(image.Pixel(2, 2), {0, 0, 0})) << "the background around it";
}

TEST(RenderFeatures, AnAlphaOnlyTextureSamplesAsWhiteWithThePicturesAlpha) {
  // Red at half cover: kept as one channel it reads white at half cover,
  // so over black it draws mid grey, not dark red.
  render_test::GlTestScene scene(64, 64);
  REQUIRE_GL(scene);
  auto& e = *scene;
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 8 * 8; ++i) pixels.insert(pixels.end(), {255, 0, 0, 128});
  auto texture = std::make_shared<Texture>(8, 8, pixels, false);
  texture->filter = TextureFilter::Bilinear;
  texture->channels = TextureChannels::AlphaOnly;
  auto look = std::make_shared<Material>(Shader::UnlitTransparent());
  look->mainTexture = texture;
  auto* quad = e.CreateObject("Quad");
  quad->SetPosition({0, 0, 20});
  quad->AddComponent<MeshRenderer>(MakeQuad(40, 40), look);
  AddCamera(e, {0, 0, 0}, {0, 0, 20});
  const glm::u8vec4 drawn = scene.Frame().Pixel(32, 32);
  EXPECT_TRUE(Near(drawn, {0.5f, 0.5f, 0.5f})) << int(drawn.r) << " " << int(drawn.g) << " " << int(drawn.b);
}

TEST(RenderFeatures, OpaqueObjectsDrawInTheirSortingOrderBeforeTheirDistance) {
  // Two opaque quads in one plane: a tied depth goes to the later draw.
  render_test::GlTestScene scene(32, 32);
  REQUIRE_GL(scene);
  auto& e = *scene;
  auto quad = [&](const glm::vec4& colour) {
    auto* o = e.CreateObject("Quad");
    o->SetPosition({0, 0, 20});
    return o->AddComponent<MeshRenderer>(MakeQuad(40, 40), Flat(colour));
  };
  auto* red = quad({1, 0, 0, 1});
  auto* green = quad({0, 1, 0, 1});
  AddCamera(e, {0, 0, 0}, {0, 0, 20});
  const glm::u8vec4 tied = scene.Frame().Pixel(16, 16);
  MeshRenderer* shown = Near(tied, {1, 0, 0}) ? red : green;
  MeshRenderer* hidden = shown == red ? green : red;
  hidden->sortingOrder = 1;
  EXPECT_NE(scene.Frame().Pixel(16, 16), tied) << "a later sorting order draws later, over the other";
  hidden->sortingOrder = 0;
  shown->sortingOrder = 1;
  EXPECT_EQ(scene.Frame().Pixel(16, 16), tied);
}

TEST(RenderFeatures, AnObjectSeenSmallDrawsItsLowDetailMeshAndSeenCloseItsFullOne) {
  // The full mesh is a wide bar, the low-detail one a tall bar: which of
  // them shows tells which was drawn.
  render_test::GlTestScene scene(128, 128);
  REQUIRE_GL(scene);
  auto& e = *scene;
  auto* bar = AddBox(e, {0, 0, 5}, Flat({1, 0, 0, 1}), 1.0f);
  auto* renderer = bar->GetComponent<MeshRenderer>();
  renderer->mesh = MakeBox({4.0f, 1.0f, 1.0f});
  renderer->lowDetailMesh = MakeBox({1.0f, 4.0f, 1.0f});
  auto* camera = AddCamera(e, {0, 0, 0}, {0, 0, 5});
  // Its bounding sphere spans some 47 screen pixels at 5 units, 17 at 14.
  for (float distance : {5.0f, 14.0f}) {
    SCOPED_TRACE(distance);
    bar->SetPosition({0, 0, distance});
    const Image image = scene.Frame();
    const glm::vec3 centre = camera->WorldToScreenPoint(bar->position());
    const glm::vec3 side = camera->WorldToScreenPoint(bar->position() + glm::vec3(1.4f, 0, 0));
    const glm::vec3 above = camera->WorldToScreenPoint(bar->position() + glm::vec3(0, 1.4f, 0));
    const bool wide = Near(image.Pixel(int(side.x), int(side.y)), {1, 0, 0});
    const bool tall = Near(image.Pixel(int(above.x), int(above.y)), {1, 0, 0});
    EXPECT_TRUE(Near(image.Pixel(int(centre.x), int(centre.y)), {1, 0, 0}));
    EXPECT_EQ(wide, distance < 10.0f) << "close by, the full mesh";
    EXPECT_EQ(tall, distance > 10.0f) << "far off, the low-detail one";
  }
}

// A full-screen smoothed picture is copied over the whole window; once the
// picture is letterboxed, the bars beside it go back to black.
TEST(RenderFeatures, BarsBesideALetterboxedPictureAreBlackHoweverEdgesAreSmoothed) {
  for (const Renderer::Smoothing smoothing :
       {Renderer::Smoothing::EdgeFilter, Renderer::Smoothing::Multisample, Renderer::Smoothing::Off}) {
    render_test::GlTestScene scene(64, 96);
    REQUIRE_GL(scene);
    scene.renderer->SetScreenSmoothing(smoothing);
    AddCamera(*scene, {0, 0, -10}, {0, 0, 0}, {1, 0, 0, 1});
    auto windowPixel = [](int x, int y) {
      glm::u8vec4 c;
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
      return c;
    };
    scene.Frame();
    ASSERT_TRUE(Near(windowPixel(4, 48), {1, 0, 0})) << "the whole window is picture";
    scene.renderer->SetScreenViewport(16, 0, 32, 96);  // as the window's layout sets it
    scene->screen.width = 32;
    scene.Frame();
    EXPECT_TRUE(Near(windowPixel(4, 48), {0, 0, 0}, 0)) << "left bar, smoothing " << int(smoothing);
    EXPECT_TRUE(Near(windowPixel(60, 48), {0, 0, 0}, 0)) << "right bar, smoothing " << int(smoothing);
    EXPECT_TRUE(Near(windowPixel(32, 48), {1, 0, 0})) << "the picture, smoothing " << int(smoothing);
  }
}
