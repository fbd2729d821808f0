// Alley themes and ball skins on real generated textures.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/TextureBowlingBall.h"
#include "support/TestEngine.h"

using Pindrake::AlleySelection;
using Pindrake::TextureBowlingBall;

namespace {

// One part per alley tag, each with its own material, plus a second floor
// sharing the first floor's material and a pickable floor.
struct Alley {
  // Slot i of parts carries tag i of TagGroup(), so one slot number means the same part in the
  // parts list, in tagGroup and in a Paths array. A change to the tag order moves the numbers used
  // in the tests below.
  Alley() {
    for (const char* tag : AlleySelection::TagGroup()) {
      auto* part = t->CreateObject(std::string(tag) + "Part");
      part->SetTag(tag);
      parts.push_back(part->AddComponent<engine::MeshRenderer>(engine::MakeQuad(1, 1), std::make_shared<engine::Material>()));
    }
    auto* twin = t->CreateObject("AlleyFloorTwin");
    twin->SetTag("AlleyFloor");
    // Slot 5 must be the floor, because the twin borrows that slot's material object. A texture
    // set through either renderer then shows on both. The loop above has to run first, or parts[5]
    // does not exist yet.
    twinFloor = twin->AddComponent<engine::MeshRenderer>(engine::MakeQuad(1, 1), parts[5]->sharedMaterial);
    auto* pickable = t->CreateObject("PickableFloor01");
    pickable->SetTag("AlleyFloor");
    pickableFloor = pickable->AddComponent<engine::MeshRenderer>(engine::MakeQuad(1, 1), std::make_shared<engine::Material>());
  }
  // The tests read textures right after this call without running a frame, so the component has to
  // dress the parts while it is being added. A stored theme must therefore be in the preferences
  // before Dress() is called.
  AlleySelection* Dress() { return t->CreateObject("Alley")->AddComponent<AlleySelection>(); }
  // A part without a main texture gives an empty name, so a test can compare against "" instead of
  // handling null.
  std::string TextureOf(size_t slot) const {
    const auto& texture = parts[slot]->sharedMaterial->mainTexture;
    return texture ? texture->name : "";
  }
  testing_support::TestEngine t;
  std::vector<engine::MeshRenderer*> parts;
  engine::MeshRenderer* twinFloor = nullptr;
  engine::MeshRenderer* pickableFloor = nullptr;
};

}  // namespace

TEST(AlleySelection, TexturesOfEveryTheme) {
  using P = AlleySelection::Paths;
  struct Case { int theme; P paths; };
  // Builds the eight paths in slot order. Back panel, reflection and side wall stay the same for
  // each theme, and the background is passed separately because themes 1, 3 and 6 use the classic
  // one. For example, row("Craft/CraftTop", "Craft/Craft") puts "Craft/CraftGutter" in slot 4 and
  // "Craft/CraftLane" in slot 6.
  const auto row = [](const char* background, const std::string& t) {
    return P{background, t + "Bottom", t + "Top", "AlleyBackPanel", t + "Gutter", "Reflection", t + "Lane", "AlleySidewall"};
  };
  // The last two cases are numbers outside 0 to 9. They get the classic set, but with a background
  // path of their own, "ClassicTop/ClassicTop".
  const Case cases[] = {
      {0, row("Classic/ClassicTop", "Classic/Classic")},
      {1, row("Classic/ClassicTop", "Neptune/Neptune")},
      {2, row("Craft/CraftTop", "Craft/Craft")},
      {3, row("Classic/ClassicTop", "Sweet/Sweet")},
      {4, row("Throne/ThroneTop", "Throne/Throne")},
      {5, row("MayanTemple/MayanTempleTop", "MayanTemple/MayanTemple")},
      {6, row("Classic/ClassicTop", "NightCity/NightCity")},
      {7, row("TheGate/TheGateTop", "TheGate/TheGate")},
      {8, row("Snow/SnowTop", "Snow/Snow")},
      {9, row("Invasion/InvasionTop", "Invasion/Invasion")},
      {12, row("ClassicTop/ClassicTop", "Classic/Classic")},
      {-1, row("ClassicTop/ClassicTop", "Classic/Classic")},
  };
  for (const Case& c : cases) EXPECT_EQ(AlleySelection::ResourcePaths(c.theme), c.paths) << c.theme;
}

