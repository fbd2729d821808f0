/*
 * Checks that timed text scripts become input events, that these reach the engine's input state on
 * the expected frame, and that bad text is refused with its line number. Parse gives back an error
 * or nothing; Pump then queues what is due by a given time, and the frame run after it turns the
 * queue into touch, key or pad state. Some checks push events straight into the input, so rules
 * such as a one-frame key press are tested without a script. The frame numbers expected rest on a
 * step of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/ScriptedInput.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {
// Runs a script through an engine and records, per frame, touch 0's phase.
std::vector<std::pair<long, TouchPhase>> PhasesOf(const std::string& text, float seconds) {
  testing_support::TestEngine t;
  ScriptedInput script;
  EXPECT_FALSE(script.Parse(text).has_value());
  std::vector<std::pair<long, TouchPhase>> out;
  while (t->time.unscaledTime < seconds) {
    // Pumps up to the end of the coming frame, before running it. With five frames done the time
    // is 5/60 s, so the 0.1 s line is queued now and seen in frame 6; pumping to the current time
    // would make it a frame late.
    script.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
    t->Frame(testing_support::kFrame);
    for (auto& touch : t->input.touches())
      if (touch.fingerId == 0) out.emplace_back(t->time.frameCount, touch.phase);
  }
  return out;
}
}  // namespace

TEST(ScriptedInput, DownMoveUpGivesBeganMovedEndedOnTheirFrames) {
  // Frame n covers script time up to n/60 s.
  auto phases = PhasesOf("0.1 down 100 100\n0.2 move 100 200\n0.3 up 100 300\n", 0.5f);
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.front(), std::make_pair(6L, TouchPhase::Began));
  std::vector<TouchPhase> seq;
  for (auto& [frame, phase] : phases) seq.push_back(phase);
  const auto moved = std::find(seq.begin(), seq.end(), TouchPhase::Moved) - seq.begin();
  // 0.2 s at 60 frames a second is frame 12.
  EXPECT_EQ(phases[size_t(moved)].first, 12L);
  // The run goes on to 0.5 s, so Ended being the last entry also shows that the touch leaves the
  // list after frame 18.
  EXPECT_EQ(phases.back(), std::make_pair(18L, TouchPhase::Ended));
  for (size_t i = 1; i + 1 < seq.size(); ++i)
    EXPECT_TRUE(seq[i] == TouchPhase::Stationary || seq[i] == TouchPhase::Moved);
}

TEST(ScriptedInput, ATapWithinOneFrameStillShowsBeganThenEnded) {
  testing_support::TestEngine t;
  t->input.Push({InputEvent::Type::TouchDown, 0, {5, 5}});
  t->input.Push({InputEvent::Type::TouchUp, 0, {5, 5}});
  // Both events wait in the queue for the same frame. The release must be held over to the next
  // frame, or game code that polls once a frame would miss the tap.
  t.Frames(1);
  ASSERT_EQ(t->input.touchCount(), 1);
  EXPECT_EQ(t->input.GetTouch(0).phase, TouchPhase::Began);
  t.Frames(1);
  ASSERT_EQ(t->input.touchCount(), 1);
  EXPECT_EQ(t->input.GetTouch(0).phase, TouchPhase::Ended);
  t.Frames(1);
  EXPECT_EQ(t->input.touchCount(), 0);
}

TEST(ScriptedInput, SwipeAndKeysExpandIntoEvents) {
  ScriptedInput s;
  // Both ends of the stroke have x = 270, so a move's distance from 270 is the bend alone, here
  // 40.
  ASSERT_FALSE(s.Parse("# comment\n\n1.0 swipe 270 100 270 700 0.25 40\n2 key escape\n3 quit\n").has_value());
  int downs = 0, ups = 0, moves = 0;
  float maxSideways = 0;
  for (auto& e : s.events()) {
    downs += e.event.type == InputEvent::Type::TouchDown;
    ups += e.event.type == InputEvent::Type::TouchUp;
    moves += e.event.type == InputEvent::Type::TouchMove;
    if (e.event.type == InputEvent::Type::TouchMove)
      maxSideways = std::max(maxSideways, std::abs(e.event.position.x - 270.0f));
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  // A stroke of 0.25 s spans 15 frames, so ten moves is a loose floor that does not fix the exact
  // spacing.
  EXPECT_GE(moves, 10);
  EXPECT_NEAR(maxSideways, 40.0f, 1.0f) << "the bend peaks mid-stroke";
  ASSERT_TRUE(s.quitTime().has_value());
  EXPECT_FLOAT_EQ(*s.quitTime(), 3.0f);

  testing_support::TestEngine t;
  t->input.Push({InputEvent::Type::KeyDown, 0, {}, Key::Escape});
  t.Frames(1);
  EXPECT_TRUE(t->input.GetKeyDown(Key::Escape));
  EXPECT_TRUE(t->input.GetKey(Key::Escape));
  // No KeyUp was pushed: the key stays held while its pressed-this-frame flag lasts one frame.
  t.Frames(1);
  EXPECT_FALSE(t->input.GetKeyDown(Key::Escape));
  EXPECT_TRUE(t->input.GetKey(Key::Escape));
  // The aim turns with the arrows or A and D; up and down slide.
  struct Axes { std::vector<Key> held; float horizontal, vertical; };
  // Right with A gives 0 because opposite directions cancel, and W gives 0 because it does not
  // drive the vertical axis.
  const Axes axes[] = {{{Key::Left}, -1, 0}, {{Key::A}, -1, 0},  {{Key::D}, 1, 0},     {{Key::Right, Key::A}, 0, 0},
                       {{Key::Up}, 0, 1},    {{Key::Down}, 0, -1}, {{Key::W}, 0, 0}};
  for (const auto& a : axes) {
    // The rows push no KeyUp, so held keys must be dropped here. Otherwise A from the second row
    // would cancel D in the third and give 0 instead of 1.
    t->input.Clear();
    for (Key k : a.held) t->input.Push({InputEvent::Type::KeyDown, 0, {}, k});
    t.Frames(1);
    EXPECT_FLOAT_EQ(t->input.GetAxis("Horizontal"), a.horizontal);
    EXPECT_FLOAT_EQ(t->input.GetAxis("Vertical"), a.vertical);
  }
  Key f11;
  ASSERT_TRUE(Input::KeyFromName("F11", f11));
  EXPECT_EQ(f11, Key::F11);
}

TEST(ScriptedInput, PadLinesPlugInAVirtualPadAndReachItsStateOnTheirFrames) {
  ScriptedInput s;
  ASSERT_FALSE(s.Parse("1.0 padaxis leftx 0.7\n1.5 pad a\n2.0 paddown dpup\n2.5 padup dpup\n").has_value());
  ASSERT_FALSE(s.events().empty());
  EXPECT_EQ(s.events().front().event.type, InputEvent::Type::PadAdded) << "plugged in before its first line";
  EXPECT_EQ(std::count_if(s.events().begin(), s.events().end(),
                          [](auto& e) { return e.event.type == InputEvent::Type::PadAdded; }),
            1);

  testing_support::TestEngine t;
  // Stops at the first frame end at or past the given time, so calls must come in rising order; an
  // earlier time runs nothing.
  auto runTo = [&](float time) {
    while (t->time.unscaledTime < time) {
      s.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
      t.Frames(1);
    }
  };
  EXPECT_FALSE(t->input.pad().connected());
  runTo(1.05f);
  // Held by reference so that the checks after later frames read the current state, not a copy
  // from this moment.
  const auto& pad = t->input.pad();
  EXPECT_TRUE(pad.connected());
  EXPECT_FLOAT_EQ(pad.Axis(engine::PadAxis::LeftX), 0.7f);
  // The value fits a dead zone of 0.2 with the rest stretched to the full range: (0.7 - 0.2) / (1
  // - 0.2) = 0.625.
  EXPECT_NEAR(pad.Sideways(), 0.625f, 1e-5f) << "measured from the dead zone's edge";
  // The press lands on frame 90. Running just past 1.5 s ends on frame 91, where the button is
  // still held; the run to 1.6 s is well beyond its release.
  runTo(1.505f);
  EXPECT_TRUE(pad.Get(engine::PadButton::A));
  runTo(1.6f);
  EXPECT_FALSE(pad.Get(engine::PadButton::A)) << "a press lets go two frames later";
  // The D-pad held steps once, then again after the repeat delay.
  int steps = 0;
  // The hold starts at 2.0 s and its repeat comes at 2.4 s. Stopping at 2.45 s keeps clear of the
  // release at 2.5 s.
  while (t->time.unscaledTime < 2.45f) {
    s.Pump(t->input, t->time.unscaledTime + testing_support::kFrame);
    t.Frames(1);
    steps += pad.step() == engine::PadStep::Up;
  }
  EXPECT_EQ(steps, 1 + 1) << "one step, one repeat after 0.4 s";
}

TEST(ScriptedInput, BadLinesAreReportedWithTheirLineNumber) {
  struct Case { const char* text; int line; const char* fragment; };
  const Case cases[] = {
      {"0.1 down 1 2\nfoo down 1 2\n", 2, "expected a time"},
      {"0.1 jump 1 2\n", 1, "unknown event"},
      {"0.1 down 1\n", 1, "takes 2 to 3 numbers"},
      {"\n\n0.5 key banana\n", 3, "unknown key"},
      {"1.0 tap 1 2\n0.5 tap 1 2\n", 2, "backwards"},
      {"0.1 swipe 1 2 3 4 0\n", 1, "positive"},
      {"0.1 down 1 2 12\n", 1, "finger"},
      {"0.1 down x 2\n", 1, "not a number"},
      {"0.1 pad z\n", 1, "unknown pad button"},
      {"0.1 padaxis lefty\n", 1, "takes a stick axis and a value"},
      {"0.1 padaxis leftz 0.5\n", 1, "unknown pad axis"},
      {"0.1 padaxis leftx 1.5\n", 1, "-1 to 1"},
      // A clock or a stroke without bound would run for ever or fill the memory.
      {"0.1 tap 1 2\n300000000000000000000000000000000000000 quit\n", 2, "beyond 86400 s"},
      {"86400.5 quit\n", 1, "beyond 86400 s"},
      {"0.1 swipe 1 2 3 4 1000000\n", 1, "beyond 60 s"},
      {"0.1 swipe 1 2 3 4 40000000\n", 1, "beyond 60 s"},
      // Numbers are read as written: digits, a minus and a decimal point only.
      {"0x1p3 quit\n", 1, "expected a time"},
      {"1e1 quit\n", 1, "expected a time"},
      {"+1 quit\n", 1, "expected a time"},
      {"inf quit\n", 1, "expected a time"},
      {"0.1 tap +5 2\n", 1, "not a number"},
      {"0.1 tap 5 0x10\n", 1, "not a number"},
      {"0.1 down 1 2 +1\n", 1, "not a number"},
      {"0.1 \x1b[2J 1 2\n", 1, "unknown event \"\\x1b[2J\""},
  };
  for (auto& c : cases) {
    ScriptedInput s;
    auto e = s.Parse(c.text);
    ASSERT_TRUE(e.has_value()) << c.text;
    EXPECT_EQ(e->line, c.line) << c.text;
    EXPECT_NE(e->message.find(c.fragment), std::string::npos) << e->message;
  }
  std::string error;
  ScriptedInput s;
  EXPECT_FALSE(s.LoadFile("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(ScriptedInput, AByteOrderMarkIsSkippedAndAFolderIsNoScript) {
  ScriptedInput s;
  // The literal is split because a hex escape takes in every hex digit that follows: joined up,
  // the 0 of 0.5 would become part of the third byte's escape.
  EXPECT_FALSE(s.Parse("\xEF\xBB\xBF" "0.5 tap 1 2\n1 quit\n").has_value());
  ASSERT_TRUE(s.quitTime().has_value());
  std::string error;
  const auto dir = testing_support::MakeTempDir("script-folder");
  EXPECT_FALSE(s.LoadFile(dir.string(), error));
  EXPECT_NE(error.find("is a folder, not a script"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}
