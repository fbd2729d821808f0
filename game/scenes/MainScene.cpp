#include "game/scenes/MainScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"
#include "game/match/CreateScoreBoardTexts.h"
#include "game/match/HiddenWhilePaused.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/match/PinCleanup.h"
#include "game/match/SaveStatistics.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardSwipeHandler.h"
#include "game/match/ScoreBoardTextUpdate.h"
#include "game/match/ScoreBoardUpdate.h"
#include "game/match/SaveDataTags.h"
#include "game/match/Tags.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MatchSceneValues.h"
#include "game/scenes/MenuRootTemplate.h"
#include "game/scenes/MessageTemplates.h"

namespace Pindrake {

namespace {

// Board face size, from the texts' offsets: x −145..145, y 100..215 around the panel.
constexpr glm::vec3 kBoardFaceCentre{0.0f, 160.0f, -12.0f};
constexpr float kBoardFaceWidth = 300.0f;
constexpr float kBoardFaceHeight = 125.0f;
constexpr float kMarkHeight = 13.0f;
constexpr float kLargeHeight = 17.0f;
constexpr float kCoverTitleHeight = 40.0f;

CreateScoreBoardTexts::TextTemplate BoardText(float capHeight, glm::vec4 colour) {
  return [capHeight, colour](engine::Engine& e) {
    auto* o = e.CreateObject("ScoreText");
    o->SetEulerAngles({0.0f, 180.0f, 0.0f});  // read from the bowler's side
    auto* mesh = o->AddComponent<engine::TextMesh>("Scoreboard", "0");
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetAlignment(engine::TextAlignment::Center);
    if (mesh->hasFont()) {
      const float h = mesh->blockBounds().size().y * 0.72f;
      if (h > 0.0f) mesh->SetCharacterSize(capHeight / h);
    }
    mesh->SetText("");
    mesh->SetColor(colour);
    mesh->SetOutline({0.0f, 0.0f, 0.0f, 0.9f}, 2.0f);
    return o;
  };
}

engine::GameObject* MakeBoard(engine::Engine& e, int number) {
  const std::string n = std::to_string(number);
  auto* board = e.CreateObject("Scoreboard" + n);
  board->SetTag(Tags::scoreBoard);
  board->SetPosition(scene::kScorePanelPosition);
  auto* panel = e.CreateObject("ScorePanel" + n, board);
  panel->SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto face = std::make_shared<engine::Material>(engine::Shader::Unlit());
  face->mainTexture = e.System<engine::TextureCache>().Load("ScoreBoard");
  auto* backing = e.CreateObject("ScoreBoardFace" + n, board);
  backing->SetLocalPosition(kBoardFaceCentre);
  backing->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  backing->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kBoardFaceWidth, kBoardFaceHeight), face);
  auto* texts = board->AddComponent<CreateScoreBoardTexts>(number);
  texts->smallText = BoardText(kMarkHeight, {1.0f, 1.0f, 1.0f, 1.0f});
  texts->largeText = BoardText(kLargeHeight, {1.0f, 0.86f, 0.3f, 1.0f});
  if (number == 2) backing->AddComponent<ScoreBoardSurvival>();
  return board;
}

// The title card over the boards until the first touch.
engine::GameObject* MakeCoverPanel(engine::Engine& e) {
  auto* cover = e.CreateObject("CoverPanel");
  cover->SetPosition(scene::kScorePanelPosition + kBoardFaceCentre + glm::vec3(0.0f, 0.0f, 6.0f));
  cover->SetEulerAngles({0.0f, 180.0f, 0.0f});
  auto face = std::make_shared<engine::Material>(engine::Shader::Unlit());
  face->color = {0.05f, 0.06f, 0.14f, 1.0f};
  cover->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kBoardFaceWidth + 8.0f, kBoardFaceHeight + 8.0f), face);
  auto* title = e.CreateObject("CoverTitle", cover);
  title->SetLocalPosition({0.0f, 10.0f, -1.0f});
  auto* text = title->AddComponent<engine::TextMesh>("Scoreboard", "PINDRAKE");
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  if (text->hasFont() && text->blockBounds().size().y > 0.0f)
    text->SetCharacterSize(kCoverTitleHeight / (text->blockBounds().size().y * 0.72f));
  text->SetColor({1.0f, 0.8f, 0.25f, 1.0f});
  text->SetOutline({0.3f, 0.1f, 0.0f, 1.0f}, 3.0f);
  cover->AddComponent<CoverPanel>();
  cover->AddComponent<HiddenWhilePaused>();
  return cover;
}

}  // namespace

MatchObjects BuildMatchObjects(engine::Engine& e) {
  MatchObjects out;
  out.gameState = e.CreateObject("GameState");
  out.gameState->AddComponent<GameState>();

  out.scoreBoardHandler = e.CreateObject(Tags::scoreBoardHandler);
  out.scoreBoardHandler->SetTag(Tags::scoreBoardHandler);
  out.scoreBoardHandler->AddComponent<ScoreBoardData>();
  out.scoreBoardHandler->AddComponent<ScoreBoardUpdate>();
  out.scoreBoardHandler->AddComponent<ScoreBoardCalculator>();
  out.scoreBoardHandler->AddComponent<ScoreBoardTextUpdate>();
  out.scoreBoardHandler->AddComponent<ScoreBoardMultiTextUpdate>();
  auto* swipe = out.scoreBoardHandler->AddComponent<ScoreBoardSwipeHandler>();
  swipe->itemSpacing = scene::kScoreBoardSpacing;
  swipe->moveTime = scene::kScoreBoardMoveTime;
  swipe->swipeThreshold = scene::kScoreBoardSwipeThreshold;

  out.pinCleanup = e.CreateObject("PinCleanup");
  out.pinCleanup->SetTag(Tags::pinCleanup);
  out.pinCleanup->AddComponent<PinCleanup>();

  out.controller = e.CreateObject("GameController");
  out.controller->SetTag(Tags::gameController);
  auto* controller = out.controller->AddComponent<GameController>();
  out.controller->AddComponent<SaveStatistics>();
  SetupMessageTemplates(*controller);

  for (int i = 0; i < 4; ++i) out.boards[static_cast<size_t>(i)] = MakeBoard(e, i + 1);
  MakeCoverPanel(e);
  return out;
}

void BuildMainScene(engine::Engine& e) {
  // Opened without a menu's set-up (a first run straight into the game): a
  // single game, rather than a game with nobody to score.
  if (e.prefs.GetInt(SaveDataTags::numberOfPlayers) < 1) {
    e.prefs.SetInt(SaveDataTags::numberOfPlayers, 1);
    e.log.Info("main: no bowlers set up; playing a single game");
  }
  BuildLane(e);
  BuildMatchObjects(e);
  AddMenuRootCheck(e);
}

}  // namespace Pindrake
