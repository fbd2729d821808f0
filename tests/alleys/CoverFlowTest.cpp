// The two selection carousels on the real "Selection" object: where they
// start, how swipes and keys move them, and what they write when they rest.
#include <gtest/gtest.h>

#include <cmath>

#include "alleys/SelectionRows.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/alleys/CoverFlowKeyBoardInput.h"
#include "game/alleys/ItemID.h"
#include "game/common/PreferenceKeys.h"

using namespace Pindrake;
using alleys_test::SelectionRows;
using testing_support::TestEngine;

namespace {

// The tile in the middle station, found by where it stands rather than by the row's own index.
const engine::GameObject* TileInMiddle(const CoverFlow& row) {
  // The row has 2n - 1 stations for n tiles, so index n - 1 is the middle: 71 of 0 to 142 for the
  // 72 balls, 9 of 0 to 18 for the ten alleys.
  const glm::vec3 middle = row.lerpPoints()[row.items().size() - 1];
  for (const auto* tile : row.items())
    if (glm::length(tile->position() - middle) < 0.5f) return tile;
  return nullptr;
}

int InUse(TestEngine& t, const char* key) { return t->prefs.GetInt(key); }

}  // namespace

TEST(CoverFlow, TheRowsHoldEveryTileNamedAfterItsTextureWithRendererAndCollider) {
  TestEngine t;
  SelectionRows rows(t);
  rows.Show();
  ASSERT_EQ(rows.balls->items().size(), 72u);
  ASSERT_EQ(rows.alleys->items().size(), 10u);
  EXPECT_EQ(rows.balls->items()[7]->GetComponent<ItemID>()->ItemName, "ball07");
  EXPECT_EQ(rows.alleys->items()[9]->GetComponent<ItemID>()->ItemName, "level_09");
  for (const auto* row : {static_cast<CoverFlow*>(rows.balls), static_cast<CoverFlow*>(rows.alleys)}) {
    // With the first tile in the middle, the other n - 1 need room on one side; with the last tile
    // there, they need it on the other. Together with the middle that makes 2n - 1 stations.
    EXPECT_EQ(row->lerpPoints().size(), 2 * row->items().size() - 1);
    for (const auto* tile : row->items()) {
      ASSERT_NE(tile->GetComponent<engine::Collider>(), nullptr) << tile->name();
      const auto renderers = tile->GetComponentsInChildren<engine::MeshRenderer>();
      // Exactly one renderer per tile is what lets pictureOf below take the first one it finds.
      ASSERT_EQ(renderers.size(), 1u) << tile->name();
      ASSERT_NE(renderers[0]->sharedMaterial->mainTexture, nullptr) << tile->name() << ": its picture loads";
    }
  }
  // Hidden, the rows let go of their pictures; shown again, they hold them once more.
  auto pictureOf = [](const engine::GameObject* tile) {
    // The argument true includes inactive objects. Without it the lookup on a hidden row would
    // come back empty and the index 0 would be out of range.
    return tile->GetComponentsInChildren<engine::MeshRenderer>(true)[0]->sharedMaterial->mainTexture;
  };
  for (auto* child : rows.selection->children()) child->SetActive(false);
  EXPECT_EQ(pictureOf(rows.balls->items()[3]), nullptr);
  EXPECT_EQ(pictureOf(rows.alleys->items()[3]), nullptr);
  rows.Show();
  ASSERT_NE(pictureOf(rows.balls->items()[3]), nullptr);
  EXPECT_EQ(pictureOf(rows.balls->items()[3])->name, "BallSkins/ball03");
  EXPECT_EQ(pictureOf(rows.alleys->items()[3])->name, "AlleyPreviews/level_03");

  // The number is the first run of digits, read as decimal: "level_07" gives 7, and "ball35x2"
  // stops at the x and gives 35. A name without digits gives -1.
  EXPECT_EQ(ItemID::NumberIn("level_07"), 7);
  EXPECT_EQ(ItemID::NumberIn("ball35x2"), 35);
  EXPECT_EQ(ItemID::NumberIn("ball"), -1);
}

