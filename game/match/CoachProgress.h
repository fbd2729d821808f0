#pragma once

namespace engine {
class Prefs;
}

namespace Pindrake {

// The first-game tips, in the order they are shown, and which of them the
// player has done, kept in the preferences for good: a tip once done, or all
// of them once skipped, never shows again on this install.
struct CoachProgress {
  enum class Step { DragBall = 0, AimTurn = 1, Throw = 2, None = 3 };
  static constexpr int kSteps = 3;

  // The first tip not yet done; None when all are.
  static Step Due(const engine::Prefs& prefs);
  static bool IsDone(const engine::Prefs& prefs, Step step);
  // Saves at once when the last tip is done, so a crash cannot bring them back.
  static void MarkDone(engine::Prefs& prefs, Step step);
  static void SkipAll(engine::Prefs& prefs);
  // The string-table key of a tip's text, for a player on the touch screen
  // or on the keys, and the help picture that shows it.
  static const char* TextKey(Step step, bool keys = false);
  static const char* Picture(Step step);
};

}  // namespace Pindrake
