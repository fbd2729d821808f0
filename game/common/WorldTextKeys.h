#pragma once
#include <array>

namespace Pindrake {

// String-table keys of the texts shown in the 3D world (the in-game
// messages). The asset generator cuts the in-world font with exactly the
// glyphs these texts need in every language, so a key shown in 3D belongs here.
struct WorldTextKeys {
  static constexpr const char* letsBowl = "MessageLetsBowl";
  static constexpr const char* strike = "MessageStrike";
  static constexpr const char* spare = "MessageSpare";
  static constexpr const char* turkey = "MessageTurkey";
  static constexpr const char* perfectGame = "MessagePerfectGame";
  static constexpr const char* finalScore = "MessageFinalScore";
  static constexpr const char* player = "MessagePlayer";

  static constexpr std::array<const char*, 7> all{letsBowl, strike, spare, turkey, perfectGame, finalScore, player};
};

}  // namespace Pindrake
