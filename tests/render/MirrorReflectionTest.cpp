// The planar mirror: its matrices, and what it draws offscreen.
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

glm::vec3 Ndc(const glm::mat4& projection, const glm::vec3& viewPoint) {
  const glm::vec4 clip = projection * glm::vec4(viewPoint, 1.0f);
  return glm::vec3(clip) / clip.w;
}

std::shared_ptr<Material> Flat(const glm::vec4& colour) {
  auto m = std::make_shared<Material>(Shader::Unlit());
  m->color = colour;
  return m;
}

bool Reddish(glm::u8vec4 c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool Greenish(glm::u8vec4 c) { return c.g > 60 && c.g > 2 * c.r && c.g > 2 * c.b; }
bool Bluish(glm::u8vec4 c) { return c.b > 60 && c.b > 2 * c.r && c.b > 2 * c.g; }

template <class Pred> int CountIn(const Image& image, int x0, int y0, int x1, int y1, Pred pred) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) n += pred(image.Pixel(x, y));
  return n;
}

// A floor at y = 0 showing nothing but its reflection, a red card standing on
// it and facing the camera (one-sided: its mirror image needs the winding
// turned round), a blue card on the layer mirrors skip, and a green box under
// the floor that only a mirror without its clip plane would show.
struct MirrorRoom {
  render_test::GlTestScene scene{160, 160};
  MirrorReflection* mirror = nullptr;
  Camera* camera = nullptr;
  GameObject *red = nullptr, *blue = nullptr;

  MirrorRoom() {
    if (!scene.ok()) return;
    Engine& e = *scene;
    auto* floor = e.CreateObject("Floor");
    auto look = std::make_shared<Material>(Shader::LitReflective());
    look->color = {0, 0, 0, 1};
    look->SetFloat("_ReflectionAlpha", 1.0f);
    floor->AddComponent<MeshRenderer>(MakePlane(200, 200), look);
    mirror = floor->AddComponent<MirrorReflection>();

    red = Card(e, {0, 2, 0}, {1, 0, 0, 1});
    blue = Card(e, {-7, 2, 0}, {0, 0, 1, 1});
    blue->layer = MirrorReflection::kUnreflectedLayer;
    auto* under = e.CreateObject("Under");
    under->SetPosition({6, -3, 4});
    under->AddComponent<MeshRenderer>(MakeBox({4, 4, 4}), Flat({0, 1, 0, 1}));

    auto* o = e.CreateObject("Camera");
    o->SetPosition({0, 6, -24});
    o->LookAt({0, 0, 0});
    camera = o->AddComponent<Camera>();
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
  }

  // A 4 x 4 card facing the camera at -z.
  static GameObject* Card(Engine& e, const glm::vec3& at, const glm::vec4& colour) {
    auto* o = e.CreateObject("Card");
    o->SetPosition(at);
    o->AddComponent<MeshRenderer>(MakeQuad(4, 4), Flat(colour));
    return o;
  }

  glm::ivec2 Screen(const glm::vec3& world) const {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return {int(s.x), int(s.y)};
  }
};

}  // namespace

TEST(MirrorMath, ReflectionMatrixMirrorsPointsInThePlane) {
  struct Case {
    glm::vec3 normal;
    float d;
    glm::vec3 point, mirrored;
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {{0, 1, 0}, 0.0f, {3, 2, -1}, {3, -2, -1}},
      {{0, 1, 0}, -0.5f, {3, 2, -1}, {3, -1, -1}},  // the plane y = 0.5
      {{0, 0, 1}, 2.0f, {1, 1, 0}, {1, 1, -4}},     // the plane z = -2
      {{s, s, 0}, 0.0f, {1, 0, 0}, {0, -1, 0}},     // a tilted plane through the origin
  };
  for (const Case& c : cases) {
    glm::mat4 r(0.0f);
    MirrorReflection::CalculateReflectionMatrix(r, glm::vec4(c.normal, c.d));
    const glm::vec3 got = Apply(r, c.point);
    EXPECT_NEAR(glm::distance(got, c.mirrored), 0.0f, 1e-5f) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_NEAR(glm::distance(Apply(r, got), c.point), 0.0f, 1e-5f) << "twice is no change";
  }
}

