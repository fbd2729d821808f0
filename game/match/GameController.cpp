/*
 * Runs a match from ball to ball: it scores each throw, passes the turn on and shows the messages
 * between throws. FinishedBowl starts the scoring, and the frame, player and game-over messages
 * are shown one after another, with Update ending each when its animation stops or the player
 * touches the screen. The flags animPlaying, scorePlaying and gameOverPlaying decide what follows
 * a message. currentPlayerNumber is the bowler whose turn it is, while tempCurrentPlayer is the
 * one the message is about.
 */
#include "game/match/GameController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/common/JSONKeys.h"
#include "game/common/MessageNames.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/history/HistoryRecorder.h"
#include "game/match/FrameMessage.h"
#include "game/match/GameState.h"
#include "game/match/GoalTracker.h"
#include "game/match/LeaveMessage.h"
#include "game/match/MessageAnimation.h"
#include "game/match/PinCleanup.h"
#include "game/match/SaveStatistics.h"
#include "game/match/ShotReport.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/match/ScoreBoardData.h"
#include "game/opponents/AIController.h"
#include "game/opponents/PlayerProfile.h"
#include "game/opponents/SurvivalPosition.h"
#include "game/opponents/SurvivalResult.h"
#include "game/replay/GameRecorder.h"
#include "game/throw/AudioAccess.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

using engine::ArrayPrefs::GetBool;

void GameController::Awake() {
  auto& e = engine();
  bowlingBall = e.FindWithTag(Tags::bowlingBall);
  scoreBoardHandler = e.Find(Tags::scoreBoardHandler);
  if (auto* pins = e.FindWithTag(Tags::pinCollection)) pinManager = pins->GetComponent<PinManager>();
  pinCleanup = e.FindWithTag(Tags::pinCleanup);
  _survival = GetBool(e.prefs, SaveDataTags::survivialMode);
  // The computer bowler, player 1 of a survival match, hears the turn
  // operations this object is sent.
  if (_survival) gameObject().AddComponent<AIController>();
  if (_survival)
    if (const auto profile = Utilities::PlayerProfile(e, SurvivalPosition::Checked(e).Current()))
      _opponentName = profile->value(JSONKeys::image, std::string());
}

// Racks the pins, then reads the number of players and zeroes the gutter count kept for this game.
void GameController::Start() {
  if (pinManager) pinManager->SetupPins();
  SetupPlayer();
  gameNowOver = false;
  engine().prefs.SetInt(SaveDataTags::gameGutters, 0);
}

void GameController::SetupPlayer() {
  numberOfPlayers = engine().prefs.GetInt(SaveDataTags::numberOfPlayers);
  // Players count from 0 here and in the preferences; texts and boards add 1.
  currentPlayerNumber = 0;
  engine().prefs.SetInt(SaveDataTags::currentPlayer, 0);
  gameStarted = true;
}

// Sets animPlaying but not scorePlaying, so when this message ends EndInGameMessage goes straight
// to its last branch, which unpauses and shows the page.
void GameController::TextLoaderWithoutDelay() {
  curAnimObject = Show(letsBowlText);
  animPlaying = true;
}

engine::GameObject* GameController::Show(const MessageTemplate& t) {
  // An unset template gives null, which Playing reports as finished, so Update ends that message
  // on its next run instead of waiting.
  return t ? t(engine()) : nullptr;
}

bool GameController::Playing(engine::GameObject* message) {
  if (!message) return false;
  auto* animation = message->GetComponentInChildren<MessageAnimation>(true);
  return animation && animation->isPlaying();
}

// The ball is sent back at once, but scoring waits for the end of the frame.
void GameController::FinishedBowl() {
  if (bowlingBall) bowlingBall->SendMessage(MessageNames::resetBall);
  StartCoroutine(FinishedBowlAtEndOfFrame());
}

