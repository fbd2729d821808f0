// Packing pictures onto one texture and drawing their meshes as one.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/TexturePacker.h"
#include "render/GlTestScene.h"

using namespace engine;

namespace {

// The buffer holds four bytes per pixel, row after row, and is moved into the texture.
std::shared_ptr<Texture> Picture(int w, int h, glm::u8vec4 colour) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {colour.r, colour.g, colour.b, colour.a});
  return std::make_shared<Texture>(w, h, std::move(px));
}

// The byte channels are promoted to int before subtracting, so a difference may be negative. Alpha
// is not compared.
bool Near(glm::u8vec4 c, glm::u8vec4 e) {
  return std::abs(c.r - e.r) < 40 && std::abs(c.g - e.g) < 40 && std::abs(c.b - e.b) < 40;
}

}  // namespace

TEST(ShelfPacker, PlacesApartInsideTheSquareAndLeavesOutWhatCannotFit) {
  // The five that can fit cover 649,824 of the 1,048,576 pixels, so area alone rules none of them
  // out.
  const std::vector<glm::ivec2> sizes = {{512, 512}, {512, 256}, {256, 256}, {512, 256}, {2048, 8}, {100, 600}};
  const auto places = PackOnShelves(sizes, 1024, 1);
  ASSERT_EQ(places.size(), sizes.size());
  EXPECT_FALSE(places[4]) << "wider than the square";
  int placed = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (!places[i]) continue;
    ++placed;
    // The far corner is exclusive: a 512 wide picture at x = 512 ends at 1024 and still fits.
    const glm::ivec2 a = *places[i], a1 = a + sizes[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a1.x <= 1024 && a1.y <= 1024) << i;
    for (size_t j = 0; j < i; ++j) {
      if (!places[j]) continue;
      // For a 512 wide picture at x = 0, a neighbour on its right has to start at 513 or later.
      const glm::ivec2 b = *places[j], b1 = b + sizes[j];
      // At least the padding between them on one axis.
      const bool apart = a1.x + 1 <= b.x || b1.x + 1 <= a.x || a1.y + 1 <= b.y || b1.y + 1 <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  // Four of the five possible ones are enough, which leaves the packer free in how it fills
  // shelves. It also stops an empty result from passing, since the loop skips whatever was not
  // placed.
  EXPECT_GE(placed, 4);
}

TEST(TexturePacker, DrawsThePackableMeshesInOneCallLookingTheSameAndFollowsNewPictures) {
  render_test::GlTestScene scene(200, 100);
  REQUIRE_GL(scene);
  Engine& e = *scene;
  auto* group = e.CreateObject("Group");
  struct Card {
    glm::vec3 at;
    glm::u8vec4 colour;
    glm::vec2 scale;
  };
  const Card cards[] = {{{6, 0, 0}, {230, 30, 30, 255}, {1, 1}},
                        {{2, 0, 0}, {30, 220, 30, 255}, {1, 1}},
                        {{-2, 0, 0}, {30, 30, 230, 255}, {1, 1}},
                        {{-6, 0, 0}, {230, 230, 230, 255}, {3, 1}}};  // repeats: left alone
  std::vector<MeshRenderer*> renderers;
  for (const Card& c : cards) {
    auto* o = e.CreateObject("Card", group);
    o->SetPosition(c.at);
    o->SetEulerAngles({0, 180, 0});  // facing the camera at +z
    auto look = std::make_shared<Material>(Shader::Lit());
    look->mainTexture = Picture(16, 8, c.colour);
    // A scale of 3 runs the texture coordinates past the picture's edge, which a region inside a
    // shared texture cannot repeat.
    look->mainTextureScale = c.scale;
    // Cards are 3.5 wide with centres 4 apart, so they never overlap and a sample at a centre sees
    // one card only.
    renderers.push_back(o->AddComponent<MeshRenderer>(MakeQuad(3.5f, 3.5f), look));
  }
  // Packed before anything is drawn, while the pictures are still on hand.
  auto* packer = group->AddComponent<TexturePacker>();
  auto* cam = e.CreateObject("Camera");
  cam->SetPosition({0, 0, 12});
  cam->LookAt({0, 0, 0});
  auto* camera = cam->AddComponent<Camera>();
  // The image is a parameter because the same spots are compared across several frames; the camera
  // stays where it is throughout.
  auto colourAt = [&](const Image& image, const glm::vec3& world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return image.Pixel(int(s.x), int(s.y));
  };

  const Image packed = scene.Frame();
  // Read straight after its frame, as the next one replaces the count.
  const int drawsPacked = scene.renderer->drawCallsLastFrame();
  EXPECT_EQ(packer->packedMeshCount(), 3u);
  ASSERT_TRUE(packer->packedTexture);
  EXPECT_EQ(packer->packedTexture->width(), 1024);
  EXPECT_FALSE(renderers[0]->enabled());
  EXPECT_TRUE(renderers[3]->enabled()) << "the repeating one draws itself";

  // A new picture on a packed mesh is packed again.
  renderers[1]->sharedMaterial->mainTexture = Picture(8, 8, {240, 220, 20, 255});
  // Two frames pass after the swap and only the second is looked at, so the new picture need not
  // show in the very first.
  scene.Frame();
  const Image repacked = scene.Frame();
  const glm::u8vec4 now = colourAt(repacked, cards[1].at);
  // Ratios hold whatever the brightness of the light. The old green (30, 220, 30) would fail, as
  // its red is not twice its blue.
  EXPECT_TRUE(now.r > 2 * now.b && now.g > 2 * now.b) << "yellow now";
  EXPECT_EQ(packer->packedMeshCount(), 3u);

  packer->SetEnabled(false);
  const Image apart = scene.Frame();
  EXPECT_TRUE(renderers[0]->enabled()) << "each draws on its own again";
  // Three meshes shared one call and now take three, hence two more; the repeating card costs the
  // same both times.
  EXPECT_EQ(scene.renderer->drawCallsLastFrame(), drawsPacked + 2);
  EXPECT_TRUE(Near(colourAt(packed, cards[0].at), colourAt(apart, cards[0].at)));
  EXPECT_TRUE(Near(colourAt(packed, cards[2].at), colourAt(apart, cards[2].at)));
  // This card is compared with the later frame, because `packed` still shows it in green.
  EXPECT_TRUE(Near(colourAt(repacked, cards[1].at), colourAt(apart, cards[1].at)));
  EXPECT_TRUE(Near(colourAt(packed, cards[3].at), colourAt(apart, cards[3].at)));
}
