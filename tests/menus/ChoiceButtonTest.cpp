// A stored choice reads back as stored, and as its default when missing or
// out of range (a file from another version, a hand edit).
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/menus/ChoiceButton.h"

using Pindrake::ChoiceButton;

TEST(ChoiceButton, StoredChoiceFallsBackToTheDefault) {
  engine::Log log;
  engine::Prefs prefs{log};
  const ChoiceButton::Setting setting{"LabelX", "SomeChoice", {"A", "B", "C"}, 1};
  EXPECT_EQ(ChoiceButton::Stored(prefs, setting), 1) << "missing";
  const struct { int stored, read; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}, {99, 1}};
  for (const auto& c : cases) {
    prefs.SetInt("SomeChoice", c.stored);
    EXPECT_EQ(ChoiceButton::Stored(prefs, setting), c.read) << c.stored;
  }
}
