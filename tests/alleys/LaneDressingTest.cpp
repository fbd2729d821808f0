// The built lane carries every part a theme dresses, and the theme reaches each.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include <set>

#include "game/alleys/AlleySelection.h"
#include "game/alleys/PinEndDressing.h"
#include "game/scenes/LaneBuilder.h"
#include "support/TestEngine.h"

using Pindrake::AlleySelection;

TEST(LaneDressing, EveryAlleyPartWearsItsThemesTexture) {
  for (int theme : {0, 5, 9}) {
    testing_support::TestEngine t;
    // Both choices have to be stored before the scene loads, because the lane is dressed from them
    // without a further call here.
    t->prefs.SetInt("AlleyInUse", theme);
    t->prefs.SetInt("BowlingBallInUse", 40);
    t->RegisterScene("lane", [](engine::Engine& e) { Pindrake::BuildLane(e); });
    ASSERT_TRUE(t->LoadSceneImmediately("lane"));
    t.Frames(1);
    const auto paths = AlleySelection::ResourcePaths(theme);
    const auto& tags = AlleySelection::TagGroup();
    // Tags and paths share one slot order, so tags[slot] finds the parts that paths[slot] must be
    // on. A tag may belong to several parts, and each of them is checked, so a new part with one
    // of these tags has to take the theme's texture too.
    for (size_t slot = 0; slot < tags.size(); ++slot) {
      const auto parts = t->FindGameObjectsWithTag(tags[slot]);
      ASSERT_FALSE(parts.empty()) << tags[slot];
      for (auto* part : parts) {
        auto* look = part->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(look, nullptr) << part->name();
        ASSERT_NE(look->sharedMaterial->mainTexture, nullptr) << part->name();
        EXPECT_EQ(look->sharedMaterial->mainTexture->name, paths[slot]) << part->name() << " in theme " << theme;
        EXPECT_GT(look->sharedMaterial->mainTexture->width(), 1) << "a generated picture, not a stand-in";
      }
    }
    auto* ball = t->FindWithTag("BowlingBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponent<engine::MeshRenderer>()->sharedMaterial->mainTexture->name, "BallSkins/ball40");
    // Pins are named so that name order is pin order.
    const auto pins = t->FindGameObjectsWithTag("Pin");
    ASSERT_EQ(pins.size(), 10u);
    // Two digits keep name order equal to pin order: without the zero, "Pin10" would sort before
    // "Pin2".
    EXPECT_NE(t->Find("Pin01"), nullptr);
    EXPECT_NE(t->Find("Pin10"), nullptr);
  }
}

TEST(LaneDressing, PinEndWearsTheThemesCurtainKickbacksAndPit) {
  using Pindrake::PinEndDressing;
  testing_support::TestEngine t;
  t->prefs.SetInt("AlleyInUse", 8);
  t->RegisterScene("lane", [](engine::Engine& e) { Pindrake::BuildLane(e); });
  ASSERT_TRUE(t->LoadSceneImmediately("lane"));
  t.Frames(1);
  auto texturesOf = [&](const char* tag) {
    // A set folds parts with the same picture into one name, so two matching kickbacks compare
    // equal to a single path. An untextured part adds an empty name and a missing part leaves the
    // set empty; either makes the comparison fail.
    std::set<std::string> names;
    for (auto* part : t->FindGameObjectsWithTag(tag)) {
      const auto& texture = part->GetComponent<engine::MeshRenderer>()->sharedMaterial->mainTexture;
      names.insert(texture ? texture->name : "");
      if (texture) {
        EXPECT_GT(texture->width(), 1) << part->name();
      }
    }
    return names;
  };
  const auto& tags = PinEndDressing::Tags();
  // In the order of PinEndDressing::Tags(). The set of names cannot show how many parts there are,
  // so the number is checked separately.
  const size_t counts[] = {1, 2, 1};  // one curtain, two kickbacks, one pit floor
  for (size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(t->FindGameObjectsWithTag(tags[i]).size(), counts[i]) << tags[i];
    // "Snow/Snow" is the path prefix of theme 8, the one stored above.
    EXPECT_EQ(texturesOf(tags[i]), std::set<std::string>{PinEndDressing::ResourcePaths("Snow/Snow")[i]}) << tags[i];
  }
  // A computer opponent's alley dresses the pin end too; an unknown name falls back to the classic one.
  auto* selection = t->FindObjectOfType<AlleySelection>();
  selection->ApplySurvival("Mayan Temple");
  EXPECT_EQ(texturesOf(PinEndDressing::curtainTag), std::set<std::string>{"MayanTemple/MayanTempleCurtain"});
  // The name matches no profile, so the pin end turns classic instead of keeping the Mayan
  // pictures from the call before.
  selection->ApplySurvival("Atlantis");
  EXPECT_EQ(texturesOf(PinEndDressing::pitTag), std::set<std::string>{"Classic/ClassicPit"});
}

TEST(LaneDressing, TheThreeSceneryWallsFaceTheLane) {
  // A wall turned away is culled: a wide window then shows black beside the far wall.
  testing_support::TestEngine t;
  t->RegisterScene("lane", [](engine::Engine& e) { Pindrake::BuildLane(e); });
  ASSERT_TRUE(t->LoadSceneImmediately("lane"));
  for (const char* name : {"AlleyBackgroundFar", "AlleyBackgroundLeft", "AlleyBackgroundRight"}) {
    auto* wall = t->Find(name);
    ASSERT_NE(wall, nullptr) << name;
    const auto* mesh = wall->GetComponent<engine::MeshRenderer>()->mesh.get();
    ASSERT_FALSE(mesh->normals.empty());
    // Mesh normals are in the wall's own space, so the rotation brings them into the world. The
    // first one stands for the whole wall.
    const glm::vec3 facing = wall->rotation() * mesh->normals.front();
    // The target takes the wall's own height, which leaves only the horizontal direction to
    // compare. The limit of 0.9 allows about 25 degrees off a straight line to that point, while a
    // wall turned away gives a negative value.
    const glm::vec3 towardsLane = glm::vec3(0.0f, wall->position().y, -703.0f) - wall->position();
    EXPECT_GT(glm::dot(facing, glm::normalize(towardsLane)), 0.9f) << name;
  }
}
