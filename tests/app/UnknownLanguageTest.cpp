// A language name the game does not know is said on stderr, with the nine it
// does, and the game goes on in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TestEngine.h"

TEST(UnknownLanguage, IsSaidWithTheNamesTheGameKnows) {
  const auto dir = testing_support::MakeTempDir("unknown-language");
  struct Case {
    const char* name;
    bool said;
  };
  for (const Case c : {Case{"Klingon", true}, {"german", true}, {"German", false}, {"Japanese", false}}) {
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + PINDRAKE_BINARY + "' --headless --frames 2 --lang " +
                                c.name + " --prefs '" + dir.string() + "' 2>'" + (dir / "err.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << c.name;
    std::ifstream err(dir / "err.txt");
    const std::string said{std::istreambuf_iterator<char>(err), {}};
    EXPECT_EQ(said.find(std::string("no language named \"") + c.name + "\"") != std::string::npos, c.said) << said;
    if (c.said) {
      for (const char* known : {"English", "German", "Japanese", "Korean", "Chinese", "Russian"})
        EXPECT_NE(said.find(known), std::string::npos) << said;
    }
  }
  std::filesystem::remove_all(dir);
}