engine::Routine GameController::FinishedBowlAtEndOfFrame() {
  co_await engine::EndOfFrame();
  auto* cleanup = pinCleanup ? pinCleanup->GetComponent<PinCleanup>() : nullptr;
  const int scanned = pinManager ? pinManager->ScanPinsForScore() : 0;
  // The scorer and the clean-up must agree on the ball: both get the count
  // bounded by the pins that stood.
  const int standing = cleanup ? cleanup->pinsStanding() : FrameSlots::kAllPins;
  // With 3 pins standing and 5 scanned, 3 is counted and the warning below is logged.
  const int count = std::clamp(scanned, 0, standing);
  if (pinManager) GameRecorder::Of(engine()).BallScored(currentPlayerNumber, pinManager->PinsUp());
  if (count != scanned)
    engine().log.Warning("GameController: " + std::to_string(scanned) + " pins reported with " +
                         std::to_string(standing) + " standing; counted " + std::to_string(count));
  const bool fullRack = standing == FrameSlots::kAllPins;
  const BallOutcome outcome = ReportShot(engine(), fullRack);
  // Taken before the pins are reset. After a count of 7 on a full rack, exactly 3 pins must be in
  // this set for the leave to be used.
  const PinRack left = pinManager ? LeaveMessage::StandingAfterScan(*pinManager) : PinRack();
  // The leave is this ball's only when the rack agrees with the count.
  const bool leaveKnown = fullRack && static_cast<int>(left.count()) == FrameSlots::kAllPins - count;
  // Shown before the scorer runs, because a message for a closed frame hides the page again.
  SetPageVisible(true);
  // The history gets the score record before the calculator is handed this ball.
  if (auto* history = GetComponent<HistoryRecorder>(); history && pinManager)
    if (const ScoreData* score = ScoreOf(currentPlayerNumber))
      history->BallScored(currentPlayerNumber, *score, count, StandingPins(pinManager->PinsUp()));
  if (auto* calculator = scoreBoardHandler ? scoreBoardHandler->GetComponent<ScoreBoardCalculator>() : nullptr)
    calculator->FinishedBowl(count, currentPlayerNumber, leaveKnown && IsSplit(left));
  // A game watched again earns nothing.
  if (auto* goals = GetComponent<GoalTracker>(); goals && !GameRecorder::Of(engine()).watching())
    goals->BallScored(currentPlayerNumber, standing, count, leaveKnown ? std::optional<PinRack>(left) : std::nullopt);
  // Comes after the scorer so that the message flags and the bowler's finished state already
  // include this ball.
  ShowLeave(leaveKnown, left, outcome.shot.contact);
  // Resetting waits until the scan, the recorder, the history and the leave have read the pins.
  if (pinManager) pinManager->Reset();
  // The clean-up hears of the ball last; its standing count, read at the top, had to be the one
  // from before this ball.
  if (cleanup) cleanup->FinishedBowl(count);
}

// The last ball's name goes with the next ball. A strike's name stands over
// the strike message; a leave's never over a message, nor after the bowler's
// last ball.
void GameController::ShowLeave(bool leaveKnown, const PinRack& left, const FirstContact& contact) {
  auto* leave = GetComponent<LeaveMessage>();
  if (!leave) return;
  leave->Clear();
  if (!leaveKnown || gameNowOver) return;
  // No pins left on a full rack is a strike. It returns before the message check below, which
  // would otherwise suppress the name.
  if (left.none()) {
    leave->AfterStrike(PinContactFromWorld(contact.pin, contact.offsetFromHeadPin, contact.heading));
    return;
  }
  const ScoreData* bowler = ScoreOf(currentPlayerNumber);
  if (animPlaying || gameOverPlaying || !bowler || bowler->gameFinished || bowler->TenthFrameComplete()) return;
  leave->AfterBall(true, left);
}

ScoreBoardData* GameController::scoreBoardData() const {
  return scoreBoardHandler ? scoreBoardHandler->GetComponent<ScoreBoardData>() : nullptr;
}

