/*
 * Drives the pages that lie over a running game with taps, keys and frames: the help before play,
 * the pause page with the pages it opens, and the display of standing pins. A game starts paused
 * under its help; closing that plays the opening message, and only then is the in-game page ready
 * for the pause button, so the helpers IntoPlay() and IntoPause() take those steps in that order.
 * Pages are built anew when they are returned to, so the tests fetch them again after a change.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/ui/Stage.h"
#include "game/match/Activation.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/match/PinIndicator.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PinIndicatorSelector.h"
#include "game/menus/PracticePage.h"
#include "game/menus/SecondaryMenuItems.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

TEST(InGameHelp, ShowsOncePerRunForEachKindOfGame) {
  MenuScenes m;  // one engine: one run of the program
  struct Step {
    const char* what;
    const char* scene;
    int players;
    bool helpShown;
    size_t pictures;  // on the panel
    ZorPageType playPage;
    bool letsBowl;
  };
  // The steps build on each other and must keep their order. A single game, pass and play and
  // practice each remember their own help, so the third step shows it again although the first has
  // been through it, and the fourth does not.
  const Step steps[] = {
      {"first single game", "main", 1, true, 3, ZorPageType::InGamePage, true},
      {"second single game", "main", 1, false, 0, ZorPageType::InGamePage, true},
      {"pass and play after a single game", "main", 3, true, 3, ZorPageType::InGamePage, true},
      {"second pass and play", "main", 2, false, 0, ZorPageType::InGamePage, true},
      {"first practice", "Practice", 1, true, 3, ZorPageType::Practice, false},
      {"second practice", "Practice", 1, false, 0, ZorPageType::Practice, false},
  };
  for (auto& s : steps) {
    m.Load(s.scene, s.players);
    if (s.helpShown) {
      auto* help = m.PageAs<InGameHelpPage>();
      ASSERT_NE(help, nullptr) << s.what;
      ASSERT_NE(help->helpPanel, nullptr) << s.what;
      EXPECT_EQ(help->helpPanel->sprite.size(), s.pictures) << s.what;
      EXPECT_TRUE(IsGamePaused(*m.t)) << s.what << ": play waits for the help";
      // A second without input, to show that the help does not close by itself.
      m.t.RunFor(1.0f);
      EXPECT_EQ(m.page(), ZorPageType::InGameHelp) << s.what << ": only a tap closes it";
      m.Tap(help->helpPanel->Button());
    }
    EXPECT_EQ(m.page(), s.playPage) << s.what;
    auto* controller = m.controller();
    // The controller is checked first, so a scene without one counts as not playing the message,
    // which is what the practice steps expect.
    EXPECT_EQ(controller && controller->animPlaying, s.letsBowl) << s.what;
    if (s.letsBowl) {
      EXPECT_FALSE(m.root().currentPage()->visible) << s.what << ": hidden while the message plays";
    }
  }
  // Once the steps are through, all three kinds are marked as seen; these marks are what kept the
  // help away the second time.
  EXPECT_TRUE(Activation::Of(*m.t).isActiveSingle);
  EXPECT_TRUE(Activation::Of(*m.t).isActiveMultiplayer);
  EXPECT_TRUE(Activation::Of(*m.t).isActivePractice);
}

TEST(InGameHelp, LetsBowlEndsWithThePageShownAndPlayRunning) {
  MenuScenes m;
  m.Load("main");
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  // The opening message hides the page and gives it back at its end, so the checks below have to
  // come after it.
  m.WaitForMessages();
  ASSERT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_TRUE(m.root().currentPage()->visible);
  EXPECT_FALSE(IsGamePaused(*m.t));
}

TEST(InGameHelp, EnterOrSpaceClosesItAsATapDoesAndDoesNotAlsoPressOnIntoPlay) {
  struct Case {
    const char* scene;
    engine::Key key;
    ZorPageType playPage;
  };
  const Case cases[] = {{"main", engine::Key::Return, ZorPageType::InGamePage},
                        {"main", engine::Key::Space, ZorPageType::InGamePage},
                        {"Practice", engine::Key::Return, ZorPageType::Practice},
                        {"Practice", engine::Key::Space, ZorPageType::Practice}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.key == engine::Key::Space ? " space" : " enter"));
    MenuScenes m;
    m.Load(c.scene);
    ASSERT_EQ(m.page(), ZorPageType::InGameHelp);
    m.PressKey(c.key);
    // Two more frames give the key press time to reach the page that has just opened, if it were
    // going to.
    m.t.Frames(2);
    ASSERT_EQ(m.page(), c.playPage);
    const auto& shown = Activation::Of(*m.t);
    // The mark to check depends on the kind of game, which the page reached tells.
    EXPECT_TRUE(c.playPage == ZorPageType::Practice ? shown.isActivePractice : shown.isActiveSingle)
        << "closed for good, as a tap closes it";
    // PageAs() gives null on the in-game page, so this also chooses between the checks for
    // practice and for a game.
    if (auto* practice = m.PageAs<PracticePage>()) {
      ASSERT_NE(practice->PinIndicator(), nullptr);
      // Had the press gone on to Done, the picker would already be scaled down.
      EXPECT_FALSE(practice->PinIndicator()->scaledDown()) << "the same press does not also press Done";
      EXPECT_TRUE(IsGamePaused(*m.t)) << "the picker waits, open";
    } else {
      EXPECT_TRUE(m.controller()->animPlaying) << "the let's-bowl message follows";
    }
  }
}

TEST(InGameHelp, SaysHowToGoOnUnderThePanelNamingEnterWhereThereIsAKeyboard) {
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "touch only");
    MenuScenes m;
    m.t->device.keyboard = keyboard;
    m.Load("main");
    auto* help = m.PageAs<InGameHelpPage>();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->continueHint, nullptr);
    EXPECT_EQ(help->continueHint->text()->text(),
              m.root().GetString(keyboard ? "LabelTapOrEnterToContinue" : "LabelTapToContinue"));
    const auto& panel = help->helpPanel->Button();
    // The panel is scaled, so its middle is first turned into stage coordinates and half its
    // height is multiplied by the scale before the two are compared with the hint.
    const float panelBottom =
        panel.LocalToStage(panel.contentCentre()).y - 0.5f * panel.height() * help->helpPanel->scale.y;
    const float hintTop = help->continueHint->y() + 0.5f * help->continueHint->plateHeight();
    const float hintBottom = help->continueHint->y() - 0.5f * help->continueHint->plateHeight();
    EXPECT_LT(hintTop, panelBottom) << "under the panel, not over its pictures";
    // The stage's origin is in its middle, so its lower edge lies at minus half the height.
    EXPECT_GT(hintBottom, -0.5f * m.root().stage().heightPoints()) << "on screen";
  }
}

namespace {
// Works for the first game of its kind on an engine, because only then is there a help page to
// tap. A second call on the same scenes object would find none.
void IntoPlay(MenuScenes& m, int players = 1) {
  m.Load("main", players);
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
}
}  // namespace

TEST(PausePage, PausesAndResumesToTheInGamePage) {
  MenuScenes m;
  IntoPlay(m);
  ASSERT_FALSE(IsGamePaused(*m.t));
  // Forgets the sounds made on the way into play, so the count of 1 below belongs to the pause tap
  // alone.
  m.ClearSounds();
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
  EXPECT_TRUE(IsGamePaused(*m.t));
  EXPECT_EQ(m.CountSound("Sound/Menu/button_menu_22k"), 1);
  EXPECT_TRUE(m.root().backRecord().DoesStackContain(ZorPageType::InGamePage));
  auto* pause = m.PageAs<InGamePausePage>();
  // The layout is measured in button heights: Resume sits one and a half above the middle and the
  // alley and ball button the same distance below, three heights apart.
  const float h = pause->resumeGame->height();
  EXPECT_FLOAT_EQ(pause->resumeGame->y(), 1.5f * h);
  EXPECT_FLOAT_EQ(pause->alleyBallSelect->y(), -1.5f * h);
  EXPECT_FLOAT_EQ(pause->secondaryMenuItems->y(), InGamePausePage::kContainerY - h * 3.25f);
  // Lets the page finish sliding in before its button is tapped.
  m.Settle();
  m.Tap(*pause->resumeGame);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_FALSE(IsGamePaused(*m.t));
  EXPECT_NE(m.PageAs<InGamePage>()->pauseButton, nullptr);
}

namespace {
// A failed ASSERT leaves only this helper, not the test that called it, so the caller would go on
// from whatever page is open.
void IntoPause(MenuScenes& m) {
  IntoPlay(m);
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
}
}  // namespace

TEST(PausePage, BackKeysWhileThePageSlidesOutNeverLeaveTheGame) {
  // Presses two frames apart, all while the pause page is still leaving.
  for (int presses : {2, 3}) {
    SCOPED_TRACE(std::to_string(presses) + " presses");
    MenuScenes m;
    IntoPause(m);
    m.t->log.Clear();
    // The first press resumes the game. The others arrive while the pause page is still sliding
    // out and must not be taken as a further step back, to the title or out of the program.
    for (int i = 0; i < presses; ++i) m.PressKey(engine::Key::Escape);
    m.Settle();
    EXPECT_EQ(m.page(), ZorPageType::InGamePage);
    EXPECT_FALSE(m.t->log.Contains("GoToPage TitlePage"));
    EXPECT_FALSE(m.t->quitRequested());
    EXPECT_FALSE(IsGamePaused(*m.t));
  }
}

TEST(PausePage, OverAGameAnEmptyBackStackLeadsBackToPlay) {
  MenuScenes m;
  IntoPause(m);
  // With no game beneath, Back on an empty stack leads to the title page. Over a game it must lead
  // to play, or the match would be lost.
  m.root().backRecord().Clear();
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_FALSE(IsGamePaused(*m.t));
}

TEST(PausePage, ABackPressWhileTheBallRollsPausesOnceTheBallIsCounted) {
  MenuScenes m;
  IntoPlay(m);
  // The pin-end camera hides the page (and its pause button) while the ball rolls.
  m.root().SetPageVisible(false);
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage) << "nothing moves under a rolling ball";
  EXPECT_FALSE(IsGamePaused(*m.t));
  // Counting the ball brings the page back, and that is when the kept Back press takes effect.
  m.Bowl(3);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePausePage) << "the press was kept, not dropped";
  EXPECT_TRUE(IsGamePaused(*m.t));
  m.Tap(*m.PageAs<InGamePausePage>()->resumeGame);
  m.Settle();
  // Hiding and showing the page repeats the moment at which a kept press is carried out. Nothing
  // may happen this time, since the press was used up by the first pause.
  m.root().SetPageVisible(false);
  m.root().SetPageVisible(true);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage) << "one press pauses once";
}

TEST(PausePage, SettingsInfoAndAlleyBallOpenTheirPagesAndComeBack) {
  MenuScenes m;
  IntoPlay(m);
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  using Pick = engine::ui::Button* (*)(InGamePausePage&);
  // Each entry is a function that picks the button from the page it is given. Coming back builds a
  // new pause page, so button pointers collected beforehand would belong to one that is gone.
  const std::pair<Pick, ZorPageType> items[] = {
      {[](InGamePausePage& p) { return p.secondaryMenuItems->settings; }, ZorPageType::SettingPage},
      {[](InGamePausePage& p) { return p.secondaryMenuItems->info; }, ZorPageType::InfoPage},
      {[](InGamePausePage& p) { return p.alleyBallSelect; }, ZorPageType::AlleyBallSelectPage},
  };
  for (auto& [pick, target] : items) {
    m.Tap(*pick(*m.PageAs<InGamePausePage>()));
    m.Settle();
    ASSERT_EQ(m.page(), target) << PageTypeName(target);
    // Looking at other pages must not let the game beneath run on.
    EXPECT_TRUE(IsGamePaused(*m.t)) << PageTypeName(target);
    // The back button is found by its type among the page's direct children, so the same loop
    // serves three different pages.
    BackButton* back = nullptr;
    for (auto& child : m.root().currentPage()->children())
      if (auto* b = dynamic_cast<BackButton*>(child.get())) back = b;
    ASSERT_NE(back, nullptr) << PageTypeName(target);
    m.Tap(back->Button());
    m.Settle();
    ASSERT_EQ(m.page(), ZorPageType::InGamePausePage) << PageTypeName(target);
  }
  EXPECT_FALSE(m.t->log.Contains("AlleyBallSelectPage is not built yet"));
  m.Tap(*m.PageAs<InGamePausePage>()->resumeGame);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
}

TEST(PausePage, MainMenuAbandonsAComputerMatch) {
  MenuScenes m;
  // The flag that makes the second player a computer opponent has to be set before the game loads.
  // Leaving by the main menu must clear it, or the next game would start in the same mode.
  engine::ArrayPrefs::SetBool(m.t->prefs, "SurvivialMode", true);
  IntoPlay(m, 2);
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  m.Tap(*m.PageAs<InGamePausePage>()->mainMenu);
  // Checked without settling, so the change of scene has to happen with the tap itself.
  EXPECT_EQ(m.t->activeScene(), "MainMenu");
  EXPECT_FALSE(engine::ArrayPrefs::GetBool(m.t->prefs, "SurvivialMode"));
  EXPECT_EQ(m.t->prefs.GetInt("Number Of Games Played"), 0) << "no statistics for an abandoned game";
}

TEST(PinIndicator, HidesKnockedPinsUntilTheNextRackEvenAcrossAPause) {
  MenuScenes m;
  IntoPlay(m);
  auto* indicator = m.PageAs<InGamePage>()->PinIndicator();
  ASSERT_NE(indicator, nullptr);
  // The stage's left edge is at minus half its width; adding half the triangle's width and 10
  // leaves a gap of 10 points at that edge.
  EXPECT_FLOAT_EQ(indicator->x(), 0.5f * indicator->pinTriangle->width() - m.root().stage().widthPoints() / 2 + 10);
  // Places count from 0 and pins from 1, so place 0 is the head pin, at the bottom of the
  // triangle, and place 9 is pin 10, in the back row at the top.
  EXPECT_EQ(indicator->pinNumberIndicators[0]->position, glm::vec2(0, -29));
  EXPECT_EQ(indicator->pinNumberIndicators[9]->position, glm::vec2(35, 30));
  EXPECT_EQ(indicator->pinNumberIndicators[6]->label->text(), "7");
  // Later children are drawn over earlier ones, so the frame has to be the last.
  EXPECT_EQ(indicator->children().back().get(), indicator->pinTriangle) << "the frame lies over the pins";

  // Reads the labels from the page that is open at the time of the call, since resuming builds a
  // new one. The character at place i stands for pin i + 1.
  auto shown = [&] {
    std::string s;
    for (auto* pin : m.PageAs<InGamePage>()->PinIndicator()->pinNumberIndicators) s += pin->label->visible ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "1111111111");
  // The broadcast takes places, not pin numbers: 4 hides pin 5 and 0 hides pin 1, which turns the
  // string into 0111011111.
  m.t->BroadcastAll("DisablePinIdicatorNumber", 4);
  m.t->BroadcastAll("DisablePinIdicatorNumber", 0);
  EXPECT_EQ(shown(), "0111011111");
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  m.Tap(*m.PageAs<InGamePausePage>()->resumeGame);
  m.Settle();
  ASSERT_EQ(m.page(), ZorPageType::InGamePage);
  EXPECT_EQ(shown(), "0111011111") << "a rebuilt page keeps the fallen pins";
  // A new rack brings all ten pins back at once, including those hidden before the pause.
  m.t->BroadcastAll("EnablePinIndicators");
  EXPECT_EQ(shown(), "1111111111");
}
