// The pin end's dressing drawn through one packed texture follows the alley
// theme: a new theme's pictures are packed again. A run that draws nothing
// packs nothing.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TexturePacker.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/PinEndDressing.h"
#include "game/common/PreferenceKeys.h"
#include "game/scenes/LaneBuilder.h"
#include "render/GlTestScene.h"
#include "support/TestEngine.h"

namespace {

// The lane built and run two frames; its packer, which has had its Start.
engine::TexturePacker* PackerOfLane(testing_support::TestEngine& t, Pindrake::LaneObjects& lane) {
  t->RegisterScene("lane", [&lane](engine::Engine& e) { lane = Pindrake::BuildLane(e); });
  t->LoadSceneImmediately("lane");
  t.Frames(2);
  return lane.alley->GetComponent<engine::TexturePacker>();
}

}  // namespace

TEST(PackedPinEnd, TheDressingIsPackedAndPackedAgainForANewTheme) {
  render_test::GlTestScene scene;
  REQUIRE_GL(scene);
  testing_support::TestEngine& t = scene.t;
  Pindrake::LaneObjects lane;
  auto* packer = PackerOfLane(t, lane);
  ASSERT_TRUE(packer);
  auto* curtain = t->Find("AlleyCurtainFace")->GetComponent<engine::MeshRenderer>();
  // Curtain, both kickbacks and the pit floor; the back panel finds no room.
  ASSERT_EQ(packer->packedMeshCount(), 4u);
  EXPECT_FALSE(t->Find("AlleyKickbackLeft")->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(curtain->enabled()) << "drawn through the packed mesh";
  ASSERT_TRUE(packer->packedRenderer() && packer->packedRenderer()->enabled());
  const engine::Texture* first = packer->packedTexture.get();
  const size_t count = packer->packedMeshCount();

  t->prefs.SetInt(Pindrake::PreferenceKeys::alleyInUse, 8);  // snow
  lane.alley->GetComponent<Pindrake::AlleySelection>()->ApplyMaterial();
  t.Frames(1);
  EXPECT_NE(packer->packedTexture.get(), first);
  EXPECT_EQ(packer->packedMeshCount(), count);
  EXPECT_FALSE(curtain->enabled());
  EXPECT_EQ(curtain->sharedMaterial->mainTexture->name.find("Snow"), 0u) << curtain->sharedMaterial->mainTexture->name;
}

TEST(PackedPinEnd, AHeadlessRunLeavesEveryPieceToItself) {
  testing_support::TestEngine t;
  Pindrake::LaneObjects lane;
  auto* packer = PackerOfLane(t, lane);
  ASSERT_TRUE(packer);
  EXPECT_EQ(packer->packedMeshCount(), 0u);
  EXPECT_TRUE(t->Find("AlleyCurtainFace")->GetComponent<engine::MeshRenderer>()->enabled());
}