// Takes a zero-based player and returns a pointer into the board's own data, or null when there is
// no board or no such player; callers must check.
ScoreData* GameController::ScoreOf(int player) const {
  auto* data = scoreBoardData();
  if (!data || player < 0 || player >= static_cast<int>(data->playersData.size())) return nullptr;
  return &data->playersData[static_cast<size_t>(player)];
}

void GameController::LoadAnimationsAfterFrame() {
  if (gameNowOver) return;
  ScoreData* score = ScoreOf(currentPlayerNumber);
  if (!score) return;
  const MessageTemplate* message = nullptr;
  const char* sound = nullptr;
  // The third strike in a row gives the turkey; the first and second give the strike message. An
  // open frame returns with nothing shown and nothing paused.
  switch (FrameMessageFor(*score)) {
    case FrameMessage::Turkey: message = &turkeyText; sound = "InGame/message_turkey_gobbles"; break;
    case FrameMessage::Strike: message = &strikeText; sound = "InGame/message_strike"; break;
    case FrameMessage::Spare: message = &spareText; sound = "InGame/message_spare"; break;
    case FrameMessage::None: return;
  }
  // A message still on screen (a let's-bowl the player never tapped away) gives way.
  if (curAnimObject) engine().Destroy(curAnimObject);
  curAnimObject = Show(*message);
  PlaySound(sound);
  scorePlaying = true;
  animPlaying = true;
  // Remembers the bowler because NextPlayersBowl may move currentPlayerNumber on while this
  // message still plays.
  tempCurrentPlayer = currentPlayerNumber;
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, true);
  SetPageVisible(false);
}

// playerNum counts from 1, so callers pass currentPlayerNumber + 1.
void GameController::LoadPlayerText(int playerNum) {
  if (curAnimObject) engine().Destroy(curAnimObject);
  // The computer opponent (the second bowler) is called by its name.
  if (_survival && playerNum == 2 && nameText && !_opponentName.empty()) {
    curAnimObject = nameText(engine(), _opponentName);
    animPlaying = true;
    SetPageVisible(false);
    return;
  }
  curAnimObject = Show(playerText);
  // The number uses the first of the score digits' places, so DestroyDigits removes it along with
  // the message.
  if (playerNum >= 1 && playerNum <= 4) curNumText[0] = Show(playerNumberText[static_cast<size_t>(playerNum - 1)]);
  animPlaying = true;
  SetPageVisible(false);
}

// Shows the result of tempCurrentPlayer, which must be set before the call.
void GameController::LoadAnimationsGameOver() {
  if (auto* state = GameState::instance(engine())) state->PauseGame();
  if (_survival && tempCurrentPlayer == 1) gameObject().SendMessage(MessageNames::disable);
  ScoreData* score = ScoreOf(tempCurrentPlayer);
  const int total = score ? score->totalScore : 0;
  if (score && IsPerfectGame(*score)) {
    gameOverAnimObject = Show(perfectText);
    PlaySound("InGame/message_perfect");
  } else {
    gameOverAnimObject = Show(scoreText);
    // Digits are stored ones first: a total of 87 gives 7, 8, 0 and shows two of them, without a
    // leading zero. A total of 0 still shows one digit.
    const int digits[3] = {total % 10, (total / 10) % 10, (total / 100) % 10};
    const int shown = total >= 100 ? 3 : total >= 10 ? 2 : 1;
    for (int d = 0; d < shown; ++d) {
      engine::GameObject* digit = Show(numText[static_cast<size_t>(digits[d])]);
      if (digit) digit->SetPosition({kDigitX[d], kDigitY, kDigitZ});
      curNumText[static_cast<size_t>(d)] = digit;
    }
    // Equalling the stored best gets the ordinary claps; only a higher total gets the cheer.
    const bool best = total > engine().prefs.GetInt(SaveDataTags::bestScore);
    PlaySound(best ? "InGame/game_high_score_cheer" : "InGame/game_end_game_claps");
  }
  gameOverPlaying = true;
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, true);
  SetPageVisible(false);
}

