/*
 * Feeds a game's balls and its outcome to the goal rules and records what they return. Awake()
 * reads the mode and the number of bowlers, which decide whose balls count. BallScored() pairs a
 * first ball's leave with the following ball and checks the bowler's score at once. GameFinished()
 * then gathers the facts, updates the career and checks the score goals again along with the game
 * goals.
 */
#include "game/match/GoalTracker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/alleys/AlleySelection.h"
#include "game/common/JSONKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/FrameSlots.h"
#include "game/match/GoalRecord.h"
#include "game/match/ScoreBoardData.h"
#include "game/menus/GoalAnnouncer.h"
#include "game/menus/MenuMain.h"
#include "game/opponents/PlayerProfile.h"
#include "game/opponents/SurvivalPosition.h"
#include "game/opponents/SurvivalResult.h"

namespace Pindrake {

void GoalTracker::Awake() {
  auto& prefs = engine().prefs;
  _survival = engine::ArrayPrefs::GetBool(prefs, SaveDataTags::survivialMode);
  // Keeps the count between 1 and kMostBowlers, the size of the leave arrays that GameFinished()
  // indexes with it.
  _players = std::clamp(prefs.GetInt(SaveDataTags::numberOfPlayers), 1, kMostBowlers);
}

// Null when the score board or the player's entry is not there; callers then skip the score.
const ScoreData* GoalTracker::ScoreOf(int player) const {
  auto* handler = engine().Find(Tags::scoreBoardHandler);
  auto* data = handler ? handler->GetComponent<ScoreBoardData>() : nullptr;
  if (!data || player < 0 || player >= static_cast<int>(data->playersData.size())) return nullptr;
  return &data->playersData[static_cast<size_t>(player)];
}

// The computer opponent earns nothing for the player.
bool GoalTracker::CountsFor(int player) const {
  return player >= 0 && player < kMostBowlers && !(_survival && player > 0);
}

void GoalTracker::BallScored(int player, int standingBefore, int knocked, std::optional<PinRack> leave) {
  if (!CountsFor(player)) return;
  const auto slot = static_cast<size_t>(player);
  // A full rack means a first ball, or a fresh rack in the tenth. Knocking down 8 of 10 keeps the
  // leave pending; the next ball finds 2 standing and converts it by knocking down 2. A strike
  // clears any pending leave.
  if (standingBefore == FrameSlots::kAllPins) {
    _pendingLeave[slot] = knocked < FrameSlots::kAllPins ? leave : std::nullopt;
  } else if (_pendingLeave[slot]) {
    _leaves[slot].push_back({*_pendingLeave[slot], knocked == standingBefore});
    _pendingLeave[slot].reset();
  }
  if (const ScoreData* score = ScoreOf(player)) Earn(BowlerGoals(*score, _leaves[slot]));
}

GoalGameFacts GoalTracker::Facts() const {
  auto& e = engine();
  GoalGameFacts facts;
  facts.mode = _survival ? GoalGameMode::Survival : _players >= 2 ? GoalGameMode::PassAndPlay : GoalGameMode::Single;
  facts.alley = e.prefs.GetInt(PreferenceKeys::alleyInUse);
  if (!_survival) return facts;
  facts.opponent = SurvivalPosition::Checked(e).Current();
  // The opponent bowls on their own alley.
  if (const auto profile = Utilities::PlayerProfile(e, facts.opponent))
    facts.alley = AlleySelection::ThemeForProfileName(profile->value(JSONKeys::favouriteAlley, std::string()));
  const ScoreData* player = ScoreOf(0);
  const ScoreData* opponent = ScoreOf(1);
  // The first entry is the player and the second the computer; if either score is missing, the
  // match is not won.
  facts.survivalWon = player && opponent && SurvivalResult::PlayerWins(player->totalScore, opponent->totalScore);
  facts.survivalDifficulty = e.prefs.GetInt(SaveDataTags::survivalDifficulty);
  return facts;
}

void GoalTracker::GameFinished() {
  auto& prefs = engine().prefs;
  const GoalGameFacts facts = Facts();
  // The career is counted and stored before the goals are judged, so this game can complete a
  // career goal. Each call counts one more game.
  const GoalCareer career = CountGame(GoalRecord::Career(prefs), facts);
  GoalRecord::StoreCareer(prefs, career);
  GoalSet reached = GameGoals(facts, career);
  for (int player = 0; player < _players; ++player)
    if (const ScoreData* score = ScoreOf(player); score && CountsFor(player))
      reached |= BowlerGoals(*score, _leaves[static_cast<size_t>(player)]);
  // Announced on the result page: the game's scene is about to go.
  GoalRecord::Earn(prefs, reached);
  prefs.Save();
}

void GoalTracker::Earn(const GoalSet& reached) {
  // The announcer is refreshed only when the record took a new goal.
  if (GoalRecord::Earn(engine().prefs, reached).empty()) return;
  if (auto* root = MenuMain::instance(engine()))
    if (auto* announcer = root->gameObject().GetComponent<GoalAnnouncer>()) announcer->Refresh();
}

}  // namespace Pindrake
