// The game's command line: what it refuses, and how it echoes what it refuses.
#include <gtest/gtest.h>

#include <vector>

// The app is an executable, not a library: its command-line source builds into this test.
#include "app/CommandLine.cpp"

namespace {
// Calls the parser with the program name in front and counted in argc, as main receives it. The
// char pointers point into this function's own copy of the args, which outlives the call; no null
// pointer follows the last one, so the parser must stop at argc.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  // Has to come before the pointers are gathered: inserting moves the strings, and short ones keep
  // their characters inside the string object.
  args.insert(args.begin(), "pindrake");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::ParseCommandLine(int(argv.size()), argv.data(), error);
}
}  // namespace

TEST(CommandLine, EmptyValuesAreRefusedWithOneClearLine) {
  for (const char* flag : {"--prefs", "--script", "--screenshot", "--scene", "--lang"}) {
    std::string error;
    EXPECT_FALSE(Parse({flag, ""}, error)) << flag;
    EXPECT_EQ(error, std::string(flag) + " needs a value, got an empty one");
  }
  std::string error;
  // Guards against a parser that refuses these flags whatever their value.
  EXPECT_TRUE(Parse({"--prefs", "/tmp/x", "--screenshot", "a.png"}, error)) << error;
}

TEST(CommandLine, EchoedTextIsCutShortAndItsControlBytesWrittenOut) {
  std::string error;
  EXPECT_FALSE(Parse({"--frames", std::string(10'000'000, '7')}, error));
  EXPECT_LT(error.size(), 200u);
  EXPECT_NE(error.find("..."), std::string::npos);
  // An escape byte followed by [2J clears a terminal, so a refused flag must not be echoed raw.
  EXPECT_FALSE(Parse({"--\x1b[2Jclear"}, error));
  EXPECT_EQ(error.find('\x1b'), std::string::npos);
  EXPECT_NE(error.find("\\x1b[2Jclear"), std::string::npos) << error;
}

TEST(CommandLine, FrameRatesForTheGuardAreAListOfRates) {
  struct Case {
    const char* value;
    std::vector<float> rates;  // empty: refused
  };
  const Case cases[] = {{"24", {24}},
                        {"30,30,30,30,24", {30, 30, 30, 30, 24}},
                        {"29.5", {29.5f}},
                        {"30,,24", {}},
                        {"30,", {}},
                        {"0", {}},
                        {"-5", {}},
                        {"fast", {}},
                        {"2000", {}}};
  for (const Case& c : cases) {
    std::string error;
    const auto options = Parse({"--frame-rate", c.value}, error);
    if (c.rates.empty()) {
      EXPECT_FALSE(options) << c.value;
      EXPECT_NE(error.find("--frame-rate needs"), std::string::npos) << error;
    } else {
      // Stops here on a refusal, since the next line reads through the optional.
      ASSERT_TRUE(options) << c.value << ": " << error;
      // Exact float comparison works: 29.5 and the whole rates have exact binary values.
      EXPECT_EQ(options->frameRates, c.rates) << c.value;
    }
  }
}

TEST(CommandLine, NumbersAreDigitsOnlyAndPicturesStaySane) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  // Two limits on size show here: 7681x64 fails on one side alone, while 7680x7680 fails though
  // each of its sides passes in 7680x4320 and 4320x7680. 4294967295 is the largest 32-bit unsigned
  // value, and -0 is refused for its sign, not its value.
  const Case cases[] = {
      {{"--frames", "5"}, true},
      {{"--frames", "+5"}, false},
      {{"--frames", " 5"}, false},
      {{"--frames", "5 "}, false},
      {{"--frames", "0x10"}, false},
      {{"--seed", "-0"}, false},
      {{"--seed", "4294967295"}, true},
      {{"--size", "64x64"}, true},
      {{"--size", " 64x64"}, false},
      {{"--size", "+64x64"}, false},
      {{"--size", "7680x4320"}, true},
      {{"--size", "4320x7680"}, true},
      // Beyond an 8K picture the buffers alone take gigabytes.
      {{"--size", "8192x8192"}, false},
      {{"--size", "7681x64"}, false},
      {{"--size", "7680x7680"}, false},
      {{"--frame-rate", "1e1"}, false},
      {{"--frame-rate", "+24"}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool accepted = Parse(c.args, error).has_value();
    EXPECT_EQ(accepted, c.accepted) << c.args[0] << " \"" << c.args[1] << "\": " << error;
    if (!accepted) {
      EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
    }
  }
}