TEST(CoverFlow, StartsOnTheStoredChoiceOrOnTileZeroForAnUnknownOne) {
  struct Case {
    int ball, alley;
    int ballTile, alleyTile;
  };
  // The last case stores numbers outside both rows, 99 of 72 balls and -4 of ten alleys, and both
  // rows start on tile 0. The case before it covers the last valid tile of each row.
  const Case cases[] = {{5, 3, 5, 3}, {0, 0, 0, 0}, {71, 9, 71, 9}, {99, -4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball " << c.ball << ", alley " << c.alley);
    TestEngine t;
    t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, c.ball);
    t->prefs.SetInt(PreferenceKeys::alleyInUse, c.alley);
    SelectionRows rows(t);
    rows.Show();
    EXPECT_EQ(rows.balls->selectedItem(), c.ballTile);
    // The head index runs against the tile number: tile 0 gives 71, tile 5 gives 66 and tile 71
    // gives 0.
    EXPECT_EQ(rows.balls->currentHeadIndex(), 72 - 1 - c.ballTile);
    EXPECT_EQ(rows.alleys->selectedItem(), c.alleyTile);
    EXPECT_EQ(rows.balls->items()[static_cast<size_t>(c.ballTile)], TileInMiddle(*rows.balls));
    EXPECT_EQ(rows.alleys->items()[static_cast<size_t>(c.alleyTile)], TileInMiddle(*rows.alleys));
    // Showing the rows already writes the highlighted keys, with the corrected tile number rather
    // than the unknown one that was stored.
    EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallHighlighted), c.ballTile);
    EXPECT_EQ(InUse(t, PreferenceKeys::alleyHighlighted), c.alleyTile);
    // The middle tile stands nearest the camera: the choice is in front.
    const auto* middle = TileInMiddle(*rows.balls);
    for (const auto* tile : rows.balls->items())
      if (tile != middle) {
        EXPECT_LT(tile->position().z, middle->position().z - 1.0f) << tile->name();
      }
  }
}

TEST(CoverFlow, EachFlickMovesOneTileWhateverItsLengthAndTheRowWritesTheChoiceWhenItRests) {
  TestEngine t;
  t->screen.width = 540;
  t->screen.height = 960;
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 10);
  SelectionRows rows(t);
  rows.Show();
  // Pixels dragged on the ball in front, and in how many moves of the finger.
  struct Case {
    float dx;
    int steps;
    int tilesOn;  // along the row: a finger swiping left brings the next tile in
  };
  const Case cases[] = {{-60.0f, 4, 1},   {-250.0f, 8, 1}, {250.0f, 2, -1}, {60.0f, 12, -1},
                        {-500.0f, 30, 1}, {-8.0f, 4, 0},   {6.0f, 2, 0}};
  int expected = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " px in " << c.steps << " moves");
    rows.Drag(rows.ScreenPoint(*TileInMiddle(*rows.balls)), c.dx, c.steps);
    EXPECT_LE(rows.balls->queuedLeft() + rows.balls->queuedRight(), 1) << "one move at most";
    rows.Settle();
    expected += c.tilesOn;
    EXPECT_EQ(rows.balls->selectedItem(), expected);
    EXPECT_EQ(TileInMiddle(*rows.balls), rows.balls->items()[static_cast<size_t>(expected)]);
    EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallInUse), expected);
    EXPECT_FALSE(engine::GetTextBool(t->prefs, PreferenceKeys::bowlingBallMoving));
    EXPECT_FALSE(rows.balls->currentlyMoving());
  }

  // A flick on the alley in front moves a theme on; the ball row stays.
  rows.Drag(rows.ScreenPoint(*TileInMiddle(*rows.alleys)), -250.0f);
  rows.Settle();
  EXPECT_EQ(InUse(t, PreferenceKeys::alleyInUse), 1);
  EXPECT_EQ(TileInMiddle(*rows.alleys), rows.alleys->items()[1]);
  EXPECT_EQ(rows.balls->selectedItem(), expected);

  // On a bigger screen the same share of it is a flick; a twitch of a few pixels is not.
  t->screen.width = 1080;
  t->screen.height = 2520;
  rows.Settle();
  for (float dx : {-10.0f, -60.0f}) {
    rows.Drag(rows.ScreenPoint(*TileInMiddle(*rows.alleys)), dx);
    rows.Settle();
  }
  EXPECT_EQ(InUse(t, PreferenceKeys::alleyInUse), 2);
}

TEST(CoverFlow, ATouchThatBeginsOffTheTilesMovesNothing) {
  TestEngine t;
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 10);
  SelectionRows rows(t);
  rows.Show();
  // Above the alley row, and at the very bottom of the screen, over the middle tiles.
  const float x = rows.ScreenPoint(*TileInMiddle(*rows.balls)).x;
  for (glm::vec2 start : {glm::vec2(x, float(t->screen.height) - 5.0f), glm::vec2(x, 5.0f)}) {
    rows.Drag(start, -4.0f * rows.balls->SwipeThresholdPixels());
    rows.Settle();
    EXPECT_EQ(rows.balls->selectedItem(), 10);
    EXPECT_EQ(rows.alleys->selectedItem(), 0);
    EXPECT_EQ(rows.balls->queuedLeft() + rows.alleys->queuedLeft(), 0);
  }
}

