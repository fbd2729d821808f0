/*
 * Builds one bowler's scoreboard as separate named objects, placed relative to that bowler's
 * panel. Start finds the panel by number, then makes the texts through Make, with the static
 * offset methods saying where each goes. The names combine bowler, slot and kind, as in
 * "2Frame7Ball1".
 */
#include "game/match/CreateScoreBoardTexts.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/match/FrameSlots.h"
#include "game/match/ScoreBoardLayout.h"
#include "game/match/ScoreBoardText.h"

namespace Pindrake {

namespace Layout = ScoreBoardLayout;

glm::vec3 CreateScoreBoardTexts::BallOffset(int slot, int ball) {
  // Slots 10 to 12 become indexes 0 to 2 of the tenth frame's positions. They hold one ball each,
  // so only ball 1 takes this path.
  if (ball == 1 && slot >= FrameSlots::kTenthFrame) return {Layout::kTenthBallX[slot - 10], Layout::kTenthBallY, kTextZ};
  const float x = ball == 1 ? Layout::FirstBallX(slot) : Layout::SecondBallX(slot);
  return {x, Layout::kMarkY - Layout::RowDrop(slot), kTextZ};
}

glm::vec3 CreateScoreBoardTexts::TotalOffset(int frame) { return {Layout::TotalX(frame), Layout::TotalY(frame), kTextZ}; }

glm::vec3 CreateScoreBoardTexts::FrameNumberOffset(int frame) {
  return {Layout::FrameNumberX(frame), Layout::FrameNumberY(frame), kTextZ};
}

engine::GameObject* CreateScoreBoardTexts::Make(const TextTemplate& t, const std::string& name, const glm::vec3& offset,
                                                const std::string& text) {
  // Without a template a bare object is created, so the name still exists on the board.
  engine::GameObject* o = t ? t(engine()) : engine().CreateObject();
  o->SetName(name);
  o->SetParent(&gameObject());
  o->SetPosition(_scoreBoardPanel->position() + offset);
  SetScoreBoardText(*o, text);
  return o;
}

void CreateScoreBoardTexts::Start() {
  // playerRef counts from 1, unlike the zero-based player numbers of the match controller.
  if (playerRef < 1 || playerRef > 4) return;
  _scoreBoardPanel = engine().Find("ScorePanel" + std::to_string(playerRef));
  if (!_scoreBoardPanel) {
    engine().log.Warning("scoreboard " + std::to_string(playerRef) + " has no panel");
    return;
  }
  const std::string p = std::to_string(playerRef);
  const bool survival = engine::ArrayPrefs::GetBool(engine().prefs, SaveDataTags::survivialMode);
  // In survival the second board gets no number here, which leaves it with 32 of the 33 texts: 12
  // first balls, 9 second balls, 10 totals and the final score.
  if (!(survival && playerRef == 2)) Make(largeText, p + "PlayerName", {Layout::kNameX, Layout::kNameY, kTextZ}, p);
  for (; _frameCounterOne <= 12; ++_frameCounterOne)
    Make(smallText, p + "Frame" + std::to_string(_frameCounterOne) + "Ball1", BallOffset(_frameCounterOne, 1), "");
  // Stops at 9 because the tenth frame's later balls are first balls of slots 11 and 12.
  for (; _frameCounterTwo <= 9; ++_frameCounterTwo)
    Make(smallText, p + "Frame" + std::to_string(_frameCounterTwo) + "Ball2", BallOffset(_frameCounterTwo, 2), "");
  for (; _frameTotalCounter <= 10; ++_frameTotalCounter)
    Make(largeText, p + "Frame" + std::to_string(_frameTotalCounter) + "Total", TotalOffset(_frameTotalCounter), "");
  Make(largeText, p + "FinalScore", {Layout::kFinalScoreX, Layout::kFinalScoreY, kTextZ}, "");
  if (splitRing)
    for (int slot = 1; slot <= FrameSlots::kTenthThirdBall; ++slot) {
      // The ring shares x and y with the slot's first-ball mark and differs only in depth.
      glm::vec3 at = BallOffset(slot, 1);
      at.z = kRingZ;
      Make(splitRing, p + "Frame" + std::to_string(slot) + "Split", at, "");
    }
  for (int frame = 1; frame <= kFrameNumbers; ++frame)
    Make(numberText, p + "Frame" + std::to_string(frame) + "Number", FrameNumberOffset(frame), std::to_string(frame));
}

}  // namespace Pindrake
