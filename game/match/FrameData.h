#pragma once

namespace Pindrake {

// One frame slot of a bowler's game.
struct FrameData {
  int frameTotal = 0;  // points of this slot alone, written once when resolved
  int frameBall1 = 0;  // the only ball of slots 10 to 12
  int frameBall2 = 0;
  int frameBonus = 0;  // next ball after a spare, next two after a strike
  bool doneFirstThrow = false;
  bool doneSecondThrow = false;
  bool doneBonusThrow = false;
  bool isStrike = false;
  bool isSpare = false;
  bool isGutter = false;
  bool isSplit = false;  // the slot's first ball, on a full rack, left a split
  bool isDouble = false;  // strike after a strike
  bool isTurkey = false;  // strike after two strikes
  bool frameDone = false;
};

}  // namespace Pindrake
