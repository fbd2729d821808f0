#include "game/scenes/MainScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/history/HistoryRecorder.h"
#include "game/match/CreateScoreBoardTexts.h"
#include "game/match/GameController.h"
#include "game/replay/GameRecorder.h"
#include "game/replay/ReplayBanner.h"
#include "game/match/GameState.h"
#include "game/match/HiddenWhilePaused.h"
#include "game/match/InstantReplay.h"
#include "game/match/LeaveMessage.h"
#include "game/match/PinCleanup.h"
#include "game/match/GoalTracker.h"
#include "game/match/SaveStatistics.h"
#include "game/match/ScoreBoardCalculator.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardLayout.h"
#include "game/match/ScoreBoardScreenFit.h"
#include "game/match/ScoreBoardSwipeHandler.h"
#include "game/match/ScoreBoardTextUpdate.h"
#include "game/match/ScoreBoardUpdate.h"
#include "game/match/SplitRing.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MatchSceneValues.h"
#include "game/scenes/MenuRootTemplate.h"
#include "game/scenes/MessageTemplates.h"
#include "game/scenes/SelectionBuilder.h"
#include "game/scenes/SelectionSceneValues.h"

namespace Pindrake {

namespace {

namespace Layout = ScoreBoardLayout;

// The face picture stands just behind the texts. Marks and totals are sized so
// the widest of them ("X", "300") keeps clear of its box's edges.
constexpr float kBoardFaceZ = -12.0f;
constexpr float kMarkHeight = 11.0f;
constexpr float kLargeHeight = 13.0f;
constexpr float kFrameNumberHeight = 5.5f;
// Round a mark kMarkHeight tall, clear of the second ball's box beside it
// and of the next ball's ring in the tenth frame.
constexpr float kSplitRingInner = 6.4f;
constexpr float kSplitRingOuter = 8.1f;
constexpr float kSplitRingEdge = 0.5f;
// The title card stands this far beyond the face on every side (board units).
constexpr float kCoverMargin = Pindrake::ScoreBoardLayout::kCoverMargin;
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

// A ring round the mark, as a bowling scoreboard circles a split: the shape
// reads without colour, the red helps.
CreateScoreBoardTexts::TextTemplate SplitRingTemplate() {
  auto mesh = SplitRing::MakeMesh(kSplitRingInner, kSplitRingOuter, kSplitRingEdge);
  auto look = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  look->color = {1.0f, 0.45f, 0.2f, 1.0f};
  return [mesh, look](engine::Engine& e) {
    auto* o = e.CreateObject("SplitRing");
    o->SetEulerAngles({0.0f, 180.0f, 0.0f});
    o->AddComponent<engine::MeshRenderer>(nullptr, look);
    o->AddComponent<SplitRing>(mesh);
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
  // Translucent, so the alley's back wall shows through round the boxes.
  auto face = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  // In the bowler's colours of the result page.
  face->mainTexture = e.System<engine::TextureCache>().Load("ScoreBoard" + n);
  auto* backing = e.CreateObject("ScoreBoardFace" + n, board);
  constexpr Layout::Rect kFace = Layout::Face();
  backing->SetLocalPosition({kFace.CentreX(), kFace.CentreY(), kBoardFaceZ});
  backing->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  auto* faceRenderer = backing->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kFace.Width(), kFace.Height()), face);
  // Under its own texts, whichever of them is farther from the camera.
  faceRenderer->sortingOrder = -1;
  auto* texts = board->AddComponent<CreateScoreBoardTexts>(number);
  texts->smallText = BoardText(kMarkHeight, {1.0f, 1.0f, 1.0f, 1.0f});
  texts->largeText = BoardText(kLargeHeight, {1.0f, 0.86f, 0.3f, 1.0f});
  texts->numberText = BoardText(kFrameNumberHeight, {0.82f, 0.88f, 1.0f, 1.0f});
  texts->splitRing = SplitRingTemplate();
  if (number == 2) backing->AddComponent<ScoreBoardSurvival>();
  // The pages over a paused game use the room the boards hang in.
  board->AddComponent<HiddenWhilePaused>();
  return board;
}

// The title card over the boards until the first touch.
engine::GameObject* MakeCoverPanel(engine::Engine& e) {
  auto* cover = e.CreateObject("CoverPanel");
  constexpr Layout::Rect kFace = Layout::Face();
  cover->SetPosition(scene::kScorePanelPosition + glm::vec3(kFace.CentreX(), kFace.CentreY(), kBoardFaceZ + 6.0f));
  cover->SetEulerAngles({0.0f, 180.0f, 0.0f});
  // A rounded card in the board's style; drawn after the boards' texts, which
  // it hides, and before its own title.
  auto face = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  face->mainTexture = e.System<engine::TextureCache>().Load("ScoreBoardCover");
  cover->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kFace.Width() + 2.0f * kCoverMargin,
                                                             kFace.Height() + 2.0f * kCoverMargin), face)
      ->sortingOrder = 1;
  auto* title = e.CreateObject("CoverTitle", cover);
  title->SetLocalPosition({0.0f, 10.0f, -1.0f});
  auto* text = title->AddComponent<engine::TextMesh>("Scoreboard", "PINDRAKE");
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  if (text->hasFont() && text->blockBounds().size().y > 0.0f)
    text->SetCharacterSize(kCoverTitleHeight / (text->blockBounds().size().y * 0.72f));
  text->SetColor({1.0f, 0.8f, 0.25f, 1.0f});
  if (auto* r = title->GetComponent<engine::MeshRenderer>()) r->sortingOrder = 2;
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
  swipe->offSet = scene::kScoreBoardStationShift;
  out.scoreBoardHandler->AddComponent<ScoreBoardScreenFit>(Layout::Face().Width(), Layout::Face().CentreX());
  swipe->moveTime = scene::kScoreBoardMoveTime;
  swipe->swipeThreshold = scene::kScoreBoardSwipeThreshold;

  out.pinCleanup = e.CreateObject("PinCleanup");
  out.pinCleanup->SetTag(Tags::pinCleanup);
  out.pinCleanup->AddComponent<PinCleanup>();

  out.controller = e.CreateObject("GameController");
  out.controller->SetTag(Tags::gameController);
  auto* controller = out.controller->AddComponent<GameController>();
  out.controller->AddComponent<SaveStatistics>();
  out.controller->AddComponent<HistoryRecorder>();
  out.controller->AddComponent<GoalTracker>();
  SetupMessageTemplates(*controller);
  SetupLeaveMessageTemplates(*out.controller->AddComponent<LeaveMessage>());

  for (int i = 0; i < 4; ++i) out.boards[static_cast<size_t>(i)] = MakeBoard(e, i + 1);
  MakeCoverPanel(e);
  return out;
}

