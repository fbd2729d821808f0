// Boards and game-over messages drawn offscreen from the bowler's camera, with
// games bowled through the scoring rules. PINDRAKE_SCREENSHOT_DIR keeps the
// pictures for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Tags.h"
#include "game/common/WorldTextKeys.h"
#include "game/match/GameController.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/match/ScoreBoardLayout.h"
#include "game/scenes/MainScene.h"
#include "render/GlTestScene.h"

using namespace engine;
namespace Layout = Pindrake::ScoreBoardLayout;
using render_test::Luminance;

namespace {

void SaveForLooking(const Image& image, const std::string& name) {
  if (const char* dir = std::getenv("PINDRAKE_SCREENSHOT_DIR")) {
    std::string error;
    image.SavePng(std::string(dir) + "/" + name, error);
  }
}

struct BoardScene {
  render_test::GlTestScene scene;

  explicit BoardScene(int players) {
    if (!scene.ok()) return;
    scene->prefs.SetInt("numberOfPlayers", players);
    scene->RegisterScene("main", Pindrake::BuildMainScene);
    scene->LoadSceneImmediately("main");
    // The log overlay of debug builds would cover the boards.
    if (auto* debug = scene->Find("DebugUI")) debug->SetActive(false);
    scene.t.Frames(3);
    scene->input.Push({InputEvent::Type::TouchDown, 0, {270, 300}});
    scene.t.Frames(2);
    scene->input.Push({InputEvent::Type::TouchUp, 0, {270, 300}});
    scene.t.RunFor(1.0f);
  }
  Pindrake::GameController& controller() {
    return *scene->FindWithTag(Pindrake::Tags::gameController)->GetComponent<Pindrake::GameController>();
  }
  // Every ball of a bowler's game straight into the scoring rules; the frame
  // messages are let play out.
  // `splits`: the indices of the balls that left a split.
  void Bowl(int player, const std::vector<int>& balls, const std::set<size_t>& splits = {}) {
    auto* calculator = scene->Find(Pindrake::Tags::scoreBoardHandler)->GetComponent<Pindrake::ScoreBoardCalculator>();
    for (size_t i = 0; i < balls.size(); ++i) {
      calculator->FinishedBowl(balls[i], player, splits.count(i) > 0);
      scene.t.RunFor(0.1f);
    }
    scene.t.RunUntil([&] { return !controller().animPlaying; }, 10.0f);
  }
  void TurnTo(int player) {
    scene->prefs.SetInt("CurrentPlayer", player);
    scene->Find(Pindrake::Tags::scoreBoardHandler)->SendMessage("SetScreen");
    scene.t.RunFor(2.0f);
  }
  Camera& camera() { return *scene->FindWithTag(Pindrake::Tags::secondaryCamera)->GetComponent<Camera>(); }
  glm::vec2 OnScreen(int board, float x, float y) {
    // Through the panel's own transform: a narrow window shrinks the boards.
    const auto* panel = scene->Find("ScorePanel" + std::to_string(board));
    return glm::vec2(
        camera().WorldToScreenPoint(glm::vec3(panel->localToWorldMatrix() * glm::vec4(x, y, -12.0f, 1.0f))));
  }
};

// Eleven strikes and a 7: nine frames of 30 make 270, and the tenth adds 10 + 10 + 7 = 27, which
// gives 297.
const std::vector<int> k297 = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 7};

}  // namespace

TEST(ScoreBoardRender, TheFaceIsRoundedAndTheBackWallShowsThroughIt) {
  BoardScene s(1);
  REQUIRE_GL(s.scene);
  s.Bowl(0, k297);
  const Image board = s.scene.Frame();
  SaveForLooking(board, "board-297.png");
  s.scene->Find("ScoreBoardFace1")->GetComponent<MeshRenderer>()->SetEnabled(false);
  const Image wall = s.scene.Frame();

  const Layout::Rect f = Layout::Face();
  // Just inside the quad's corners, outside the rounded rim: the wall as it is.
  for (glm::vec2 corner : {glm::vec2(f.left - 0.8f, f.top - 0.8f), glm::vec2(f.right + 0.8f, f.top - 0.8f),
                           glm::vec2(f.left - 0.8f, f.bottom + 0.8f), glm::vec2(f.right + 0.8f, f.bottom + 0.8f)}) {
    const glm::vec2 p = s.OnScreen(1, corner.x, corner.y);
    const float drawn = Luminance(board.Pixel(int(p.x), int(p.y))), bare = Luminance(wall.Pixel(int(p.x), int(p.y)));
    EXPECT_NEAR(drawn, bare, 12.0f) << "corner at " << corner.x << ", " << corner.y;
  }
  // Along the margin between the rim and the boxes (under the last row; the
  // frame numbers' tabs line the top) the wall's pattern still shows: the
  // board's pixels follow the bare wall's.
  std::vector<float> a, b;
  for (float x = f.left - 10.0f; x > f.right + 10.0f; x -= 2.0f) {
    const glm::vec2 p = s.OnScreen(1, x, f.bottom + 3.0f);
    a.push_back(Luminance(board.Pixel(int(p.x), int(p.y))));
    b.push_back(Luminance(wall.Pixel(int(p.x), int(p.y))));
  }
  float ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i] / float(a.size()), mb += b[i] / float(b.size());
  float cov = 0, va = 0, vb = 0;
  for (size_t i = 0; i < a.size(); ++i) cov += (a[i] - ma) * (b[i] - mb), va += (a[i] - ma) * (a[i] - ma), vb += (b[i] - mb) * (b[i] - mb);
  ASSERT_GT(vb, 0.0f) << "the wall behind the board has a pattern";
  EXPECT_GT(cov / std::sqrt(va * vb), 0.6f) << "the wall's pattern shows through the board";
}