TEST(AlleySelection, ProfileNamesPickTheirTheme) {
  struct Case { const char* name; int theme; };
  // The match is exact, spaces included: "Mayan Temple" gives 5 while "MayanTemple" gives -1. An
  // unmatched name's -1 can go straight into ResourcePaths, which answers it with the fallback
  // row.
  const Case cases[] = {{"Classic", 0},     {"Neptune", 1}, {"Craft", 2},   {"Sweet", 3},       {"Throne", 4},
                        {"Mayan Temple", 5}, {"Night City", 6}, {"TheGate", 7}, {"Snow", 8}, {"?", 9},
                        {"MayanTemple", -1}, {"NightCity", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(AlleySelection::ThemeForProfileName(c.name), c.theme) << c.name;
}

TEST(AlleySelection, NoStoredChoiceDressesTheClassicAlley) {
  Alley a;
  auto* selection = a.Dress();
  EXPECT_EQ(selection->tagGroup[0], "AlleyBackground");
  EXPECT_EQ(selection->tagGroup[7], "AlleySideWall");
  EXPECT_EQ(a.TextureOf(6), "Classic/ClassicLane");
  EXPECT_EQ(a.TextureOf(5), "Reflection");
  // Parts sharing a material change together; a pickable floor keeps its own.
  EXPECT_EQ(a.twinFloor->sharedMaterial->mainTexture, a.parts[5]->sharedMaterial->mainTexture);
  // This floor has the same tag as the twin and still stays bare, so the tag alone does not decide
  // what gets dressed.
  EXPECT_EQ(a.pickableFloor->sharedMaterial->mainTexture, nullptr);
}

TEST(AlleySelection, StoredThemeAndSurvivalAlley) {
  Alley a;
  // 12 is no theme, so the fallback row applies. Its background does not load and slot 0 ends with
  // a null texture, yet slot 2 is still dressed: one missing picture does not stop the other
  // slots.
  a.t->prefs.SetInt("AlleyInUse", 12);
  auto* selection = a.Dress();
  EXPECT_EQ(a.TextureOf(0), "") << "no ClassicTop/ClassicTop picture exists: no main texture";
  EXPECT_EQ(a.TextureOf(2), "Classic/ClassicTop");
  a.t->prefs.SetInt("AlleyInUse", 8);
  // Changing the preference does nothing by itself; ApplyMaterial() reads it again and dresses the
  // parts at once.
  selection->ApplyMaterial();
  EXPECT_EQ(a.TextureOf(4), "Snow/SnowGutter");
  // ApplySurvival() goes by a profile name instead of the stored number, so "?" gives theme 9
  // although 8 is stored.
  selection->ApplySurvival("?");
  EXPECT_EQ(a.TextureOf(1), "Invasion/InvasionBottom");
  selection->ApplySurvival("Mayan Temple");
  EXPECT_EQ(a.TextureOf(0), "MayanTemple/MayanTempleTop");
  // Without the space the name is unknown, and the lane turns classic rather than keeping the
  // Mayan pictures from the call before.
  selection->ApplySurvival("MayanTemple");
  EXPECT_EQ(a.TextureOf(6), "Classic/ClassicLane");
}

TEST(AlleySelection, ChangingThemeReleasesThePreviousThemesTextures) {
  Alley a;
  a.t->prefs.SetInt("AlleyInUse", 4);
  auto* selection = a.Dress();
  auto& cache = a.t->System<engine::TextureCache>();
  ASSERT_TRUE(cache.IsCached("Throne/ThroneLane"));
  a.t->prefs.SetInt("AlleyInUse", 2);
  selection->ApplyMaterial();
  selection->ApplyMaterial();  // the release comes first: the second call finds the throne unheld
  EXPECT_FALSE(cache.IsCached("Throne/ThroneLane"));
  EXPECT_TRUE(cache.IsCached("Craft/CraftLane"));
  // The size shows that a full lane picture was loaded, since a name alone would not prove it.
  const auto& lane = a.parts[6]->sharedMaterial->mainTexture;
  ASSERT_NE(lane, nullptr);
  EXPECT_EQ(lane->width(), 512);
  EXPECT_EQ(lane->height(), 4096);
}

TEST(TextureBowlingBall, StoredSkinNumberNamesItsTexture) {
  struct Case { int stored; const char* texture; };
  // The number is padded to two digits, so 7 becomes "ball07". The value -100 marks the case where
  // nothing is stored: the key is left unset below, and the skin falls back to ball00.
  const Case cases[] = {{-100, "BallSkins/ball00"}, {0, "BallSkins/ball00"}, {7, "BallSkins/ball07"},
                        {35, "BallSkins/ball35"},   {71, "BallSkins/ball71"}};
  for (const Case& c : cases) {
    // Each case gets a fresh engine, so a number stored by one case cannot reach the next.
    testing_support::TestEngine t;
    if (c.stored >= 0) t->prefs.SetInt("BowlingBallInUse", c.stored);
    auto* ball = t->CreateObject("BowlingBall");
    auto* renderer = ball->AddComponent<engine::MeshRenderer>(engine::MakeSphere(1.0f), std::make_shared<engine::Material>());
    auto* skin = ball->AddComponent<TextureBowlingBall>();
    t.Frames(1);
    ASSERT_NE(renderer->sharedMaterial->mainTexture, nullptr);
    EXPECT_EQ(renderer->sharedMaterial->mainTexture->name, c.texture);
    EXPECT_EQ(renderer->sharedMaterial->mainTexture->width(), 512) << "a real generated skin";
    // Takes the bare skin name and adds the "BallSkins/" folder itself. The new texture is in
    // place without another frame.
    skin->ApplyTexture("ball12");
    EXPECT_EQ(renderer->sharedMaterial->mainTexture->name, "BallSkins/ball12");
  }
}
