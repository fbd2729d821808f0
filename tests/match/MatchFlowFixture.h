#pragma once
// A real game scene's match objects, headless, with a scripted pin count
// standing in for the physical rack.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "game/common/Tags.h"
#include "game/localisation/LanguageManager.h"
#include "game/match/GameController.h"
#include "game/match/PinCleanup.h"
#include "game/match/ScoreBoardData.h"
#include "game/scenes/MainScene.h"
#include "game/throw/PinManager.h"
#include "support/TestEngine.h"

namespace match_test {

// Counts come from the test; the rack operations are recorded. A scripted
// leave (pin numbers) stands those pins of a rack of plain objects after the
// scan, as the real rack stands what a ball left.
class ScriptedPins : public Pindrake::PinManager {
 public:
  std::deque<int> counts;
  std::deque<std::vector<int>> leaves;
  std::vector<std::string> calls;
  void SetupPins() override { calls.push_back("setup"); }
  void RestandPins() override { calls.push_back("restand"); }
  void ResetPins() override { calls.push_back("respot"); }
  int ScanPinsForScore() override {
    const int n = counts.empty() ? 0 : counts.front();
    if (!counts.empty()) counts.pop_front();
    if (!leaves.empty() && pins.empty())
      for (int i = 1; i <= 10; ++i) pins.push_back(engine().CreateObject("ScriptedPin" + std::to_string(i)));
    std::vector<int> left;
    if (!leaves.empty()) {
      left = leaves.front();
      leaves.pop_front();
    }
    for (size_t i = 0; i < pins.size(); ++i)
      pins[i]->SetActive(left.empty() || std::find(left.begin(), left.end(), int(i) + 1) != left.end());
    return n;
  }
  void Reset() override {}
};

class BallStub : public engine::Component {
 public:
  int resets = 0;
  void Awake() override { Receive("ResetBall", [this] { ++resets; }); }
};

struct MatchFlow {
  testing_support::TestEngine t;
  ScriptedPins* pins = nullptr;
  BallStub* ball = nullptr;

  explicit MatchFlow(int players, bool survival = false) {
    t->prefs.SetInt("numberOfPlayers", players);
    engine::ArrayPrefs::SetBool(t->prefs, "SurvivialMode", survival);
    t->RegisterScene("GameOver", [](engine::Engine&) {});
    t->RegisterScene("PassGameOver", [](engine::Engine&) {});
    t->RegisterScene("match", [this](engine::Engine& e) {
      auto* rack = e.CreateObject("PinCollection");
      rack->SetTag(Pindrake::Tags::pinCollection);
      pins = rack->AddComponent<ScriptedPins>();
      auto* b = e.CreateObject("BowlingBall");
      b->SetTag(Pindrake::Tags::bowlingBall);
      ball = b->AddComponent<BallStub>();
      // The messages' texts come from the string table (English on this device).
      e.CreateObject("LanguageManager")->AddComponent<Pindrake::LanguageManager>();
      Pindrake::BuildMatchObjects(e);
    });
    t->LoadSceneImmediately("match");
    t.Frames(2);
  }

  bool inMatch() { return t->activeScene() == "match"; }
  Pindrake::GameController& controller() {
    return *t->FindWithTag(Pindrake::Tags::gameController)->GetComponent<Pindrake::GameController>();
  }
  Pindrake::ScoreBoardData& data() {
    return *t->Find(Pindrake::Tags::scoreBoardHandler)->GetComponent<Pindrake::ScoreBoardData>();
  }
  // The scene is checked first because controller() dereferences what it finds, and the empty
  // result scenes have no controller.
  bool MessagesDone() {
    return !inMatch() || (!controller().animPlaying && !controller().gameOverPlaying);
  }
  // The outcome of RunUntil is dropped, so running out of time is not reported here.
  void WaitForMessages(float seconds = 10.0f) { t.RunUntil([this] { return MessagesDone(); }, seconds); }
  void Start() {
    controller().TextLoaderWithoutDelay();
    WaitForMessages();
  }
  // One ball knocking `count` pins, then whatever messages follow, played out.
  void Bowl(int count) {
    // The count must be queued before FinishedBowl asks for it. The two frames give messages time
    // to start; without them MessagesDone could be true too early.
    pins->counts.push_back(count);
    controller().FinishedBowl();
    t.Frames(2);
    WaitForMessages();
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    if (auto* audio = t->FindSystem<engine::AudioSystem>())
      for (auto& s : audio->played()) out.push_back(s.path);
    return out;
  }
  int CountSound(const std::string& path) {
    int n = 0;
    for (auto& s : Sounds()) n += s == path;
    return n;
  }
};

}  // namespace match_test
