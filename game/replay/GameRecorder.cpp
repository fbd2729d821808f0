/*
 * Records a game as it is bowled or replays a kept one, through one input filter and one
 * end-of-frame step. BeginGame picks the mode. Recording seeds the generator, copies clock and
 * set-up, then gathers inputs in Filter and pins in BallScored until GameOver stores the whole in
 * _last. Watching puts the record's seed, clock and set-up in place, feeds its inputs a frame
 * ahead from EndOfFrame, blocks the player's own in Filter and compares each ball in BallScored.
 * The first difference stops game time and further inputs. StopWatching gives the player's set-up
 * back.
 */
#include "game/replay/GameRecorder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/ScriptWriter.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/Activation.h"

namespace Pindrake {

namespace {

// The set-up a game scene reads as it starts, and which changes what the same
// touches do: the bowlers, the run, the alley and ball, the tips still shown.
constexpr const char* kSetupKeys[] = {PreferenceKeys::numberOfPlayers,    PreferenceKeys::currentPlayer,
                                      PreferenceKeys::survivialMode,      PreferenceKeys::paused,
                                      PreferenceKeys::survivalOrdering,   PreferenceKeys::survivialModeLevel,
                                      PreferenceKeys::survivalDifficulty, PreferenceKeys::alleyInUse,
                                      PreferenceKeys::bowlingBallInUse,   PreferenceKeys::graphicsQuality,
                                      PreferenceKeys::coachStepsDone,     PreferenceKeys::firstTimePlaying,
                                      PreferenceKeys::selectedScoreboard, PreferenceKeys::survivalChallengersDefeated,
                                      PreferenceKeys::survivalScore,      PreferenceKeys::survivalAverageRecord,
                                      PreferenceKeys::survivalAverage};

// Replayed frames are those of a simulated run.
constexpr double kFrame = 1.0 / 60.0;
// An input is stamped half a frame before the frame that took it, so a replay
// stepping whole frames hands it to the same frame whatever the rounding.
constexpr double kStampLead = 0.5 * kFrame;
// Skipping ahead never runs more than a minute unseen between two shown frames.
constexpr int kMostUnseenFrames = 3600;

// Releases and moves don't count, so one tap asks for one thing.
bool Presses(const engine::InputEvent& e) {
  return e.type == engine::InputEvent::Type::TouchDown || e.type == engine::InputEvent::Type::KeyDown;
}

std::string Describe(const GameRecord::Ball& ball) {
  return "bowler " + std::to_string(ball.bowler + 1) + ", standing " + PinList(ball.standing);
}

}  // namespace

GameRecorder::GameRecorder(engine::Engine& engine) : _engine(engine) {
  _engine.input.SetFilter([this](const engine::InputEvent& e) { return Filter(e); });
}

// The filter captured `this`, so it must not outlive the recorder.
GameRecorder::~GameRecorder() { _engine.input.SetFilter({}); }

GameRecorder& GameRecorder::Of(engine::Engine& engine) { return engine.System<GameRecorder>(); }

// StartWatching sets both the clock and _startTime from the record, so this counts from the same
// zero in a replay as in the recorded game.
double GameRecorder::GameSeconds() const { return _engine.clock().unscaledTime - _startTime; }

void GameRecorder::Watch(GameRecord record, Ending ending) {
  _pendingWatch = std::move(record);
  _ending = ending;
}

// The queue is emptied before either mode starts: a touch left from the menus is no part of the
// game, and clearing after StartWatching would drop the replayed inputs of the first frame.
void GameRecorder::BeginGame() {
  _recording = false;
  _engine.input.Clear();
  if (_pendingWatch) {
    StartWatching();
    return;
  }
  StartRecording();
}

void GameRecorder::StartRecording() {
  GameRecord r;
  r.version = GameVersion();
  // Each game draws its own seed: the menus before it may have drawn any number of values.
  r.seed = static_cast<uint32_t>(_engine.random.Generator()());
  _engine.random.Seed(r.seed);
  r.width = _engine.screen.width;
  r.height = _engine.screen.height;
  r.clock = _engine.clock();
  // Unset keys are left out, and StartWatching deletes them before applying the set-up, so they
  // read as unset in the replay too.
  for (const char* key : kSetupKeys)
    if (const auto* value = _engine.prefs.Find(key)) r.setup.emplace_back(key, *value);
  auto& help = Activation::Of(_engine);
  r.helpSeenSingle = help.isActiveSingle;
  r.helpSeenMultiplayer = help.isActiveMultiplayer;
  _current = std::move(r);
  _watchedToTheEnd = false;
  _startTime = _current.clock.unscaledTime;
  _recording = true;
}

void GameRecorder::StartWatching() {
  _watched = std::move(*_pendingWatch);
  _pendingWatch.reset();
  _engine.random.Seed(_watched.seed);
  _engine.SetClock(_watched.clock);
  _playersSetup.clear();
  for (const char* key : kSetupKeys) {
    // An unset key is kept as nullopt, which tells StopWatching to delete it again.
    const auto* value = _engine.prefs.Find(key);
    _playersSetup.emplace_back(key, value ? std::optional<engine::Prefs::Value>(*value) : std::nullopt);
    _engine.prefs.DeleteKey(key);
  }
  for (const auto& [key, value] : _watched.setup) _engine.prefs.SetValue(key, value);
  auto& help = Activation::Of(_engine);
  help.isActiveSingle = _watched.helpSeenSingle;
  help.isActiveMultiplayer = _watched.helpSeenMultiplayer;
  _script.Parse(RecordInputs(_watched));
  _nextInput = 0;
  // Recorded at 540 wide and shown at 1080, the x scale is 2 and a touch at 100 lands at 200.
  _scaleX = float(_engine.screen.width) / float(_watched.width);
  _scaleY = float(_engine.screen.height) / float(_watched.height);
  if (_scaleX != 1.0f || _scaleY != 1.0f)
    _engine.log.Warning("Replay: bowled at " + std::to_string(_watched.width) + "x" + std::to_string(_watched.height) +
                        ", shown at " + std::to_string(_engine.screen.width) + "x" +
                        std::to_string(_engine.screen.height) + "; its touches are scaled to fit");
  _startTime = _watched.clock.unscaledTime;
  _watching = true;
  _watchedToTheEnd = false;
  _ballsSeen = 0;
  _skipTo = 0;
  _mismatch.reset();
  _leaveAsked = false;
  _engine.time.forcedFrameTime = static_cast<float>(kFrame);
  _engine.log.Info("Replay: watching a game of version " + _watched.version + ", seed " +
                   std::to_string(_watched.seed) + ", " + std::to_string(_watched.balls.size()) + " balls");
  EndOfFrame();  // the inputs of the scene's first frame
}

// Also undoes what a skip or a mismatch left in the engine: unseen frames and a time scale of 0.
// Leave runs this before it loads the menu, so a later SceneUnloading finds _watching false and
// restores nothing twice.
void GameRecorder::StopWatching() {
  for (const auto& [key, value] : _playersSetup)
    if (value)
      _engine.prefs.SetValue(key, *value);
    else
      _engine.prefs.DeleteKey(key);
  _playersSetup.clear();
  _watching = false;
  _skipTo = 0;
  _engine.time.forcedFrameTime = 0.0f;
  _engine.time.unseenFrames = 0;
  _engine.time.timeScale = 1.0f;
}

bool GameRecorder::Filter(const engine::InputEvent& e) {
  if (_watching) {
    // EndOfFrame marks what it pushes; without this test the replay would block its own inputs.
    if (e.replayed) return true;
    // The player's hands are off the game; a press skips ahead, or leaves.
    if (Presses(e)) {
      const bool back = e.type == engine::InputEvent::Type::KeyDown && e.key == engine::Key::Escape;
      // Leaving is only noted here and done in EndOfFrame, so the scene isn't left while an input
      // is being handled.
      if (_mismatch || _watchedToTheEnd || back) {
        _leaveAsked = true;
      } else if (!skipping()) {
        // With 3 balls seen the goal is 4, and BallScored ends the skip when ball 4 is counted.
        // Until then, further presses other than Escape change nothing.
        _skipTo = _ballsSeen + 1;
        _engine.time.unseenFrames = kMostUnseenFrames;
      }
    }
    return false;
  }
  const bool plug = e.type == engine::InputEvent::Type::PadAdded || e.type == engine::InputEvent::Type::PadRemoved;
  if (_recording && !plug) _current.inputs.push_back(engine::ScriptLine(GameSeconds() - kStampLead, e));
  return true;
}

void GameRecorder::EndOfFrame() {
  if (!_watching) return;
  if (_leaveAsked) {
    _leaveAsked = false;
    Leave();
    return;
  }
  // A ball can outlast the 3600 frames (60 seconds) asked for at the press; a count of at least 1
  // keeps the skip going until BallScored clears _skipTo.
  if (_skipTo > 0) _engine.time.unseenFrames = std::max(_engine.time.unseenFrames, 1);
  if (_mismatch) return;
  // What the next frame takes.
  const double due = GameSeconds() + kFrame + 1e-6;
  const auto& events = _script.events();
  // An input taken at 1.0 s is stamped 0.9917. At the end of the frame at 0.9833 the due time is
  // about 1.0000, so it is pushed for the frame at 1.0; one frame earlier the due time was 0.9833
  // and it waited.
  for (; _nextInput < events.size() && events[_nextInput].time <= due; ++_nextInput) {
    engine::InputEvent e = events[_nextInput].event;
    e.replayed = true;
    e.position.x *= _scaleX;
    e.position.y *= _scaleY;
    _engine.input.Push(e);
  }
}

void GameRecorder::Leave() {
  StopWatching();
  if (_ending == Ending::MenuOnLeave)
    _engine.LoadScene("MainMenu");
  else
    _engine.Quit();
}

void GameRecorder::BallScored(int bowler, const std::vector<bool>& up) {
  GameRecord::Ball ball{bowler, {}};
  for (size_t i = 0; i < up.size(); ++i)
    if (up[i]) ball.standing.push_back(static_cast<int>(i) + 1);
  const int number = (_watching ? _ballsSeen : static_cast<int>(_current.balls.size())) + 1;
  _engine.log.Info("Ball " + std::to_string(number) + ": " + Describe(ball));
  if (_recording) _current.balls.push_back(ball);
  if (!_watching || _mismatch) return;
  _ballsSeen = number;
  const bool beyond = static_cast<size_t>(number) > _watched.balls.size();
  // `beyond` is tested first, as there is then no recorded ball to index.
  if (beyond || !(_watched.balls[static_cast<size_t>(number - 1)] == ball)) {
    Mismatch m;
    m.ball = number;
    m.found = ball;
    m.beyondRecord = beyond;
    if (!beyond) m.expected = _watched.balls[static_cast<size_t>(number - 1)];
    _mismatch = m;
    _engine.log.Error("Replay: this game no longer matches its record at ball " + std::to_string(number) +
                      (beyond ? ": the recorded game had ended" : ": expected " + Describe(m.expected)) + "; found " +
                      Describe(ball) + " (recorded by version " + _watched.version + ", this is version " +
                      GameVersion() + ")");
    // Stop here rather than show another game as if it were the recorded one.
    _engine.time.timeScale = 0.0f;
    _skipTo = 0;
    _engine.time.unseenFrames = 0;
    if (_ending == Ending::QuitAtEnd) _engine.Quit();
    return;
  }
  if (_skipTo > 0 && number >= _skipTo) {
    _skipTo = 0;
    _engine.time.unseenFrames = 0;
  }
}

void GameRecorder::GameOver() {
  if (_recording) {
    _recording = false;
    // The one place _last is set, so a game left early keeps the previous one available.
    _last = _current;
  }
  if (_watching && !_mismatch) {
    // An extra ball would already be a mismatch, so only a shorter game gets in here and
    // _ballsSeen is a valid index: after 18 of 20 balls, entry 18 is the expected ball 19.
    if (_ballsSeen != static_cast<int>(_watched.balls.size())) {
      Mismatch m;
      m.ball = _ballsSeen + 1;
      m.expected = _watched.balls[static_cast<size_t>(_ballsSeen)];
      _mismatch = m;
      _engine.log.Error("Replay: this game no longer matches its record: it ended after ball " +
                        std::to_string(_ballsSeen) + " where the record goes on to ball " +
                        std::to_string(_watched.balls.size()));
      _engine.time.timeScale = 0.0f;
      if (_ending == Ending::QuitAtEnd) _engine.Quit();
      return;
    }
    _watchedToTheEnd = true;
    _skipTo = 0;
    _engine.time.unseenFrames = 0;
    _engine.log.Info("Replay: every ball as recorded (" + std::to_string(_ballsSeen) + ")");
    if (_ending == Ending::QuitAtEnd) _engine.Quit();
  }
}

void GameRecorder::SceneUnloading() {
  // A game left before its end keeps no record.
  _recording = false;
  if (_watching) StopWatching();
}

}  // namespace Pindrake
