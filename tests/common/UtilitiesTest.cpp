/*
 * Checks the shared helpers on scene objects, points, angles and lists against worked values.
 * Tests that need objects build them in a fresh TestEngine, so no object carries over from one
 * test to the next. The shuffle tests use seeded generators instead, which makes their outcome
 * repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/common/ESceneObject.h"
#include "game/common/Utilities.h"
#include "support/TestEngine.h"

using namespace Pindrake;

namespace {
std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (auto* o : objects) names.push_back(o->name());
  return names;
}
}  // namespace

TEST(Utilities, ObjectsByTagComeInOrdinalNameOrder) {
  testing_support::TestEngine t;
  // Created out of order, so a result in creation order would fail.
  for (int i : {7, 2, 10, 1, 5, 3, 9, 4, 8, 6}) t->CreateObject("Pin" + std::to_string(i))->SetTag("Pin");
  t->CreateObject("Pin11")->SetTag("Other");
  // Pin0 would sort first if inactive objects were found; Pin11 is active but has another tag.
  auto* inactive = t->CreateObject("Pin0");
  inactive->SetTag("Pin");
  inactive->SetActive(false);

  const auto found = Utilities::FindObjectsWithTagAndSortByName(*t, "Pin");
  // Names compare as text, not by number: Pin10 comes before Pin2 because '1' is less than '2'.
  EXPECT_EQ(Names(found), (std::vector<std::string>{"Pin1", "Pin10", "Pin2", "Pin3", "Pin4", "Pin5", "Pin6", "Pin7",
                                                    "Pin8", "Pin9"}));
  EXPECT_TRUE(Utilities::FindObjectsWithTagAndSortByName(*t, "Nothing").empty());
}

TEST(Utilities, CompareObjectNamesIsByteWise) {
  testing_support::TestEngine t;
  struct Case {
    const char* x;
    const char* y;
    int sign;
  };
  // A name that is a prefix of the other comes first, and capitals come before small letters: 'B'
  // is 66, 'a' is 97.
  const Case cases[] = {{"Pin10", "Pin2", -1}, {"Pin2", "Pin10", 1}, {"Node", "Node", 0},
                        {"Node", "Node1", -1}, {"B", "a", -1},       {"", "a", -1}};
  for (const auto& c : cases) {
    auto* x = t->CreateObject(c.x);
    auto* y = t->CreateObject(c.y);
    const int r = Utilities::CompareObjectNames(x, y);
    // Reduces the result to -1, 0 or 1, since only its sign is checked, not its size.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.x << " vs " << c.y;
  }
}

TEST(Utilities, LerpPointsMirrorTheItemsThenRunThroughThem) {
  testing_support::TestEngine t;
  std::vector<engine::GameObject*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(t->CreateObject("Tile" + std::to_string(i)));
    items.back()->SetPosition({float(i), 1.0f + float(i), -2.0f * float(i)});
  }
  // n items give 2n - 1 points: all items from last to first with x negated, then the second to
  // the last as they are. Here x runs -2, -1, 0 and then 1, 2.
  const auto points = Utilities::SetupLerpPoints(items);
  ASSERT_EQ(points.size(), 5u);
  const float xs[] = {-2, -1, 0, 1, 2};
  const float ys[] = {3, 2, 1, 2, 3};  // y and z are not mirrored
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(points[i].x, xs[i]) << i;
    EXPECT_FLOAT_EQ(points[i].y, ys[i]) << i;
  }
  EXPECT_FLOAT_EQ(points[0].z, -4.0f);

  // Items at x = 2 and x = 0, in that order, show that the array order counts, not the position,
  // and that the first item appears only in its mirrored form.
  engine::GameObject* array[] = {items[2], items[0]};
  const auto fromArray = Utilities::SetupLerpPoints(std::span<engine::GameObject* const>(array));
  ASSERT_EQ(fromArray.size(), 3u);
  EXPECT_FLOAT_EQ(fromArray[0].x, 0.0f);  // the last item (x = 0) mirrored
  EXPECT_FLOAT_EQ(fromArray[1].x, -2.0f);  // the first item mirrored
  EXPECT_FLOAT_EQ(fromArray[2].x, 0.0f);

  // A single item gives just its mirrored point, so x = 1 becomes -1.
  const auto single = Utilities::SetupLerpPoints(std::vector<engine::GameObject*>{items[1]});
  ASSERT_EQ(single.size(), 1u);
  EXPECT_FLOAT_EQ(single[0].x, -1.0f);
}

TEST(Utilities, AngleSignedAboutAnAxis) {
  struct Case {
    glm::vec3 v1, v2, n;
    float degrees;
  };
  // Turning from +z to +x about +y is positive; swapping the vectors or flipping the axis changes
  // the sign. Opposite vectors give +180, and the lengths (2 and the root of 2 in the last case)
  // do not affect the angle.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90.0f},    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -90.0f},
      {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 0.0f},     {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, 180.0f},
      {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, -90.0f},  {{0, 0, 2}, {1, 0, 1}, {0, 1, 0}, 45.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Utilities::AngleSigned(c.v1, c.v2, c.n), c.degrees, 1e-3f);
}

TEST(Utilities, ShuffleKeepsTheElementsAndReordersThem) {
  // Lists with nothing to swap must come through unchanged.
  for (size_t n : {0u, 1u}) {
    std::vector<int> list(n, 42);
    engine::Random random(7);
    Utilities::Shuffle(list, random);
    EXPECT_EQ(list, std::vector<int>(n, 42));
  }

  std::vector<int> sorted(20);
  std::iota(sorted.begin(), sorted.end(), 0);
  engine::Random a(99), b(99), c(100);
  auto x = sorted, y = sorted, z = sorted;
  Utilities::Shuffle(x, a);
  Utilities::Shuffle(y, b);
  Utilities::Shuffle(z, c);
  EXPECT_EQ(x, y);  // same generator state, same order
  EXPECT_NE(x, sorted);
  EXPECT_NE(x, z);
  EXPECT_TRUE(std::is_permutation(x.begin(), x.end(), sorted.begin()));

  // Every element reaches every slot: the swap index covers the whole prefix.
  std::vector<std::vector<int>> seen(3, std::vector<int>(3, 0));
  engine::Random r(1);
  for (int i = 0; i < 600; ++i) {
    std::vector<int> three{0, 1, 2};
    Utilities::Shuffle(three, r);
    // Rows are elements and columns are slots. An even shuffle puts about 200 of the 600 runs in
    // each cell, so 100 leaves wide room for chance, while a shuffle that never left an element in
    // place would give zeros on the diagonal.
    for (int slot = 0; slot < 3; ++slot) ++seen[size_t(three[size_t(slot)])][size_t(slot)];
  }
  for (const auto& row : seen)
    for (int count : row) EXPECT_GT(count, 100);
}

TEST(ESceneObject, PositionsInOrder) {
  testing_support::TestEngine t;
  auto* parent = t->CreateObject("Parent");
  parent->SetPosition({10, 0, 0});
  auto* child = t->CreateObject("Child", parent);
  child->SetLocalPosition({1, 2, 3});
  auto* other = t->CreateObject("Other");
  other->SetPosition({-5, 0, 7});
  std::vector<engine::GameObject*> objects{other, child};
  // Positions are in world space and in the order of the input: the child's x is 10 + 1 = 11.
  const auto positions = ESceneObject::GetPositions(objects);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[0], glm::vec3(-5, 0, 7));
  EXPECT_EQ(positions[1], glm::vec3(11, 2, 3));
}