// Restanding brings back the pin indicators and sends the computer no prompt; the other path
// resets the pins and, in survival, tells it to take its turn.
void GameController::CleanupPins(bool doReset) {
  if (doReset) {
    engine().BroadcastAll(MessageNames::enablePinIndicators);
    if (pinManager) pinManager->RestandPins();
  } else {
    if (pinManager) pinManager->ResetPins();
    if (_survival) gameObject().SendMessage(MessageNames::aiTakeTurn);
  }
}

void GameController::NextPlayersBowl() {
  engine().BroadcastAll(MessageNames::enablePinIndicators);
  if (pinManager) pinManager->RestandPins();
  ScoreData* bowler = ScoreOf(currentPlayerNumber);
  // While a strike or spare message plays, the result waits: EndInGameMessage shows it afterwards.
  if (bowler && bowler->gameFinished && !animPlaying) {
    tempCurrentPlayer = currentPlayerNumber;
    LoadAnimationsGameOver();
  }
  // The turn wraps round: with three players 2 is followed by 0, and a single player stays at 0.
  currentPlayerNumber = numberOfPlayers > 0 ? (currentPlayerNumber + 1) % numberOfPlayers : 0;
  engine().prefs.SetInt(SaveDataTags::currentPlayer, currentPlayerNumber);
  if (_survival) gameObject().SendMessage(MessageNames::activateAITurn);
  // The next bowler's name also waits for a message on screen, whose end method then shows it.
  if (numberOfPlayers >= 2 && !animPlaying && !gameOverPlaying) {
    SetScreen();
    LoadPlayerText(currentPlayerNumber + 1);
  }
}

void GameController::DestroyDigits() {
  for (auto*& digit : curNumText) {
    if (digit) engine().Destroy(digit);
    // Cleared so that a later call cannot destroy the same object twice.
    digit = nullptr;
  }
}

void GameController::EndInGameMessage() {
  if (curAnimObject) engine().Destroy(curAnimObject);
  curAnimObject = nullptr;
  DestroyDigits();
  // Cleared before the branches, since LoadPlayerText may set it again for the next message.
  animPlaying = false;
  ScoreData* bowler = ScoreOf(tempCurrentPlayer);
  // The finished bowler's result comes first, then the next bowler's name, and play resumes only
  // when neither is due.
  if (bowler && bowler->gameFinished && scorePlaying) {
    LoadAnimationsGameOver();
    scorePlaying = false;
  } else if (scorePlaying && numberOfPlayers >= 2 && tempCurrentPlayer != currentPlayerNumber) {
    SetScreen();
    LoadPlayerText(currentPlayerNumber + 1);
    // Without this the end of the name message would take the same branch and show the name again.
    scorePlaying = false;
  } else {
    engine::SetTextBool(engine().prefs, SaveDataTags::paused, false);
    SetPageVisible(true);
    if (_survival) gameObject().SendMessage(MessageNames::aiTakeTurn);
    scorePlaying = false;
  }
  if (auto* state = GameState::instance(engine())) state->ResumeGame();
}

void GameController::EndGameOverMessage() {
  if (gameOverAnimObject) engine().Destroy(gameOverAnimObject);
  gameOverAnimObject = nullptr;
  DestroyDigits();
  gameOverPlaying = false;
  bool everyoneFinished = true;
  for (int i = 0; i < numberOfPlayers; ++i) {
    ScoreData* s = ScoreOf(i);
    // A bowler without a score record counts as unfinished, so the game does not end on missing
    // data.
    everyoneFinished = everyoneFinished && s && s->gameFinished;
  }
  if (everyoneFinished) {
    EndGame();
    // The controller is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while a lambda's captures would be gone once this temporary is destroyed.
    StartCoroutine([](GameController* self) -> engine::Routine {
      co_await engine::Seconds(kLoadGameOverDelay);
      self->LoadGameOver();
    }(this));
  } else {
    SetScreen();
    LoadPlayerText(currentPlayerNumber + 1);
  }
  SetPageVisible(false);
}

