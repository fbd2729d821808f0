// The alley and ball selection page in the real menu and game scenes: the way
// in picks the buttons, Start and Okay lead on, and from the pause page the
// choice shows on Resume while the back button puts the old one back.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/alleys/AlleyBallSelectItems.h"
#include "game/alleys/AlleyBallSelectPage.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/alleys/LevelSelectCoverFlow.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/PassAndPlayPage.h"
#include "game/menus/TitlePage.h"
#include "game/scenes/MainScene.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// The menu scenes with the real game scene: its lane, ball and "Selection".
struct GameScenes : MenuScenes {
  // The base part is built first, so `t` already exists here and "main" can be registered on it.
  GameScenes() { t->RegisterScene("main", BuildMainScene); }
};

engine::GameObject* Selection(MenuScenes& m) { return m.t->Find("Selection"); }

// False when the scene has no "Selection" at all. Otherwise its first three children must all be
// switched on: the ball row (0), the alley row (1) and the camera that shows them (2). One hidden
// child is enough for false, so a false result does not prove that all three are hidden.
bool RowsShown(MenuScenes& m) {
  auto* s = Selection(m);
  return s && s->children()[0]->activeSelf() && s->children()[1]->activeSelf() && s->children()[2]->activeSelf();
}

// `child` and `Row` must agree: 0 goes with BowlingBallCoverFlow, 1 with LevelSelectCoverFlow.
// Callers dereference the result at once, so "Selection" has to be in the loaded scene.
template <class Row>
Row* RowOf(MenuScenes& m, int child) {
  return Selection(m)->children()[static_cast<size_t>(child)]->GetComponent<Row>();
}

// Flicks the row `tiles` times, one tile each (negative: back), as a finger would.
void SwipeRow(MenuScenes& m, CoverFlow& row, int tiles) {
  // Tiles are projected through the carousel's own camera, because the touch has to land where
  // that camera draws them.
  const auto* camera = Selection(m)->children()[2]->GetComponent<engine::Camera>();
  for (int n = 0; n < std::abs(tiles); ++n) {
    // Read again for each flick: the previous one changed the tile in front, and a touch that
    // begins off the tiles moves nothing.
    const auto* tile = row.items()[static_cast<size_t>(row.selectedItem())];
    const glm::vec2 from(camera->WorldToScreenPoint(tile->position()));
    // A finger swiping left brings the next tile in.
    const float dx = (tiles > 0 ? -3.0f : 3.0f) * row.SwipeThresholdPixels();
    // The finger covers `dx` in equal parts, one per frame. With a threshold of 20 pixels and a
    // positive `tiles`, `dx` is -60 and the moves land at -15, -30, -45 and -60.
    constexpr int kSteps = 4;
    m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, from});
    m.t.Frames(1);
    for (int k = 1; k <= kSteps; ++k) {
      m.t->input.Push({engine::InputEvent::Type::TouchMove, 0, from + glm::vec2(dx * float(k) / kSteps, 0.0f)});
      m.t.Frames(1);
    }
    m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, from + glm::vec2(dx, 0.0f)});
    // Gives the row time to slide on before the next pass asks which tile is selected.
    m.t.RunFor(0.6f);
  }
  // The row writes its choice to the preferences only when it rests, and callers read them
  // straight after this.
  m.t.RunFor(1.0f);
}

// Looks only at the direct children of the page now open, so call it after the page change has
// settled, and again for each page. It returns a reference and so has no null to give back; a page
// without the button ends the test by exception.
engine::ui::Button& BackOf(MenuScenes& m) {
  for (auto& child : m.root().currentPage()->children())
    if (auto* b = dynamic_cast<BackButton*>(child.get())) return b->Button();
  throw std::runtime_error("no back button");
}

// Gives an empty string when any link from object to texture is missing, so a comparison fails
// with a message instead of crashing.
std::string TextureOn(engine::GameObject* object) {
  auto* r = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
  return r && r->sharedMaterial && r->sharedMaterial->mainTexture ? r->sharedMaterial->mainTexture->name : "";
}

// `button` is a pointer to a member, since the title page whose button is meant exists only after
// the load below.
void OpenFromTitle(MenuScenes& m, engine::ui::Button* TitlePage::*button) {
  m.Load("MainMenu");
  m.Settle();
  ASSERT_FALSE(RowsShown(m)) << "the title shows no carousel";
  m.Tap(*(m.PageAs<TitlePage>()->*button));
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  ASSERT_TRUE(RowsShown(m));
}

// The game scene opens on its help page, which must be closed before the pause button can be
// reached.
void PauseIntoSelection(MenuScenes& m) {
  m.Load("main");
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  m.Tap(*m.PageAs<InGamePausePage>()->alleyBallSelect);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  ASSERT_TRUE(RowsShown(m));
}

}  // namespace