TEST(MirrorMath, ObliqueNearPlaneClipsWhatLiesBehindThePlaneAndKeepsTheScreen) {
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(50.0f), 0.5625f, 1.0f, 1000.0f);
  // Camera space looks along +z; the plane z = 10 tilted a little, facing away from the camera.
  const glm::vec3 n = glm::normalize(glm::vec3(0.0f, 0.3f, 1.0f));
  const glm::vec3 onPlane(0.0f, 0.0f, 10.0f);
  const glm::vec4 plane(n, -glm::dot(n, onPlane));
  const glm::mat4 oblique = MirrorReflection::CalculateObliqueMatrix(projection, plane);
  struct Case {
    glm::vec3 point;
    bool drawn;
  };
  const Case cases[] = {{{1, 2, 30}, true}, {{-2, -1, 200}, true}, {{0, 0, 5}, false}, {{1, -1, 8}, false}};
  for (const Case& c : cases) {
    const glm::vec3 ndc = Ndc(oblique, c.point);
    EXPECT_EQ(ndc.z >= -1.0f && ndc.z <= 1.0f, c.drawn) << c.point.z << " gives depth " << ndc.z;
    // Only depth changes: the texture the mirror draws lines up with the screen.
    const glm::vec3 plain = Ndc(projection, c.point);
    EXPECT_NEAR(ndc.x, plain.x, 1e-4f);
    EXPECT_NEAR(ndc.y, plain.y, 1e-4f);
  }
  EXPECT_NEAR(Ndc(oblique, onPlane + glm::vec3(2.0f, 0.0f, 0.0f)).z, -1.0f, 1e-3f) << "the plane is the near plane";
}

TEST(MirrorReflection, ShowsWhatStandsOnTheFloorUpsideDownAndNothingFromBelowIt) {
  MirrorRoom room;
  REQUIRE_GL(room.scene);
  const Image image = room.scene.Frame();

  // The card's mirror image hangs below its foot, where the floor is.
  const glm::ivec2 card = room.Screen({0, 2, 0}), image1 = room.Screen({0, -1.5f, 0});
  EXPECT_TRUE(Reddish(image.Pixel(card.x, card.y))) << "the card itself";
  EXPECT_GT(CountIn(image, image1.x - 3, image1.y - 3, image1.x + 3, image1.y + 3, Reddish), 25)
      << "its reflection under it";
  // The card on the skipped layer is drawn, but has no reflection.
  const glm::ivec2 blue = room.Screen({-7, 2, 0}), blueImage = room.Screen({-7, -1.5f, 0});
  EXPECT_TRUE(Bluish(image.Pixel(blue.x, blue.y)));
  EXPECT_EQ(CountIn(image, blueImage.x - 6, blueImage.y - 6, blueImage.x + 6, blueImage.y + 6, Bluish), 0);
  // The box under the floor would sit right in the mirror camera's view.
  EXPECT_EQ(CountIn(image, 0, 0, image.width, image.height, Greenish), 0) << "nothing leaks up through the floor";
  EXPECT_EQ(room.mirror->reflectionCameraCount(), 1u);
}

TEST(MirrorReflection, EachViewingCameraHasItsOwnAndDisablingFreesThemAll) {
  MirrorRoom room;
  REQUIRE_GL(room.scene);
  Engine& e = *room.scene;
  room.camera->rect = {0.0f, 0.0f, 0.5f, 1.0f};
  auto* second = e.CreateObject("Second");
  second->SetPosition({10, 8, -20});
  second->LookAt({0, 0, 0});
  auto* other = second->AddComponent<Camera>();
  other->rect = {0.5f, 0.0f, 0.5f, 1.0f};
  room.scene.Frame();

  Camera* first = room.mirror->ReflectionCameraOf(*room.camera);
  Camera* next = room.mirror->ReflectionCameraOf(*other);
  ASSERT_TRUE(first && next);
  EXPECT_NE(first, next);
  // A reflection camera draws the floor too, yet gets no mirror of its own.
  EXPECT_EQ(room.mirror->reflectionCameraCount(), 2u);
  EXPECT_FALSE(first->enabled()) << "drawn only on request";
  const std::string names[] = {first->gameObject().name(), next->gameObject().name()};
  std::weak_ptr<RenderTexture> texture = room.mirror->reflectionTexture();
  ASSERT_FALSE(texture.expired());
  EXPECT_EQ(texture.lock()->width(), 256);

  room.mirror->SetEnabled(false);
  room.scene.Frame();
  for (const std::string& name : names) EXPECT_EQ(e.Find(name), nullptr) << name;
  EXPECT_EQ(room.mirror->reflectionCameraCount(), 0u);
  EXPECT_TRUE(texture.expired()) << "the floor's material let go of it too";
  const Image image = room.scene.Frame();
  const glm::ivec2 under = room.Screen({0, -1.5f, 0});
  EXPECT_FALSE(Reddish(image.Pixel(under.x, under.y))) << "no reflection once disabled";
}
