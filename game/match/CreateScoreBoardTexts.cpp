#include "game/match/CreateScoreBoardTexts.h"

#include "engine/Engine.h"
#include "game/match/SaveDataTags.h"
#include "game/match/ScoreBoardText.h"

namespace Pindrake {

glm::vec3 CreateScoreBoardTexts::BallOffset(int slot, int ball) {
  if (ball == 1 && slot >= 10) return {kTenthFrameX[slot - 10], kTenthFrameY, -10.0f};
  const int column = (slot - 1) % (_scoreItemsPerRow + 1);
  const int row = (slot - 1) / (_scoreItemsPerRow + 1);
  const glm::vec3 start = ball == 1 ? _frameCounterOneInitalOffset : _frameCounterTwoInitalOffset;
  return start + glm::vec3(-_frameCounterXSpacing * float(column), -_frameCounterSpacing * float(row), 0.0f);
}

glm::vec3 CreateScoreBoardTexts::TotalOffset(int frame) {
  const int column = (frame - 1) % (_scoreItemsPerRow + 1);
  const int row = (frame - 1) / (_scoreItemsPerRow + 1);
  return _frameTotalInitalOffset + glm::vec3(-_frameTotalXSpacing * float(column), -_frameCounterSpacing * float(row), 0.0f);
}

engine::GameObject* CreateScoreBoardTexts::Make(const TextTemplate& t, const std::string& name, const glm::vec3& offset,
                                                const std::string& text) {
  engine::GameObject* o = t ? t(engine()) : engine().CreateObject();
  o->SetName(name);
  o->SetParent(&gameObject());
  o->SetPosition(_scoreBoardPanel->position() + offset);
  SetScoreBoardText(*o, text);
  return o;
}

void CreateScoreBoardTexts::Start() {
  if (playerRef < 1 || playerRef > 4) return;
  _scoreBoardPanel = engine().Find("ScorePanel" + std::to_string(playerRef));
  if (!_scoreBoardPanel) {
    engine().log.Warning("scoreboard " + std::to_string(playerRef) + " has no panel");
    return;
  }
  const std::string p = std::to_string(playerRef);
  const bool survival = engine::ArrayPrefs::GetBool(engine().prefs, SaveDataTags::survivialMode);
  if (!(survival && playerRef == 2)) Make(largeText, p + "PlayerName", _playerNameInitalOffset, p);
  for (; _frameCounterOne <= 12; ++_frameCounterOne)
    Make(smallText, p + "Frame" + std::to_string(_frameCounterOne) + "Ball1", BallOffset(_frameCounterOne, 1), "");
  for (; _frameCounterTwo <= 9; ++_frameCounterTwo)
    Make(smallText, p + "Frame" + std::to_string(_frameCounterTwo) + "Ball2", BallOffset(_frameCounterTwo, 2), "");
  for (; _frameTotalCounter <= 10; ++_frameTotalCounter)
    Make(largeText, p + "Frame" + std::to_string(_frameTotalCounter) + "Total", TotalOffset(_frameTotalCounter), "");
  Make(largeText, p + "FinalScore", _totalScoreInitalOffset, "");
}

}  // namespace Pindrake