TEST(SelectionPage, PlaySwipesAndStartBeginASingleGameInTheChosenAlleyWithTheChosenBall) {
  GameScenes m;
  OpenFromTitle(m, &TitlePage::play);
  auto* page = m.PageAs<AlleyBallSelectPage>();
  auto* set = dynamic_cast<AlleyBallSelectItemsTitle*>(page->buttonSet);
  ASSERT_NE(set, nullptr) << "Start and Statistics";
  EXPECT_GT(set->start->y(), set->statistics->y());
  // Both rows start on tile 0, so the number of flicks is also the index expected in the
  // preferences.
  SwipeRow(m, *RowOf<LevelSelectCoverFlow>(m, 1), 2);
  SwipeRow(m, *RowOf<BowlingBallCoverFlow>(m, 0), 5);
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::alleyInUse), 2);
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::bowlingBallInUse), 5);
  // Drops the sounds made on the way here, so the count below covers the tap on Start alone.
  m.ClearSounds();
  m.Tap(*set->start);
  EXPECT_EQ(m.CountSound("Sound/Menu/start_game_22k"), 1);
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "main"; }, 1.0f));
  m.t.Frames(2);
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::numberOfPlayers), 1);
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::survivialMode), 0);
  EXPECT_EQ(TextureOn(m.t->FindWithTag("BowlingBall")), "BallSkins/ball05");
  EXPECT_EQ(TextureOn(m.t->FindWithTag("AlleyUnder")), "Craft/CraftLane");
  // Checked a second time because the game scene has loaded since, and it must leave the stored
  // choices alone.
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::alleyInUse), 2);
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::bowlingBallInUse), 5);
}

TEST(SelectionPage, StatisticsHidesTheRowsAndBackShowsThemAgain) {
  GameScenes m;
  OpenFromTitle(m, &TitlePage::play);
  m.Tap(*dynamic_cast<AlleyBallSelectItemsTitle*>(m.PageAs<AlleyBallSelectPage>()->buttonSet)->statistics);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::StatisticsPage);
  EXPECT_FALSE(RowsShown(m));
  m.Tap(BackOf(m));
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::AlleyBallSelectPage);
  EXPECT_TRUE(RowsShown(m));
  m.Tap(BackOf(m));
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::TitlePage);
  EXPECT_FALSE(RowsShown(m));
}

TEST(SelectionPage, PassAndPlayGoesThroughOkayToTheNumberOfBowlers) {
  GameScenes m;
  OpenFromTitle(m, &TitlePage::bowlingWithFriends);
  auto* set = dynamic_cast<AlleyBallSelectItemsMultiplayer*>(m.PageAs<AlleyBallSelectPage>()->buttonSet);
  ASSERT_NE(set, nullptr) << "only Okay";
  m.Tap(*set->okay);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::PassAndPlayPage);
  EXPECT_FALSE(RowsShown(m));
  m.Tap(*m.PageAs<PassAndPlayPage>()->_4players);
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "main"; }, 1.0f));
  m.t.Frames(2);
  EXPECT_EQ(m.t->prefs.GetInt(SaveDataTags::numberOfPlayers), 4);
  ASSERT_NE(m.controller(), nullptr);
}

TEST(SelectionPage, FromThePausePageBackRestoresTheBallAndResumeShowsTheNewOne) {
  GameScenes m;
  m.t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 3);
  PauseIntoSelection(m);
  ASSERT_NE(dynamic_cast<AlleyBallSelectItemsInGame*>(m.PageAs<AlleyBallSelectPage>()->buttonSet), nullptr);
  // Held across the page changes below, which stay within the same loaded scene.
  auto* ball = m.t->FindWithTag("BowlingBall");
  ASSERT_EQ(TextureOn(ball), "BallSkins/ball03");

  // From ball 3, four flicks on: 3 + 4 = 7.
  SwipeRow(m, *RowOf<BowlingBallCoverFlow>(m, 0), 4);
  ASSERT_EQ(m.t->prefs.GetInt(PreferenceKeys::bowlingBallInUse), 7);
  m.Tap(BackOf(m));
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
  EXPECT_FALSE(RowsShown(m));
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::bowlingBallInUse), 3) << "the recorded ball is back";
  EXPECT_EQ(TextureOn(ball), "BallSkins/ball03");

  m.Tap(*m.PageAs<InGamePausePage>()->alleyBallSelect);
  m.Settle();
  // Counts from the restored ball: 3 + 2 = 5. A row still standing on the abandoned 7 would end on
  // 9.
  SwipeRow(m, *RowOf<BowlingBallCoverFlow>(m, 0), 2);
  SwipeRow(m, *RowOf<LevelSelectCoverFlow>(m, 1), 1);
  m.Tap(*dynamic_cast<AlleyBallSelectItemsInGame*>(m.PageAs<AlleyBallSelectPage>()->buttonSet)->resume);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_FALSE(IsGamePaused(*m.t));
  EXPECT_FALSE(RowsShown(m));
  EXPECT_EQ(TextureOn(ball), "BallSkins/ball05");
  EXPECT_EQ(TextureOn(m.t->FindWithTag("AlleyUnder")), "Neptune/NeptuneLane");
}

// Unlike the page's back button, which puts ball 3 back, the Escape key leaves the new choice
// stored: 3 + 1 = 4.
TEST(SelectionPage, TheBackKeyFromThePausePageKeepsTheNewChoice) {
  GameScenes m;
  m.t->prefs.SetInt(PreferenceKeys::bowlingBallInUse, 3);
  PauseIntoSelection(m);
  SwipeRow(m, *RowOf<BowlingBallCoverFlow>(m, 0), 1);
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePausePage);
  EXPECT_FALSE(RowsShown(m));
  EXPECT_EQ(m.t->prefs.GetInt(PreferenceKeys::bowlingBallInUse), 4);
}
