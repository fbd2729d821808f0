// The window's size and full-screen state, carried from one run to the next.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/TestEngine.h"

// The app is an executable, not a library: this source builds into the test.
#include "app/WindowMemory.cpp"

TEST(WindowMemory, ARunOpensAsTheLastOneLeftItUnlessTheSizeIsGiven) {
  const auto dir = testing_support::MakeTempDir("pindrake-window");
  engine::Log log;
  {
    engine::Prefs prefs(log);
    prefs.Open(dir);
    app::WindowMemory::Remember(prefs, {720, 1000}, true);
    ASSERT_TRUE(prefs.Save());
  }
  engine::Prefs next(log);
  next.Open(dir);
  struct Case {
    bool sizeGiven;
    glm::ivec2 expected;
  };
  for (const Case& c : {Case{false, {720, 1000}}, Case{true, {400, 300}}}) {
    app::Options options;
    options.width = 400;
    options.height = 300;
    options.sizeGiven = c.sizeGiven;
    EXPECT_TRUE(app::WindowMemory::Recall(next, options));
    EXPECT_EQ(glm::ivec2(options.width, options.height), c.expected) << c.sizeGiven;
  }
  // A size --size would refuse is not taken, nor kept.
  app::WindowMemory::Remember(next, {20, 9000}, false);
  next.SetInt(app::WindowMemory::kHeight, 9000);
  app::Options options;
  EXPECT_FALSE(app::WindowMemory::Recall(next, options));
  EXPECT_EQ(glm::ivec2(options.width, options.height), glm::ivec2(540, 960));
  std::filesystem::remove_all(dir);
}
