// Asked to play where nothing can show it, the game says so instead of
// running unseen and reporting success.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TestEngine.h"

TEST(NoDisplay, PlayingWithoutADisplayExplainsAndFails) {
  const auto dir = testing_support::MakeTempDir("no-display");
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") +
                              PINDRAKE_BINARY + "' --frames 5 --prefs '" + dir.string() + "' 2>'" +
                              (dir / "err.txt").string() + "'";
  const int rc = std::system(command.c_str());
  std::ifstream err(dir / "err.txt");
  const std::string said{std::istreambuf_iterator<char>(err), {}};
  EXPECT_NE(rc, 0);
  EXPECT_NE(said.find("no display found; run with --headless or set DISPLAY"), std::string::npos) << said;
  // Headless it runs as before.
  const std::string headless = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") +
                               PINDRAKE_BINARY + "' --headless --frames 5 --prefs '" + dir.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(headless.c_str()), 0);
  std::filesystem::remove_all(dir);
}
