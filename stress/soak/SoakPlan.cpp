#include "stress/soak/SoakPlan.h"

#include <cstdio>
#include <random>
#include <string>

namespace stress {

namespace {

struct Point {
  float x, y;
};

// Button centres (pixels, y up) of the pages random play passes through, so
// that it gets past the title page often enough to bowl and to reach the
// result pages. The rest of the taps land anywhere.
constexpr Point kButtons[] = {
    {168, 552}, {372, 552}, {270, 420}, {270, 288},  // title: Play, Vs, Pass & Play (2 bowlers), Practice (4)
    {173, 134}, {270, 134}, {367, 134},              // settings, goals, information
    {270, 240},                                      // alley and ball: Start / Okay
    {490, 875},                                      // the back button; in a game, the pause button
    {505, 642},                                      // the help page's close button
    {270, 238}, {270, 128},                          // result: Play Again, Main Menu
    {270, 110}, {270, 497}, {270, 172},              // settings: Info; info: Help; help: Main Menu
};
constexpr Point kPause = {490, 875};

constexpr const char* kScenes[] = {"main", "main", "main", "MainMenu", "MainMenu", "GameOver", "PassGameOver"};
constexpr const char* kKeys[] = {"space", "w", "left", "right", "up", "down", "return"};

class ScriptWriter {
 public:
  explicit ScriptWriter(unsigned seed) : _random(seed) {}

  // Starts with a button, so that a back key does not end most runs on the title page at once.
  std::string Write(float length) {
    _time = Uniform(0.3f, 1.0f);
    Tap(kButtons[Pick(int(std::size(kButtons)))]);
    while (_time < length) {
      _time += Gap();
      Event();
    }
    if (Chance(0.5f)) Line("quit");
    return _text;
  }
  float time() const { return _time; }
  std::mt19937& random() { return _random; }

 private:
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
  bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }

  // Mostly a player's pace, now and then two events within a frame or three
  // (a double press), now and then a long pause while balls roll and pages slide.
  float Gap() {
    const float kind = Uniform(0.0f, 1.0f);
    if (kind < 0.12f) return Uniform(0.0f, 0.06f);
    if (kind < 0.20f) return Uniform(3.0f, 12.0f);
    return Uniform(0.05f, 1.5f);
  }

  // Anywhere on the screen, and now and then just off it.
  Point AnyPoint() {
    if (Chance(0.05f)) return {Uniform(-30.0f, 570.0f), Uniform(-30.0f, 990.0f)};
    return {Uniform(0.0f, 540.0f), Uniform(0.0f, 960.0f)};
  }

  void Line(const char* format, auto... values) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, values...);
    char head[32];
    std::snprintf(head, sizeof head, "%.3f ", _time);
    _text += head;
    _text += buffer;
    _text += '\n';
  }

  void Tap(Point p) { Line("tap %.0f %.0f", p.x, p.y); }

  // A slide of the ball along the foul line, then a swipe up that may bend.
  void Throw() {
    const float slide = Uniform(-80.0f, 80.0f);
    Line("swipe 270 80 %.0f 80 %.2f", 270.0f + slide, Uniform(0.1f, 0.4f));
    _time += Uniform(0.5f, 1.2f);
    const float x = 270.0f + slide;
    Line("swipe %.0f %.0f %.0f %.0f %.2f %.0f", x, Uniform(120.0f, 260.0f), x + Uniform(-60.0f, 60.0f),
         Uniform(500.0f, 900.0f), Uniform(0.15f, 0.6f), Uniform(-220.0f, 220.0f));
  }

  void RandomSwipe() {
    const Point a = AnyPoint(), b = AnyPoint();
    Line("swipe %.0f %.0f %.0f %.0f %.2f %.0f", a.x, a.y, b.x, b.y, Uniform(0.02f, 1.0f), Uniform(-150.0f, 150.0f));
  }

  // One or two fingers held and dragged; the last one may be cancelled instead of lifted.
  void HeldFingers() {
    const int fingers = Chance(0.3f) ? 2 : 1;
    Point at[2] = {AnyPoint(), AnyPoint()};
    for (int f = 0; f < fingers; ++f) Line("down %.0f %.0f %d", at[f].x, at[f].y, f);
    const int moves = 1 + Pick(6);
    for (int m = 0; m < moves; ++m) {
      _time += Uniform(0.0f, 0.2f);
      const int f = Pick(fingers);
      at[f] = {at[f].x + Uniform(-90.0f, 90.0f), at[f].y + Uniform(-120.0f, 120.0f)};
      Line("move %.0f %.0f %d", at[f].x, at[f].y, f);
    }
    _time += Uniform(0.0f, 0.5f);
    for (int f = fingers - 1; f >= 0; --f) {
      const bool cancelled = f == 0 && Chance(0.2f);
      if (cancelled) Line("cancel 0");
      if (!cancelled) Line("up %.0f %.0f %d", at[f].x, at[f].y, f);
    }
  }

  void HeldKey() {
    const char* key = kKeys[Pick(int(std::size(kKeys)))];
    Line("keydown %s", key);
    _time += Uniform(0.05f, 2.0f);
    Line("keyup %s", key);
  }

  // Out of a hundred: buttons, anywhere, throws, swipes, back keys, the pause
  // button, other keys, held fingers, held keys.
  void Event() {
    const int roll = Pick(100);
    if (roll < 25) return Tap(kButtons[Pick(int(std::size(kButtons)))]);
    if (roll < 40) return Tap(AnyPoint());
    if (roll < 55) return Throw();
    if (roll < 65) return RandomSwipe();
    if (roll < 72) return Line("key escape");
    if (roll < 80) return Tap(kPause);
    if (roll < 88) return Line("key %s", kKeys[Pick(int(std::size(kKeys)))]);
    if (roll < 95) return HeldFingers();
    HeldKey();
  }

  std::mt19937 _random;
  std::string _text;
  float _time = 0.0f;
};

}  // namespace

SoakPlan PlanSoakRun(unsigned seed) {
  ScriptWriter writer(seed);
  SoakPlan plan;
  plan.seed = seed;
  plan.scene = kScenes[std::uniform_int_distribution<int>(0, int(std::size(kScenes)) - 1)(writer.random())];
  plan.bowlers = std::uniform_int_distribution<int>(1, 4)(writer.random());
  const float length = std::uniform_real_distribution<float>(30.0f, 120.0f)(writer.random());
  plan.script = "# soak run, seed " + std::to_string(seed) + "\n" + writer.Write(length);
  plan.lastEventTime = writer.time();
  return plan;
}

}  // namespace stress
