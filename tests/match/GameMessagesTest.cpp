// The game-over messages as the player sees them: each one stays on screen
// for its whole track and its parts never cover one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "match/MatchFlowFixture.h"

using engine::InputEvent;
using match_test::MatchFlow;

namespace {

struct Box {
  glm::vec2 min, max;
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// The text block (line metrics, so every glyph's ink is inside) in world x and y.
Box WorldBox(const engine::GameObject& o) {
  // The mesh is used without a null check, so the object itself must carry a TextMesh. A mesh on a
  // child, which TextOf would find, is not enough here.
  const auto* mesh = o.GetComponent<engine::TextMesh>();
  const engine::Bounds& b = mesh->blockBounds();
  const glm::mat4 m = o.localToWorldMatrix();
  // Starts inside out, with min far above max, so the first corner replaces both and no starting
  // value stays in the result.
  Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  // Four corners go through the matrix before min and max are taken, because a rotated or mirrored
  // object can turn the local minimum into another corner in the world.
  for (float x : {b.min.x, b.max.x})
    for (float y : {b.min.y, b.max.y}) {
      const glm::vec4 p = m * glm::vec4(x, y, 0.0f, 1.0f);
      box.min = glm::min(box.min, glm::vec2(p));
      box.max = glm::max(box.max, glm::vec2(p));
    }
  return box;
}

// A null object or one without a mesh gives an empty string, so callers may ask at any frame, even
// when no message is up, and simply get no match.
std::string TextOf(const engine::GameObject* o) {
  const auto* mesh = o ? o->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
  return mesh ? mesh->text() : "";
}

// A touch that goes down, slides up the screen for `frames` frames and lifts.
void Swipe(MatchFlow& m, int frames) {
  // The moves are pushed a frame apart, so the game sees a finger that stays down. Swipe(m, 20)
  // runs 21 frames and ends at y 600. The lift is queued but not yet processed on return: the
  // caller must run a frame for it to count.
  m.t->input.Push({InputEvent::Type::TouchDown, 0, {270, 200}});
  for (int k = 1; k <= frames; ++k) {
    m.t.Frames(1);
    m.t->input.Push({InputEvent::Type::TouchMove, 0, {270, 200.0f + 20.0f * float(k)}});
  }
  m.t.Frames(1);
  m.t->input.Push({InputEvent::Type::TouchUp, 0, {270, 200.0f + 20.0f * float(frames)}});
}

}  // namespace

// The finger of the swipe is still down when the turkey ends, and that same touch must not skip
// the perfect game message that follows. Both runs therefore expect the same time on screen.
TEST(GameMessages, PerfectGameShowsAfterTheTwelfthStrikeEvenWhenASwipeSkipsTheTurkey) {
  for (const bool swipeThroughTurkey : {false, true}) {
    SCOPED_TRACE(swipeThroughTurkey ? "a swipe skips the turkey" : "messages play out");
    MatchFlow m(1);
    m.Start();
    for (int i = 0; i < 11; ++i) m.Bowl(10);
    // The twelfth ball is queued by hand, since Bowl would play out the very messages this test
    // has to watch.
    m.pins->counts.push_back(10);
    m.controller().FinishedBowl();
    ASSERT_TRUE(m.t.RunUntil([&] { return TextOf(m.controller().curAnimObject) == "TURKEY!"; }, 2.0f));
    if (swipeThroughTurkey) Swipe(m, 20);
    float perfectSeconds = 0.0f;
    // The time limit ends the loop if the match never leaves its scene, and the scene check below
    // then fails instead of the test hanging.
    while (m.inMatch() && m.t->time.unscaledTime < 60.0f) {
      // Adds one frame's length for each frame that begins with the message up, which sums to its
      // time on screen.
      if (TextOf(m.controller().gameOverAnimObject) == "PERFECT GAME!") perfectSeconds += testing_support::kFrame;
      m.t.Frames(1);
    }
    EXPECT_EQ(m.t->activeScene(), "GameOver");
    EXPECT_GT(perfectSeconds, 2.0f) << "on screen for its whole track";
    EXPECT_EQ(m.CountSound("Sound/InGame/message_perfect"), 1);
  }
}

TEST(GameMessages, ATouchSkipsOneMessageAndAFreshTouchTheNext) {
  MatchFlow m(1);
  m.Start();
  for (int i = 0; i < 11; ++i) m.Bowl(10);
  m.pins->counts.push_back(10);
  m.controller().FinishedBowl();
  ASSERT_TRUE(m.t.RunUntil([&] { return m.controller().animPlaying && m.controller().scorePlaying; }, 2.0f));
  Swipe(m, 10);
  // The first of these frames handles the lift that Swipe left in the queue, so the next touch
  // down is a fresh one.
  m.t.Frames(2);
  ASSERT_TRUE(m.controller().gameOverPlaying) << "the swipe ended the turkey only";
  m.t->input.Push({InputEvent::Type::TouchDown, 0, {270, 300}});
  m.t.Frames(1);
  EXPECT_FALSE(m.controller().gameOverPlaying) << "a new tap ends the perfect game";
}

TEST(GameMessages, FinalScoreCaptionAndDigitsNeverOverlap) {
  // Scores of one, two and three digits, the widest digits among them.
  const std::vector<std::vector<int>> games = {
      {8},
      {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 8},
      {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 8},  // 298
  };
  for (const auto& balls : games) {
    MatchFlow m(1);
    m.Start();
    // Games that do not open with a strike are filled with gutters up to twenty balls, so {8}
    // becomes 8 and nineteen zeros. The strike game is already complete with its twelve balls.
    std::vector<int> all = balls;
    while (all.size() < 20 && all.front() != 10) all.push_back(0);
    for (size_t i = 0; i + 1 < all.size(); ++i) m.Bowl(all[i]);
    m.pins->counts.push_back(all.back());
    m.controller().FinishedBowl();
    ASSERT_TRUE(m.t.RunUntil([&] { return m.controller().gameOverPlaying; }, 5.0f));
    const int total = m.data().playersData[0].totalScore;
    SCOPED_TRACE("score " + std::to_string(total));
    ASSERT_EQ(TextOf(m.controller().gameOverAnimObject), "FINAL SCORE");
    int frames = 0;
    while (m.controller().gameOverPlaying) {
      std::vector<Box> parts = {WorldBox(*m.controller().gameOverAnimObject)};
      for (auto* d : m.controller().curNumText)
        if (d) parts.push_back(WorldBox(*d));
      // One caption and one box per digit: 298 needs four parts. Empty digit slots were skipped
      // above, so a missing digit shows up here.
      ASSERT_EQ(parts.size(), std::to_string(total).size() + 1);
      for (size_t a = 0; a < parts.size(); ++a) {
        // Guards the overlap check, which a text without any size could pass without proving
        // anything.
        EXPECT_GT(parts[a].max.x - parts[a].min.x, 0.5f) << "part " << a << " has a size";
        // Starting at a + 1 compares each pair once and no part with itself; four parts make six
        // pairs.
        for (size_t b = a + 1; b < parts.size(); ++b)
          ASSERT_FALSE(parts[a].Overlaps(parts[b]))
              << "parts " << a << " and " << b << " at frame " << frames << ": x " << parts[a].min.x << ".."
              << parts[a].max.x << " y " << parts[a].min.y << ".." << parts[a].max.y << " against x " << parts[b].min.x
              << ".." << parts[b].max.x << " y " << parts[b].min.y << ".." << parts[b].max.y;
      }
      m.t.Frames(1);
      ++frames;
    }
    // Shows that the loop above really compared many frames and did not end after the first few.
    EXPECT_GT(frames, 60) << "the message played out";
  }
}
