/*
 * Registers the scenes the menu tests run in and drives them through pushed input events,
 * advancing frames after each one so the engine can take it in. Load comes first: root()
 * dereferences the menu root without a check, and the scripted rack that Bowl feeds is created
 * only by the "main" builder. Sounds are read back from what the audio system has played, so tests
 * can clear the record, act, and then count.
 */
#include "menus/MenuTestScenes.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/UISystem.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuRootTemplate.h"
#include "game/scenes/ResultScenes.h"

namespace menu_test {

MenuScenes::MenuScenes() {
  t->RegisterScene("main", [this](engine::Engine& e) {
    auto* rack = e.CreateObject("PinCollection");
    rack->SetTag(Pindrake::Tags::pinCollection);
    pins = rack->AddComponent<match_test::ScriptedPins>();
    auto* ball = e.CreateObject("BowlingBall");
    ball->SetTag(Pindrake::Tags::bowlingBall);
    ball->AddComponent<match_test::BallStub>();
    Pindrake::BuildMatchObjects(e);
    Pindrake::AddMenuRootCheck(e);
  });
  // Like the practice scene as far as the pages go: paused play, no match controller.
  t->RegisterScene("Practice", [](engine::Engine& e) {
    e.CreateObject("GameState")->AddComponent<Pindrake::GameState>();
    Pindrake::AddMenuRootCheck(e);
  });
  t->RegisterScene("GameOver", Pindrake::BuildGameOverScene);
  t->RegisterScene("PassGameOver", Pindrake::BuildPassGameOverScene);
  t->RegisterScene("MainMenu", Pindrake::BuildMainMenuScene);
}

void MenuScenes::Load(const std::string& scene, int players) {
  // Stored ahead of the load, so code that reads the key while the scene is being built already
  // finds this player count.
  t->prefs.SetInt("numberOfPlayers", players);
  t->LoadSceneImmediately(scene);
  t.Frames(2);
}

Pindrake::MenuMain& MenuScenes::root() { return *Pindrake::MenuMain::instance(*t); }

Pindrake::GameController* MenuScenes::controller() { return t->FindObjectOfType<Pindrake::GameController>(); }

void MenuScenes::TapAt(glm::vec2 stagePoint) {
  // Where the overlay draws the point: the stage's points span the screen.
  auto& stage = t->System<engine::ui::UISystem>().stage();
  const glm::vec2 screen(t->screen.width, t->screen.height);
  // Stage points have their origin in the middle, so dividing by the stage size gives -0.5 to 0.5
  // and the added half moves that to 0 to 1. On a 1280x720 screen the point (0, 0) becomes pixel
  // (640, 360).
  const glm::vec2 pixels = (stagePoint / glm::vec2(stage.widthPoints(), stage.heightPoints()) + 0.5f) * screen;
  t->input.Push({engine::InputEvent::Type::TouchDown, 0, pixels});
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, 0, pixels});
  t.Frames(2);
}

void MenuScenes::Tap(const engine::ui::Button& button) { TapAt(button.LocalToStage(button.contentCentre())); }

void MenuScenes::PressKey(engine::Key key) {
  t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, key});
  t.Frames(1);
  t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, key});
  t.Frames(1);
}

bool MenuScenes::MessagesDone() {
  auto* c = controller();
  // Scenes without a match controller count as done, so a wait there ends at once instead of
  // running to its time limit.
  return !c || (!c->animPlaying && !c->gameOverPlaying);
}

void MenuScenes::Bowl(int count) {
  // The count is queued before the controller is told the ball is finished, so it is already there
  // when the score is taken.
  pins->counts.push_back(count);
  controller()->FinishedBowl();
  t.Frames(2);
  WaitForMessages();
}

std::vector<std::string> MenuScenes::Sounds() {
  std::vector<std::string> out;
  if (auto* audio = t->FindSystem<engine::AudioSystem>())
    for (auto& s : audio->played()) out.push_back(s.path);
  return out;
}

void MenuScenes::ClearSounds() {
  if (auto* audio = t->FindSystem<engine::AudioSystem>()) audio->ClearPlayed();
}

int MenuScenes::CountSound(const std::string& path) {
  int n = 0;
  for (auto& s : Sounds()) n += s == path;
  return n;
}

}  // namespace menu_test
