// The settings page's two sliders, dragged by real touches through the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Stage.h"
#include "engine/ui/UISystem.h"
#include "game/common/SaveDataTags.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/SettingsPage.h"
#include "game/throw/Audio.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// The volumes are stored after the scene has loaded and before the page opens, so the page meets
// them as it places its knobs. The title page is put on the back record by hand; that entry is
// what later makes the released music knob bring back the menu music. Returns null if another page
// is open, so callers assert on it first.
SettingsPage* OpenSettings(MenuScenes& m, float music, float sound) {
  m.Load("MainMenu");
  m.t->prefs.SetFloat(SaveDataTags::trackVolume, music);
  m.t->prefs.SetFloat(SaveDataTags::sfxVolume, sound);
  m.root().backRecord().AddBackRecord(ZorPageType::TitlePage);
  m.root().GoToPage(ZorPageType::SettingPage);
  m.Settle();
  return m.PageAs<SettingsPage>();
}

// The stage has its origin at the middle of the screen, and y isn't flipped. At a display scale of
// 2 on an 800 by 600 screen, (10, -20) becomes (20, -40) and then (420, 260).
glm::vec2 ToPixels(MenuScenes& m, glm::vec2 stagePoint) {
  const auto& stage = m.t->System<engine::ui::UISystem>().stage();
  return stagePoint * stage.displayScale() + glm::vec2(m.t->screen.width, m.t->screen.height) * 0.5f;
}

// Presses the knob, drags the finger to `toStageX` (stage points) in steps, and optionally lifts it.
void Drag(MenuScenes& m, const engine::ui::Button& knob, float toStageX, bool lift = true) {
  // Starts from the centre of the knob's content, so the press lands on it whatever its anchor.
  // The height is then kept for the whole drag.
  const glm::vec2 from = knob.LocalToStage(knob.contentCentre());
  m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, ToPixels(m, from)});
  // The press gets a frame to itself, so the page has taken hold of the knob before the first move
  // arrives.
  m.t.Frames(1);
  for (int i = 1; i <= 4; ++i) {
    // Four equal steps, the last exactly on the target: a drag from 0 to 100 passes 25, 50, 75 and
    // 100.
    const glm::vec2 at{from.x + (toStageX - from.x) * float(i) / 4.0f, from.y};
    m.t->input.Push({engine::InputEvent::Type::TouchMove, 0, ToPixels(m, at)});
    m.t.Frames(1);
  }
  // Without the lift, finger 0 is still down on return, and the caller has to push the TouchUp
  // itself.
  if (!lift) return;
  m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, ToPixels(m, {toStageX, from.y})});
  m.t.Frames(2);
}

float KnobStageX(const engine::ui::Button& knob) { return knob.LocalToStage({0.0f, 0.0f}).x; }

}  // namespace

TEST(SettingsPage, StoredVolumesPlaceTheKnobsAtTheEndsOfTheirRails) {
  MenuScenes m;
  auto* page = OpenSettings(m, 0.0f, 1.0f);
  ASSERT_NE(page, nullptr);
  const float railLeft = page->slideMusic->x() - 0.5f * page->slideMusic->width();
  const float railRight = page->slideSound->x() + 0.5f * page->slideSound->width();
  // At volume 0 it is the knob's left edge, not its centre, that meets the rail's end, and at 1
  // its right edge. On a rail 200 wide a knob 40 wide therefore moves its centre from -80 to 80.
  EXPECT_FLOAT_EQ(page->slideButtonMusic->x() - 0.5f * page->slideButtonMusic->width(), railLeft);
  EXPECT_FLOAT_EQ(page->slideButtonSound->x() + 0.5f * page->slideButtonSound->width(), railRight);
  EXPECT_FLOAT_EQ(page->slideButtonMusic->y(), page->slideMusic->y());
  EXPECT_FLOAT_EQ(page->slideButtonSound->y(), page->slideSound->y());
  // Half way sits at the rail's centre.
  m.t->prefs.SetFloat(SaveDataTags::sfxVolume, 0.5f);
  // The page is already open, so the knob is placed by a direct call after the stored value
  // changes.
  page->SetSliderFromSaveData(SaveDataTags::sfxVolume, *page->slideSound, *page->slideButtonSound);
  EXPECT_FLOAT_EQ(page->slideButtonSound->x(), page->slideSound->x());
}