TEST(ScoreBoardRender, BoardsOfTenthFramesAndOfFourBowlers) {
  BoardScene s(4);
  REQUIRE_GL(s.scene);
  const std::vector<std::vector<int>> games = {
      k297,
      {9, 1, 8, 2, 7, 3, 6, 4, 5, 5, 10, 9, 0, 8, 1, 7, 2, 7, 3, 5},  // spares, then a spare in the tenth
      {3, 6, 10, 7, 2, 10, 10, 9, 0, 8, 1, 6, 3, 5, 4, 7, 2},          // an open tenth
      {0, 0, 1, 0, 9, 0, 0, 9, 10, 0, 10, 4, 4, 0, 0, 10, 0, 3, 3},
  };
  for (int p = 0; p < 4; ++p) s.Bowl(p, games[size_t(p)]);
  for (int p = 0; p < 4; ++p) {
    s.TurnTo(p);
    const Image image = s.scene.Frame();
    SaveForLooking(image, "board-player" + std::to_string(p + 1) + ".png");
    // The bowler in front has its number in the gold box.
    const glm::vec2 name = s.OnScreen(p + 1, Layout::kNameX, Layout::kNameY);
    int bright = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) bright += Luminance(image.Pixel(int(name.x) + dx, int(name.y) + dy)) > 180.0f;
    EXPECT_GT(bright, 8) << "board " << p + 1 << " is in front with its number showing";
    // Each frame's number shows light on its dark tab.
    for (int f = 1; f <= 10; ++f) {
      const Layout::Rect tab = Layout::FrameNumberBox(f);
      const glm::vec2 a = s.OnScreen(p + 1, tab.left, tab.top), b = s.OnScreen(p + 1, tab.right, tab.bottom);
      int light = 0, dark = 0;
      for (int y = int(std::min(a.y, b.y)); y <= int(std::max(a.y, b.y)); ++y)
        for (int x = int(std::min(a.x, b.x)); x <= int(std::max(a.x, b.x)); ++x) {
          const float l = Luminance(image.Pixel(x, y));
          light += l > 170.0f;
          dark += l < 60.0f;
        }
      EXPECT_GT(light, 3) << "board " << p + 1 << " frame " << f << " number";
      EXPECT_GT(dark, light) << "board " << p + 1 << " frame " << f << " tab behind its number";
    }
  }
}

TEST(ScoreBoardRender, FinalScoreAndPerfectGameMessages) {
  struct Case { std::vector<int> balls; const char* file; const char* message; };
  const Case cases[] = {{k297, "message-final-score.png", Pindrake::WorldTextKeys::finalScore},
                        {std::vector<int>(12, 10), "message-perfect-game.png", Pindrake::WorldTextKeys::perfectGame}};
  for (const Case& c : cases) {
    BoardScene s(1);
    REQUIRE_GL(s.scene);
    s.Bowl(0, c.balls);
    s.controller().tempCurrentPlayer = 0;
    s.controller().LoadAnimationsGameOver();
    s.scene.t.RunFor(0.8f);
    ASSERT_NE(s.controller().gameOverAnimObject, nullptr);
    EXPECT_EQ(s.controller().gameOverAnimObject->name(), c.message);
    const Image image = s.scene.Frame();
    SaveForLooking(image, c.file);
    // The message stands inside the view.
    const glm::vec3 at = s.camera().WorldToScreenPoint(s.controller().gameOverAnimObject->position());
    EXPECT_GT(at.z, 0.0f);
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.x, float(image.width));
  }
}

// A split's count is ringed in red, round the mark and clear of it; the same
// count without a split is not.
TEST(ScoreBoardRender, ASplitsCountIsRingedAndOtherCountsAreNot) {
  BoardScene s(1);
  REQUIRE_GL(s.scene);
  // 8 (a split) spared, 8 (no split) open, 7 (a split) open.
  s.Bowl(0, {8, 2, 8, 1, 7, 1}, {0, 4});
  const Image image = s.scene.Frame();
  SaveForLooking(image, "board-split-rings.png");
  // Round the mark, at 16 bearings: a red pixel somewhere across the ring's band.
  auto redAround = [&](int frame) {
    int red = 0;
    for (int step = 0; step < 16; ++step) {
      const float a = 6.2831853f * float(step) / 16.0f;
      bool found = false;
      for (float r = 6.2f; r <= 7.8f && !found; r += 0.2f) {
        const glm::vec2 p = s.OnScreen(1, Layout::FirstBallX(frame) + r * std::cos(a), Layout::kMarkY + r * std::sin(a));
        const glm::u8vec4 c = image.Pixel(int(p.x), int(p.y));
        found = int(c.r) - int(c.g) > 90 && int(c.r) - int(c.b) > 120;
      }
      red += found;
    }
    return red;
  };
  EXPECT_GE(redAround(1), 14) << "frame 1's split is ringed all round";
  EXPECT_EQ(redAround(2), 0) << "frame 2's count left no split";
  EXPECT_GE(redAround(3), 14) << "frame 3's split is ringed all round";
  // The count inside the ring still reads: light strokes at the mark itself.
  const glm::vec2 mark = s.OnScreen(1, Layout::FirstBallX(1), Layout::kMarkY);
  int light = 0;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) light += Luminance(image.Pixel(int(mark.x) + dx, int(mark.y) + dy)) > 180.0f;
  EXPECT_GT(light, 4) << "the 8 shows inside its ring";
}
