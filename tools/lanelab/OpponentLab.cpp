#include "OpponentLab.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "SwipeBowler.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "game/common/JSONKeys.h"
#include "game/common/MessageNames.h"
#include "game/common/Resource.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/Activation.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/match/ScoreData.h"
#include "game/opponents/AIController.h"
#include "game/opponents/AIPlayer.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"

namespace lanelab {

using Keys = Pindrake::SaveDataTags;

namespace {

// Alone, nobody calls the computer up after an open frame (in a match the
// next bowler's message ends first and does); this long idle at a ready ball
// and the lab does.
constexpr float kCallUpAfter = 0.5f;

// The computer holds a ready ball, with nothing on screen and nothing of its
// own under way.
bool WaitingToBeCalled(engine::Engine& e, const Pindrake::GameController& match, const Pindrake::AIController& ai) {
  auto* ball = e.FindWithTag(Pindrake::Tags::bowlingBall);
  if (!ball || !ai.active || !ai.AIProfile || ai.AIProfile->throwing()) return false;
  auto* drag = ball->GetComponent<Pindrake::BaseBallDragging>();
  auto* controller = ball->GetComponent<Pindrake::BowlingBallController>();
  return drag && controller && drag->canGrabBowlingBall() && !controller->ForcesApplied() && !match.animPlaying &&
         !match.gameOverPlaying && !match.gameNowOver && !Pindrake::IsGamePaused(e);
}

}  // namespace

std::vector<Opponent> ReadCast() {
  engine::Engine e;
  e.assets.UseDefaultRoots();
  const auto profiles = e.assets.LoadJson(Pindrake::Resource::SurvivalModeProfiles);
  if (!profiles) throw std::runtime_error("cannot read the opponent profiles");
  std::vector<Opponent> cast;
  for (const char* id : Keys::playerIDs) {
    const auto& p = profiles->at(id);
    Opponent o{id, p.at(Pindrake::JSONKeys::image).get<std::string>(), {}};
    for (size_t d = 0; d < o.shownAverage.size(); ++d) o.shownAverage[d] = p.at(Pindrake::JSONKeys::averageScore).at(d).get<int>();
    cast.push_back(o);
  }
  return cast;
}

GameOutcome PlayOpponentGame(const std::string& opponentId, int difficulty, unsigned seed,
                             const std::optional<Human>& human) {
  engine::Engine e;
  e.assets.UseDefaultRoots();  // the profiles, as the game finds them
  e.random.Seed(seed);
  // What the survival page leaves for the game: this opponent is the one to meet.
  auto& prefs = e.prefs;
  prefs.SetInt(Keys::numberOfPlayers, human ? 2 : 1);
  engine::ArrayPrefs::SetBool(prefs, Keys::survivialMode, true);
  const std::vector<std::string> order(Keys::playerIDs.begin(), Keys::playerIDs.end());
  const auto at = std::find(order.begin(), order.end(), opponentId);
  if (at == order.end()) throw std::invalid_argument("no opponent " + opponentId);
  engine::ArrayPrefs::SetStringArray(prefs, Keys::survivalOrdering, order);
  prefs.SetInt(Keys::survivialModeLevel, int(at - order.begin()));
  prefs.SetInt(Keys::survivalDifficulty, difficulty);
  auto& help = Pindrake::Activation::Of(e);
  help.isActiveSingle = help.isActiveMultiplayer = true;  // the in-game help was seen
  Pindrake::RegisterGameScenes(e);
  GameOutcome out;
  if (!e.LoadSceneImmediately("main")) return out;
  ApplyTuning(e);
  auto* match = e.FindObjectOfType<Pindrake::GameController>();
  auto* ai = match ? match->GetComponent<Pindrake::AIController>() : nullptr;
  if (!ai) return out;
  const int computer = human ? 1 : 0;
  if (!human) {
    // Alone it is bowler 1 and owns every turn from the first.
    ai->AIPlayerNumber = 0;
    ai->ActivateAITurn();
  }

  Pindrake::ScoreData last;
  std::unique_ptr<Bowler> player;
  if (human && human->swipes)
    player = std::make_unique<SwipeBowler>(human->startX);
  else if (human)
    player = std::make_unique<LineBowler>(Throw{human->startX, 0.0f, Pindrake::SwipeDirection::Straight});
  float idle = 0.0f;
  for (float t = 0.0f; t < kGiveUpAfter && e.activeScene() == "main"; t += kFrame) {
    e.Frame(kFrame);
    if (e.activeScene() != "main") break;
    KeepBoard(e, computer, last);
    if (player) player->Frame(e);
    ai = match->GetComponent<Pindrake::AIController>();  // gone when its game ends
    if (human || !ai) continue;
    if (last.gameFinished) {
      // The match retires the computer when its game ends only when it is the
      // second bowler; alone, the lab does, before a ball after the last.
      ai->Disable();
      continue;
    }
    idle = WaitingToBeCalled(e, *match, *ai) ? idle + kFrame : 0.0f;
    if (idle >= kCallUpAfter) {
      match->gameObject().SendMessage(Pindrake::MessageNames::aiTakeTurn);
      idle = 0.0f;
    }
  }
  out.finished = e.activeScene() == (human ? "PassGameOver" : "GameOver");
  out.score = last.totalScore;
  ReadBoard(last, out);
  return out;
}

}  // namespace lanelab
