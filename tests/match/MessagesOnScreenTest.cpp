// The 3D messages of a real game, as the player sees them through the bowler's
// camera: whole on screen at every frame of their tracks whatever the window's
// shape, in the words of the player's language, drawn with glyphs the 3D font has.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/BitmapFont.h"
#include "game/common/Tags.h"
#include "game/common/WorldTextKeys.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/LeaveMessage.h"
#include "game/match/MessageAnimation.h"
#include "game/menus/HelpPanel.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuRootTemplate.h"
#include "localisation/StringTableFile.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;

namespace {

struct Size {
  int w, h;
};
// Two phone screens and the shapes every page is checked at.
const Size kShapes[] = {{540, 960},  {1080, 1920}, {1280, 720},  {1920, 1080}, {1024, 768},
                        {768, 1024}, {720, 1280},  {2520, 1080}, {1080, 2520}};
std::string Name(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// Device language names and their tables' codes.
const std::map<std::string, std::string> kLanguages = {
    {"English", "en"}, {"German", "de"},   {"French", "fr"}, {"Spanish", "es"},     {"Italian", "it"},
    {"Russian", "ru"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Chinese", "zh-CHS"},
};

const engine::TextMesh* TextOf(const engine::GameObject* o) {
  return o ? o->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

// Two bowlers on the real lane and cameras, the rack scripted: the first
// strikes every ball (strikes, turkeys, the perfect game), the second spares
// every frame and takes 7 with the bonus ball (a three-digit final score).
// Between them every message of a game shows: let's bowl, player and number.
struct LaneGame {
  menu_test::MenuScenes m;

  LaneGame(const std::string& language, Size size) {
    m.t->device.language = language;
    m.t->screen.width = size.w;
    m.t->screen.height = size.h;
    m.t->RegisterScene("lane", [this](engine::Engine& e) {
      LaneOptions options;
      options.addPinManager = [this](engine::GameObject& rack) {
        m.pins = rack.AddComponent<match_test::ScriptedPins>();
      };
      BuildLane(e, options);
      BuildMatchObjects(e);
      AddMenuRootCheck(e);
    });
    m.Load("lane", 2);
  }

  GameController& controller() { return *m.controller(); }
  engine::Camera& camera() { return *m.t->FindWithTag(Tags::secondaryCamera)->GetComponent<engine::Camera>(); }
  std::vector<const engine::GameObject*> LiveMessages() {
    std::vector<const engine::GameObject*> live;
    auto& c = controller();
    for (const engine::GameObject* o : {c.curAnimObject, c.gameOverAnimObject})
      if (o) live.push_back(o);
    for (const engine::GameObject* o : c.curNumText)
      if (o) live.push_back(o);
    return live;
  }

  enum class Skip { Nothing, Repeats, Everything };
  // Plays the game from the help page to its end. `watch` sees the messages
  // drawn every frame. A player may tap a message away: one whose text has
  // played out once (Repeats), or every message as soon as it shows.
  void Play(const std::function<void(const std::vector<const engine::GameObject*>&)>& watch, Skip skip) {
    std::set<std::string> seen;
    auto playMessages = [&] {
      std::string showing;
      for (int frame = 0; frame < 60 * 20 && m.t->activeScene() == "lane" && !m.MessagesDone(); ++frame) {
        auto live = LiveMessages();
        std::erase_if(live, [](const engine::GameObject* o) {
          const auto* r = o->GetComponent<engine::MeshRenderer>();
          return !r || !r->enabled();
        });
        watch(live);
        const engine::TextMesh* lead = live.empty() ? nullptr : TextOf(live.front());
        const std::string text = lead ? lead->text() : "";
        if (text != showing) {
          if (!showing.empty()) seen.insert(showing);
          showing = text;
          if (skip == Skip::Everything || (skip == Skip::Repeats && seen.count(text))) {
            const glm::vec2 at(m.t->screen.width * 0.5f, m.t->screen.height * 0.5f);
            m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, at});
            m.t.Frames(1);
            m.t->input.Push({engine::InputEvent::Type::TouchUp, 0, at});
          }
        }
        m.t.Frames(1);
      }
      if (!showing.empty()) seen.insert(showing);
    };
    auto bowl = [&](int pins) {
      m.pins->counts.push_back(pins);
      controller().FinishedBowl();
      m.t.Frames(2);
      playMessages();
    };
    m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
    playMessages();
    for (int frame = 1; frame <= 10; ++frame) {
      bowl(10);
      if (frame == 10) {
        bowl(10);
        bowl(10);
      }
      bowl(7);
      bowl(3);
      if (frame == 10) bowl(7);
    }
  }
};

// The text block's corners (line metrics, so every glyph's ink is inside) in
// the camera's pixels.
std::vector<glm::vec3> ScreenCorners(const engine::Camera& camera, const engine::GameObject& o) {
  const engine::Bounds& b = TextOf(&o)->blockBounds();
  const glm::mat4 m = o.localToWorldMatrix();
  std::vector<glm::vec3> corners;
  for (float x : {b.min.x, b.max.x})
    for (float y : {b.min.y, b.max.y})
      corners.push_back(camera.WorldToScreenPoint(glm::vec3(m * glm::vec4(x, y, 0, 1))));
  return corners;
}

std::map<std::string, std::string> Table(const std::string& code) {
  std::map<std::string, std::string> out;
  for (const auto& e :
       testing_support::ReadStringTable(code).value_or(std::vector<testing_support::StringTableEntry>{}))
    out[e.key] = e.text;
  return out;
}

// The languages whose text of some message is the widest of the nine, set in the 3D font.
template <size_t N>
std::set<std::string> LongestTranslations(const std::array<const char*, N>& keys) {
  testing_support::TestEngine t;
  const auto font = engine::BitmapFont::Load(t->assets, t->log, "Scoreboard");
  if (!font) ADD_FAILURE() << "no 3D font";
  std::set<std::string> longest;
  for (const char* key : keys) {
    std::string best;
    float widest = -1.0f;
    for (const auto& [name, code] : kLanguages) {
      const float width = font ? font->Measure(Table(code)[key]).x : 0.0f;
      if (width > widest) {
        widest = width;
        best = name;
      }
    }
    longest.insert(best);
  }
  return longest;
}

class MessagesOnScreen : public testing::TestWithParam<Size> {};

}  // namespace

TEST_P(MessagesOnScreen, EveryMessageStaysWholeOnScreenAtEveryFrameInTheLongestTranslations) {
  const Size size = GetParam();
  const std::set<std::string> languages = LongestTranslations(WorldTextKeys::all);
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    LaneGame game(language, size);
    std::map<std::string, float> widest;  // text -> its largest width on screen, in pixels
    std::map<std::string, bool> shrunk;   // text -> the view made it smaller than made
    int outside = 0;
    game.Play(
        [&](const std::vector<const engine::GameObject*>& live) {
          for (const engine::GameObject* o : live) {
            const std::string text = TextOf(o)->text();
            float lo = 1e9f, hi = -1e9f;
            for (const glm::vec3& p : ScreenCorners(game.camera(), *o)) {
              const bool inside =
                  p.z > 0.0f && p.x >= 0.0f && p.x <= float(size.w) && p.y >= 0.0f && p.y <= float(size.h);
              if (!inside && outside++ < 5) ADD_FAILURE() << "\"" << text << "\" reaches " << p.x << ", " << p.y;
              lo = std::min(lo, p.x);
              hi = std::max(hi, p.x);
            }
            widest[text] = std::max(widest[text], hi - lo);
            shrunk[text] = o->GetComponent<MessageAnimation>()->viewFit() < 1.0f;
          }
        },
        LaneGame::Skip::Repeats);
    EXPECT_EQ(outside, 0) << "frames with a message corner off screen";
    const auto table = Table(kLanguages.at(language));
    for (const char* key : WorldTextKeys::all) EXPECT_TRUE(widest.count(table.at(key))) << key << " showed";
    for (const char* digit : {"0", "1", "2", "7"}) EXPECT_TRUE(widest.count(digit)) << digit << " showed";
    // Fitted to the view, a message still spans most of it.
    for (const auto& [text, width] : widest) {
      if (!shrunk[text] || text.size() < 2) continue;
      EXPECT_GT(width, 0.6f * float(size.w)) << "\"" << text << "\" reads large";
    }
  }
}