TEST(CoverFlow, MovesPastTheEndsAreUsedUpWithoutWrapping) {
  TestEngine t;
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 71);
  SelectionRows rows(t);
  rows.Show();
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, -1);  // so the write at rest shows
  // The row already stands on its last tile, so none of the three moves can be made. They must
  // still leave the queue, or the row would never come to rest and write its choice.
  for (int k = 0; k < 3; ++k) rows.balls->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
  t.Frames(1);
  rows.Settle();
  EXPECT_EQ(rows.balls->queuedLeft(), 0);
  EXPECT_EQ(rows.balls->selectedItem(), 71);
  EXPECT_EQ(TileInMiddle(*rows.balls), rows.balls->items()[71]);
  EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallInUse), 71);

  // And at the first tile a move to the right does nothing either; left moves go first.
  t->prefs.SetInt(PreferenceKeys::alleyInUse, -1);
  rows.alleys->SwipeResponse(CoverFlow::SwipeDirectionCustom::Right);
  rows.alleys->SwipeResponse(CoverFlow::SwipeDirectionCustom::Right);
  // Queued last but played first. In the order of the calls both right moves would be lost at tile
  // 0 and the left one would end on tile 1, so the final 0 proves the priority.
  rows.alleys->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
  rows.Settle();
  EXPECT_EQ(rows.alleys->selectedItem(), 0) << "left to 1, then right to 0, then a right past the end";
  EXPECT_EQ(InUse(t, PreferenceKeys::alleyInUse), 0);
}

TEST(CoverFlow, TheLeftArrowActsLikeASwipeToTheRightAndASiblingHaltsTheOther) {
  TestEngine t;
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 20);
  SelectionRows rows(t);
  rows.Show();
  ASSERT_NE(rows.balls->GetComponent<CoverFlowKeyBoardInput>(), nullptr);
  // The key is held for one frame and then released, so a second press of the same key counts as a
  // new one. Settling afterwards lets the row rest and write its choice before the test reads it.
  auto press = [&](engine::Key key) {
    t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, key});
    t.Frames(1);
    t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, key});
    rows.Settle();
  };
  // The left arrow steps back, from 20 to 19; the two right presses after it lead to 21.
  press(engine::Key::Left);
  EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallInUse), 19);
  press(engine::Key::Right);
  press(engine::Key::Right);
  EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallInUse), 21);

  // While the alley row holds DisableMove the ball row does no frame work at all.
  rows.alleys->DisableMove = true;
  const glm::vec3 before = rows.balls->items()[21]->position();
  // The swipe is accepted while the row is halted, but it only waits in the queue. Once the flag
  // is cleared it plays without a new swipe, which is how the row reaches 22.
  rows.balls->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
  rows.Settle();
  EXPECT_EQ(rows.balls->items()[21]->position(), before);
  EXPECT_EQ(rows.balls->selectedItem(), 21);
  rows.alleys->DisableMove = false;
  rows.Settle();
  EXPECT_EQ(InUse(t, PreferenceKeys::bowlingBallInUse), 22);
}

TEST(CoverFlow, TheAlleyInFrontTurnsToTheCameraAndTheOthersStandSquare) {
  TestEngine t;
  t->prefs.SetInt(PreferenceKeys::alleyInUse, 4);
  SelectionRows rows(t);
  rows.Show();
  // The children of "Selection" are, in order, the ball row, the alley row and the camera.
  const glm::vec3 camera = rows.selection->children()[2]->position();
  const auto* front = rows.alleys->items()[4];
  const glm::vec3 toCamera = glm::normalize(camera - front->position());
  // A dot product of unit vectors is the cosine of the angle between them, so 0.999 allows about
  // 2.6 degrees. The limit of 0.9999 for the neighbour below allows about 0.8.
  EXPECT_GT(glm::dot(front->forward(), toCamera), 0.999f);
  const auto* side = rows.alleys->items()[5];
  EXPECT_GT(glm::dot(side->forward(), glm::vec3(0, 0, 1)), 0.9999f);
}

TEST(CoverFlow, ABallRowThatLostItsCameraFindsItAgainAndHaltsTheAlleysUntilItRests) {
  TestEngine t;
  t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 10);
  SelectionRows rows(t);
  rows.Show();
  const glm::vec2 ball = rows.ScreenPoint(*TileInMiddle(*rows.balls));
  rows.balls->_currentCamera = nullptr;  // as if the camera object had gone
  EXPECT_TRUE(rows.balls->CheckSelection(ball));
  EXPECT_NE(rows.balls->_currentCamera, nullptr) << "found again by its tag";
  EXPECT_TRUE(rows.balls->DisableMove) << "the retry's hit halts the alley row";
  // The alley row is asked first, yet it has to wait: its move stays queued while the ball row
  // holds DisableMove and goes from 10 to 11.
  rows.alleys->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
  rows.balls->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
  rows.Settle();
  EXPECT_FALSE(rows.balls->DisableMove) << "cleared when the ball row came to rest";
  EXPECT_EQ(rows.balls->selectedItem(), 11);
  // The alley row may start only after the ball row has rested and cleared its flag, so it gets a
  // second stretch of time to finish its own move.
  rows.Settle();
  EXPECT_EQ(rows.alleys->selectedItem(), 1) << "the alley row moves once the ball row let go";
}