TEST(SettingsPage, ADragBeyondEitherEndStopsThereAndStoresZeroOrOne) {
  struct Case {
    const char* name;
    bool music;
    float beyond;  // stage points past the rail's end, signed
    float stored;
  };
  const Case cases[] = {
      {"music, far left", true, -200.0f, 0.0f},
      {"music, far right", true, 200.0f, 1.0f},
      {"sound, far left", false, -200.0f, 0.0f},
      {"sound, far right", false, 200.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenes m;
    auto* page = OpenSettings(m, 0.5f, 0.5f);
    ASSERT_NE(page, nullptr);
    const engine::ui::Button& knob = c.music ? *page->slideButtonMusic : *page->slideButtonSound;
    const engine::ui::Sprite& rail = c.music ? *page->slideMusic : *page->slideSound;
    // The rail's own origin is its middle, so half its width either way is an end. It is turned
    // into stage points because Drag takes its target in them.
    const float railEnd = rail.LocalToStage({(c.beyond < 0 ? -0.5f : 0.5f) * rail.contentSize().x, 0.0f}).x;
    // The finger goes on 200 points past the end, while the knob and the stored volume must stop
    // at it.
    Drag(m, knob, railEnd + c.beyond);
    const char* key = c.music ? SaveDataTags::trackVolume : SaveDataTags::sfxVolume;
    const char* other = c.music ? SaveDataTags::sfxVolume : SaveDataTags::trackVolume;
    EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(key), c.stored);
    EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(other), 0.5f) << "the other slider is left alone";
    const float knobEdge = KnobStageX(knob) + (c.beyond < 0 ? -0.5f : 0.5f) * knob.width();
    EXPECT_NEAR(knobEdge, railEnd, 1e-3f) << "the knob stops at the rail's end";
    EXPECT_FALSE(page->moveButtonMusic || page->moveButtonSound) << "released";
  }
}

TEST(SettingsPage, MusicIsSilentWhileItsKnobIsHeldAndComesBackOnReleaseSoundKnobLeavesItAlone) {
  MenuScenes m;
  auto* page = OpenSettings(m, 0.5f, 0.5f);
  ASSERT_NE(page, nullptr);
  auto& audio = m.t->System<engine::AudioSystem>();
  // Music has to be playing already, or the silence checked further down would prove nothing.
  ASSERT_TRUE(audio.currentMusic().has_value()) << "the title page started the menu music";

  // Empties the record of played sounds, so a music entry found after the drag can only come from
  // the drag.
  m.ClearSounds();
  Drag(m, *page->slideButtonSound, KnobStageX(*page->slideButtonSound) - 30.0f);
  EXPECT_TRUE(audio.currentMusic().has_value());
  for (const auto& s : audio.played()) EXPECT_FALSE(s.isMusic) << "the sound knob restarts no music";
  // How much volume 30 points are worth depends on the rail and knob sizes, so the stored value is
  // read back and compared with what is played, not worked out here.
  const float effects = m.t->prefs.GetFloat(SaveDataTags::sfxVolume);
  EXPECT_LT(effects, 0.5f);
  m.root().audio().PlaySound("Menu/button_menu_22k");
  ASSERT_FALSE(audio.played().empty());
  EXPECT_FLOAT_EQ(audio.played().back().volume, effects) << "the next sound plays at the new volume";

  Drag(m, *page->slideButtonMusic, KnobStageX(*page->slideButtonMusic) + 20.0f, /*lift=*/false);
  EXPECT_TRUE(page->moveButtonMusic);
  EXPECT_FALSE(audio.currentMusic().has_value()) << "silent while held";
  // Lifts the finger where the knob now stands, so the release doesn't ask for a further move.
  const glm::vec2 at = page->slideButtonMusic->LocalToStage({0.0f, 0.0f});
  m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, ToPixels(m, at)});
  m.t.Frames(2);
  ASSERT_TRUE(audio.currentMusic().has_value());
  EXPECT_EQ(audio.currentMusic()->path, "Music/MenuMusic") << "the title page is on the back stack";
  const float volume = m.t->prefs.GetFloat(SaveDataTags::trackVolume);
  EXPECT_GT(volume, 0.5f);
  EXPECT_FLOAT_EQ(audio.currentMusic()->volume, volume) << "played at the new volume";
}

