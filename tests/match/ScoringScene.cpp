/*
 * Builds a small scoring scene without boards or pins: balls go straight to the calculator, while
 * ShownTexts and MessageLog record marks, splits, totals and frame messages for tests to read. The
 * player count must be stored before the first frame, when the bowlers' records are made.
 */
#include "match/ScoringScene.h"

#include <algorithm>

#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/ScoreBoardUpdate.h"

namespace match_testing {

// Repeat({3, 4}, 2) gives 3, 4, 3, 4; zero or fewer times gives an empty list.
std::vector<int> Repeat(std::vector<int> balls, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), balls.begin(), balls.end());
  return out;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

using namespace Pindrake;

void ShownTexts::UpdateFrameBall(int player, int frame, int ball, const std::string& text) {
  marks[{player, frame, ball}] = text;
}

void ShownTexts::MarkSplit(int player, int frame, bool split) { splits[{player, frame}] = split; }

void ShownTexts::UpdateFrameTotals(int player, int frame) {
  const ScoreData& score = *GetComponent<ScoreBoardData>()->Player(player);
  // Rewrites every total up to this frame. Frames past 10 share key 10, so for frame 12 the value
  // of RunningTotal(12) is the one kept.
  for (int k = 1; k <= frame; ++k) totals[{player, std::min(k, 10)}] = score.RunningTotal(k);
  finalScore[player] = score.totalScore;
}

void MessageLog::LoadAnimationsAfterFrame() {
  auto* handler = engine().FindWithTag(Tags::scoreBoardHandler);
  // Reads the bowler that Bowl noted; None is not logged.
  const FrameMessage m = FrameMessageFor(*handler->GetComponent<ScoreBoardData>()->Player(bowler));
  if (m != FrameMessage::None) messages.push_back(m);
}

ScoringScene::ScoringScene(int players) {
  t->prefs.SetInt(PreferenceKeys::numberOfPlayers, players);
  handler = t->CreateObject("ScoreBoardHandler");
  handler->SetTag(Tags::scoreBoardHandler);
  data = handler->AddComponent<ScoreBoardData>();
  handler->AddComponent<ScoreBoardUpdate>();
  calculator = handler->AddComponent<ScoreBoardCalculator>();
  shown = handler->AddComponent<ShownTexts>();
  controller = t->CreateObject("GameController");
  controller->SetTag(Tags::gameController);
  messages = controller->AddComponent<MessageLog>();
  t.Frames(1);  // Start creates the bowlers' records
}

void ScoringScene::Bowl(int pins, int player, bool leftSplit) {
  // Set before FinishedBowl, so a message raised during that call is judged on the right bowler's
  // score.
  messages->bowler = player;
  calculator->FinishedBowl(pins, player, leftSplit);
}

void ScoringScene::BowlAll(const std::vector<int>& balls, int player) {
  for (int pins : balls) Bowl(pins, player);
}

const ScoreData& ScoringScene::Score(int player) const { return *data->Player(player); }

}  // namespace match_testing