void GameController::Update() {
  // Messages that ran out are ended before touches are read, so a touch acts on whatever message
  // has followed.
  if (animPlaying && !Playing(curAnimObject)) EndInGameMessage();
  if (gameOverPlaying && !Playing(gameOverAnimObject)) EndGameOverMessage();
  if (!gameStarted) return;
  const auto& input = engine().input;
  if (input.touchCount() == 0) {
    _skipTouchSpent = false;
    return;
  }
  const auto phase = input.GetTouch(0).phase;
  // A new touch can begin without a frame free of touches in between, so its start also allows
  // another skip.
  if (phase == engine::TouchPhase::Began) _skipTouchSpent = false;
  // One touch skips one message: a swipe held through a turkey must not also
  // skip the perfect game or the final score that follows it.
  if (_skipTouchSpent || (phase != engine::TouchPhase::Began && phase != engine::TouchPhase::Moved)) return;
  if (animPlaying) {
    EndInGameMessage();
    _skipTouchSpent = true;
  } else if (gameOverPlaying) {
    EndGameOverMessage();
    _skipTouchSpent = true;
  }
}

void GameController::EndGame() {
  if (auto* state = GameState::instance(engine())) state->PauseGame();
  // From here on LoadAnimationsAfterFrame and ShowLeave show nothing more.
  gameNowOver = true;
  // The input record closes first: the history keeps it to watch the game again.
  auto& recorder = GameRecorder::Of(engine());
  recorder.GameOver();
  // A game watched again was not bowled again: the run, the history, the
  // statistics and the goals stay as they were, and there is no result page.
  if (recorder.watching()) return;
  // The result page applies the run's rules for this game, once.
  if (_survival) SurvivalResult::MarkGameFinished(engine());
  // Kept before the statistics save the preferences, which a browser then writes through.
  if (auto* history = GetComponent<HistoryRecorder>(); history && scoreBoardData()) {
    if (const auto& record = recorder.lastGame()) {
      // The seed and inputs are filled in before KeepGame is called, so they are there when the
      // game is kept.
      history->seed = record->seed;
      history->inputs = RecordText(*record);
    }
    // Survival is tested first because its computer opponent is a second bowler, and the match
    // would otherwise count as pass and play.
    const KeptMode mode = _survival ? KeptMode::Survival : numberOfPlayers >= 2 ? KeptMode::PassAndPlay : KeptMode::Single;
    history->KeepGame(*scoreBoardData(), mode, _survival ? _opponentName : std::string());
  }
  if (auto* stats = GetComponent<SaveStatistics>()) {
    // The single-player statistics are updated only for a lone bowler, the multiplayer ones after
    // either kind of game.
    if (numberOfPlayers == 1) stats->UpdateStatistics();
    stats->UpdateMultiplayerStatistics();
  }
  if (auto* goals = GetComponent<GoalTracker>()) goals->GameFinished();
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, true);
}

void GameController::LoadGameOver() {
  // A watched game stays in its scene, since EndGame has kept no result for it.
  if (GameRecorder::Of(engine()).watching()) return;
  engine().LoadScene(numberOfPlayers >= 2 ? "PassGameOver" : "GameOver");
}

void GameController::SetPageVisible(bool visible) { engine().BroadcastAll(MessageNames::setPageVisible, visible); }

void GameController::SetScreen() {
  if (scoreBoardHandler) scoreBoardHandler->SendMessage(MessageNames::setScreen);
}

void GameController::PlaySound(const std::string& path) { SceneAudio(engine()).PlaySound(path); }

}  // namespace Pindrake