// OpenSettings isn't used here, since it puts the title page on the back record. Going in through
// the pause page leaves the match behind the settings, and that decides which music the release
// starts.
TEST(SettingsPage, FromThePausePageTheMusicComesBackAsTheGamesAndBackReturnsThere) {
  MenuScenes m;
  m.Load("main");
  // The match opens on its help page, which has to be dismissed and its messages waited out before
  // the pause button is tapped.
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
  m.Tap(*m.PageAs<InGamePage>()->pauseButton);
  m.Settle();
  m.Tap(*m.PageAs<InGamePausePage>()->secondaryMenuItems->settings);
  m.Settle();
  auto* page = m.PageAs<SettingsPage>();
  ASSERT_NE(page, nullptr);
  Drag(m, *page->slideButtonMusic, KnobStageX(*page->slideButtonMusic) - 10.0f);
  auto& audio = m.t->System<engine::AudioSystem>();
  ASSERT_TRUE(audio.currentMusic().has_value());
  EXPECT_EQ(audio.currentMusic()->path, "Music/GameMusic");
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::InGamePausePage);
}

TEST(SettingsPage, ATapOnARailTakesItsKnobThereAndStoresTheVolumeItShows) {
  struct Case {
    const char* name;
    bool music;
    // 0 is the knob against the left end and 1 against the right, the same scale as the stored
    // volume.
    float along;  // of the knob's travel, from its left end
  };
  const Case cases[] = {{"music, a quarter", true, 0.25f},
                        {"music, near the right", true, 0.9f},
                        {"sound, near the left", false, 0.1f},
                        {"sound, three quarters", false, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScenes m;
    auto* page = OpenSettings(m, 0.5f, 0.5f);
    ASSERT_NE(page, nullptr);
    const engine::ui::Sprite& rail = c.music ? *page->slideMusic : *page->slideSound;
    const engine::ui::Button& knob = c.music ? *page->slideButtonMusic : *page->slideButtonSound;
    const float travel = rail.width() - knob.width();
    // The knob's centre covers the rail's width less its own. With a rail of 200 centred on 0 and
    // a knob of 40 the travel is 160 from -80, so a quarter along is -40.
    const float x = rail.x() - 0.5f * travel + c.along * travel;
    // The rail's x and y are positions within panelContainer, so that node turns them into stage
    // points. The knob's x is later compared in the same space.
    m.TapAt(page->panelContainer->LocalToStage({x, rail.y()}));
    m.t.Frames(2);
    const char* key = c.music ? SaveDataTags::trackVolume : SaveDataTags::sfxVolume;
    const char* other = c.music ? SaveDataTags::sfxVolume : SaveDataTags::trackVolume;
    // A tolerance is used because the tapped position passes through coordinate conversions before
    // it becomes a volume.
    EXPECT_NEAR(m.t->prefs.GetFloat(key), c.along, 1e-3f);
    EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(other), 0.5f);
    EXPECT_NEAR(knob.x(), x, 1e-3f);
    const auto* value = c.music ? page->valueMusic : page->valueSound;
    // Rounded rather than cut off, so a product a hair under a whole number still gives that
    // number: 0.9 reads "90%", not "89%".
    EXPECT_EQ(value->text(), std::to_string(static_cast<int>(std::lround(100.0f * c.along))) + "%");
    EXPECT_FALSE(page->moveButtonMusic || page->moveButtonSound) << "released";
  }
  // A tap on the panel away from the rails moves nothing.
  MenuScenes m;
  auto* page = OpenSettings(m, 0.5f, 0.5f);
  m.TapAt(page->panelContainer->LocalToStage({page->slideMusic->x(), 0.0f}));
  m.t.Frames(2);
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(SaveDataTags::trackVolume), 0.5f);
  EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(SaveDataTags::sfxVolume), 0.5f);
}
