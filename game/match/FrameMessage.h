#pragma once
#include "game/match/ScoreData.h"

namespace Pindrake {

enum class FrameMessage { None, Spare, Strike, Turkey };

// The message for the frame a bowler has just closed, from the bowler's counters.
inline FrameMessage FrameMessageFor(const ScoreData& score) {
  if (score.currentStrikesInRow > 2) return FrameMessage::Turkey;
  if (score.currentStrikesInRow > 0) return FrameMessage::Strike;
  if (score.currentSparesInRow > 0) return FrameMessage::Spare;
  return FrameMessage::None;
}

constexpr int kPerfectScore = 300;

// A finished game of twelve strikes earns the perfect-game message instead of the score.
inline bool IsPerfectGame(const ScoreData& score) { return score.totalScore == kPerfectScore; }

}  // namespace Pindrake
