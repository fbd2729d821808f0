#pragma once
#include <array>
#include <string>
#include <vector>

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
  // The leave after a first ball, and where a strike met the pins.
  static constexpr const char* leaveSevenTen = "MessageLeaveSevenTen";
  static constexpr const char* leaveBigFour = "MessageLeaveBigFour";
  static constexpr const char* leaveGreekChurch = "MessageLeaveGreekChurch";
  static constexpr const char* leaveWashout = "MessageLeaveWashout";
  static constexpr const char* leaveBucket = "MessageLeaveBucket";
  static constexpr const char* leaveBabySplit = "MessageLeaveBabySplit";
  static constexpr const char* leaveLily = "MessageLeaveLily";
  static constexpr const char* leaveChristmasTree = "MessageLeaveChristmasTree";
  static constexpr const char* leavePicketFence = "MessageLeavePicketFence";
  static constexpr const char* leaveSleeper = "MessageLeaveSleeper";
  static constexpr const char* leaveSinglePin = "MessageLeaveSinglePin";
  static constexpr const char* leaveSplit = "MessageLeaveSplit";  // "{0}": the pins, "4-9"
  static constexpr const char* leavePins = "MessageLeavePins";    // "{0}": the pins, "3-6-10"
  static constexpr const char* strikePocket = "MessageStrikePocket";
  static constexpr const char* strikeBrooklyn = "MessageStrikeBrooklyn";
  static constexpr const char* strikeHighFlush = "MessageStrikeHighFlush";

  // The frame and game messages, every one of which a game shows.
  static constexpr std::array<const char*, 7> all{letsBowl, strike, spare, turkey, perfectGame, finalScore, player};
  // The names of leaves and strikes, shown as the balls fall.
  static constexpr std::array<const char*, 16> names{
      leaveSevenTen, leaveBigFour,       leaveGreekChurch, leaveWashout,   leaveBucket,    leaveBabySplit,
      leaveLily,     leaveChristmasTree, leavePicketFence, leaveSleeper,   leaveSinglePin, leaveSplit,
      leavePins,     strikePocket,       strikeBrooklyn,   strikeHighFlush};

  // Both lists: the keys the 3D font must draw.
  static std::vector<std::string> Everything() {
    std::vector<std::string> keys(all.begin(), all.end());
    keys.insert(keys.end(), names.begin(), names.end());
    return keys;
  }
};

}  // namespace Pindrake