// A first ball for every leave with a name of its own, and one each of a
// split and a leave known by their pins.
struct NamedLeave {
  int count;
  std::vector<int> leave;
};
const std::vector<NamedLeave> kEveryLeaveName = {
    {8, {7, 10}},       {6, {4, 6, 7, 10}}, {5, {4, 6, 7, 9, 10}}, {7, {1, 2, 10}}, {6, {2, 4, 5, 8}},
    {8, {2, 7}},        {7, {5, 7, 10}},    {7, {3, 7, 10}},       {6, {1, 2, 4, 7}}, {8, {2, 8}},
    {9, {10}},          {8, {4, 9}},        {7, {3, 6, 10}}};

TEST_P(MessagesOnScreen, EveryLeaveAndStrikeNameStaysWholeOnScreenAtEveryFrame) {
  const Size size = GetParam();
  for (const std::string& language : LongestTranslations(WorldTextKeys::names)) {
    SCOPED_TRACE(language);
    LaneGame game(language, size);
    auto* leave = game.m.t->FindWithTag(Tags::gameController)->GetComponent<LeaveMessage>();
    ASSERT_NE(leave, nullptr);
    std::set<std::string> shown;
    int outside = 0;
    auto watch = [&] {
      for (int frame = 0; frame < 600 && leave->shown(); ++frame) {
        const engine::GameObject* o = leave->shown();
        if (o->GetComponent<engine::MeshRenderer>()->enabled()) {
          shown.insert(TextOf(o)->text());
          for (const glm::vec3& p : ScreenCorners(game.camera(), *o)) {
            const bool inside = p.z > 0.0f && p.x >= 0.0f && p.x <= float(size.w) && p.y >= 0.0f && p.y <= float(size.h);
            if (!inside && outside++ < 5) ADD_FAILURE() << "\"" << TextOf(o)->text() << "\" reaches " << p.x << ", " << p.y;
          }
        }
        game.m.t.Frames(1);
      }
    };
    game.m.Tap(game.m.PageAs<InGameHelpPage>()->helpPanel->Button());
    game.m.t.RunUntil([&] { return game.m.MessagesDone(); }, 20.0f);
    for (const NamedLeave& ball : kEveryLeaveName) {
      game.m.pins->counts.push_back(ball.count);
      game.m.pins->leaves.push_back(ball.leave);
      game.controller().FinishedBowl();
      game.m.t.Frames(2);
      ASSERT_NE(leave->shown(), nullptr) << "a name for " << ball.leave.size() << " pins left";
      watch();
      // Spared, and every message after it played out.
      game.m.pins->counts.push_back(10 - ball.count);
      game.controller().FinishedBowl();
      game.m.t.Frames(2);
      game.m.t.RunUntil([&] { return game.m.MessagesDone(); }, 20.0f);
    }
    // The strike names stand over the strike message.
    for (const PinContact& contact : {PinContact{1, 2.5f, -0.07f}, PinContact{1, -2.5f, -0.07f}, PinContact{1, 0.0f, 0.0f}}) {
      leave->AfterStrike(contact);
      game.m.t.Frames(2);
      watch();
    }
    EXPECT_EQ(outside, 0) << "frames with a name's corner off screen";
    const auto table = Table(kLanguages.at(language));
    for (const char* key : WorldTextKeys::names) {
      const std::string text = table.at(key);
      const size_t mark = text.find("{0}");
      bool seen = shown.count(text) > 0;
      for (const std::string& s : shown)
        seen = seen || (mark != std::string::npos && s.size() > text.size() - 3 &&
                        s.compare(0, mark, text, 0, mark) == 0 &&
                        s.compare(s.size() - (text.size() - mark - 3), std::string::npos, text, mark + 3) == 0);
      EXPECT_TRUE(seen) << key << " showed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, MessagesOnScreen, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Size>& info) { return Name(info.param); });

TEST(MessagesInEveryLanguage, ComeFromTheTableAndEveryCharacterHasAGlyphInThe3DFont) {
  for (const auto& [language, code] : kLanguages) {
    SCOPED_TRACE(language);
    LaneGame game(language, {540, 960});
    std::set<std::string> shown;
    game.Play(
        [&](const std::vector<const engine::GameObject*>& live) {
          for (const engine::GameObject* o : live) shown.insert(TextOf(o)->text());
        },
        LaneGame::Skip::Everything);
    const auto font = engine::BitmapFont::Load(game.m.t->assets, game.m.t->log, "Scoreboard");
    ASSERT_NE(font, nullptr);
    const auto table = Table(code);
    for (const char* key : WorldTextKeys::all) {
      ASSERT_TRUE(table.count(key)) << key << " in the " << code << " table";
      const std::string& text = table.at(key);
      EXPECT_TRUE(shown.count(text)) << key << ": \"" << text << "\" showed";
      for (uint32_t cp : engine::BitmapFont::DecodeUtf8(text))
        EXPECT_TRUE(font->Has(cp)) << key << ": U+" << std::hex << cp << " has a glyph";
    }
    // The names of leaves and strikes, shown as the balls fall, are drawn by the same font.
    for (const char* key : WorldTextKeys::names) {
      ASSERT_TRUE(table.count(key)) << key << " in the " << code << " table";
      for (uint32_t cp : engine::BitmapFont::DecodeUtf8(table.at(key)))
        EXPECT_TRUE(font->Has(cp)) << key << ": U+" << std::hex << cp << " has a glyph";
    }
    if (code != "en") {
      // The words in the player's language, not English ones on top.
      const auto english = Table("en");
      for (const char* key : WorldTextKeys::all) {
        if (english.at(key) == table.at(key)) continue;
        EXPECT_FALSE(shown.count(english.at(key))) << key << " shows English";
      }
    }
  }
}

TEST(MessagesOnScreen, AMessageOnScreenWhenTheWindowTurnsToPortraitShrinksToTheNewView) {
  LaneGame game("German", {1280, 720});
  game.m.Tap(game.m.PageAs<InGameHelpPage>()->helpPanel->Button());
  game.m.t.Frames(20);
  ASSERT_TRUE(game.controller().animPlaying) << "the let's-bowl message is on screen";
  game.m.t->screen.width = 540;
  game.m.t->screen.height = 960;
  int frames = 0;
  for (; game.controller().animPlaying && frames < 600; ++frames) {
    game.m.t.Frames(1);
    if (!game.controller().curAnimObject) break;
    for (const glm::vec3& p : ScreenCorners(game.camera(), *game.controller().curAnimObject))
      ASSERT_TRUE(p.x >= 0.0f && p.x <= 540.0f && p.y >= 0.0f && p.y <= 960.0f)
          << "frame " << frames << " after the turn: " << p.x << ", " << p.y;
  }
  EXPECT_GT(frames, 30) << "the message played on after the turn";
}