void BuildMainScene(engine::Engine& e) {
  // First: a kept game starts from the seed, clocks and set-up it records.
  GameRecorder::Of(e).BeginGame();
  // Opened without a menu's set-up (a first run straight into the game): a
  // single game, rather than a game with nobody to score. A stored count the
  // game cannot seat (a damaged or crafted file) is held to the four it can,
  // here once, before anything builds a record or a board per bowler.
  const int stored = e.prefs.GetInt(SaveDataTags::numberOfPlayers);
  if (stored < 1) {
    e.prefs.SetInt(SaveDataTags::numberOfPlayers, 1);
    e.log.Info("main: no bowlers set up; playing a single game");
  } else if (stored > kMostBowlers) {
    e.prefs.SetInt(SaveDataTags::numberOfPlayers, kMostBowlers);
    e.log.Warning("main: " + std::to_string(stored) + " bowlers stored; the game seats " +
                  std::to_string(kMostBowlers));
  }
  BuildLane(e);
  BuildMatchObjects(e);
  e.CreateObject("InstantReplay")->AddComponent<InstantReplay>();
  // Far above the alley, out of every game camera's reach.
  BuildSelection(e, SelectionSceneValues::kSelectionOriginInGame, false);
  AddMenuRootCheck(e);
  if (GameRecorder::Of(e).watching()) e.CreateObject(ReplayBanner::kName)->AddComponent<ReplayBanner>();
}

}  // namespace Pindrake
