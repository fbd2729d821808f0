// The help and information pages: the help page's way home by the back
// stack, and the links the information page and the social row open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/UrlOpener.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InGamePage.h"
#include "game/match/InGamePausePage.h"
#include "game/menus/HelpPage.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/InfoPage.h"
#include "game/menus/KeyboardHelp.h"
#include "game/menus/LinkNotice.h"
#include "game/menus/PageNotice.h"
#include "game/menus/Links.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/menus/SocialMenuItems.h"
#include "game/menus/TitlePage.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;
using menu_test::MenuScenes;

namespace {

// Settling lets the page change finish, so that PageAs() finds the new page afterwards. Pointers
// into the page that was left should not be used any more.
void TapAndSettle(MenuScenes& m, engine::ui::Button& b) {
  m.Tap(b);
  m.Settle();
}

// Title -> information, by touch.
InfoPage* InfoFromTitle(MenuScenes& m) {
  m.Load("MainMenu");
  m.Settle();
  TapAndSettle(m, *m.PageAs<TitlePage>()->secondaryMenuItems->info);
  return m.PageAs<InfoPage>();
}

// Title -> information -> help, by touch.
HelpPage* HelpFromTitle(MenuScenes& m) {
  TapAndSettle(m, *InfoFromTitle(m)->help);
  return m.PageAs<HelpPage>();
}

std::string HomeLabel(HelpPage& page) { return PageWidgets::ButtonLabel(*page.homeButton)->text(); }

// A links asset of the test's own, found before the committed one.
void UseLinks(MenuScenes& m, const std::string& json) {
  // Writes the given text as Links.json in a folder of its own and puts that folder first among
  // the asset roots.
  const auto dir = testing_support::MakeTempDir("pindrake-links");
  std::ofstream(dir / "Links.json") << json;
  // A copy, because ClearRoots() empties the engine's own list. The old roots go back in the same
  // order behind the new one, so other assets are still found.
  auto roots = m.t->assets.roots();
  m.t->assets.ClearRoots();
  m.t->assets.AddRoot(dir);
  for (const auto& r : roots) m.t->assets.AddRoot(r);
}

}  // namespace

TEST(HelpPage, FromTheTitleItOffersTheMainMenuAndGoesHomeWithAnEmptyBackStack) {
  MenuScenes m;
  auto* help = HelpFromTitle(m);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(HomeLabel(*help), m.root().GetString("MenuMainMenu"));
  TapAndSettle(m, *help->homeButton);
  EXPECT_EQ(m.page(), ZorPageType::TitlePage);
  // Going home uses up the whole path of title, information and help; a leftover entry would send
  // a later Back press into pages already left.
  EXPECT_TRUE(m.root().backRecord().backRecordOrder.empty());
}

TEST(HelpPage, ListsTheKeysOnlyWhereThereIsAKeyboard) {
  for (bool keyboard : {true, false}) {
    MenuScenes m;
    // Set before the help page is opened, since the page decides on its list of keys when it is
    // built.
    m.t->device.keyboard = keyboard;
    auto* help = HelpFromTitle(m);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->keyboardHelp != nullptr, keyboard);
    // Without a keyboard there is no list, so there are no lines to measure.
    if (!keyboard) continue;
    const float panelWidth = help->helpPanel->Button().width();
    for (const auto* line : help->keyboardHelp->lines) {
      EXPECT_FALSE(line->text().empty());
      EXPECT_LE(line->width(), panelWidth) << line->text();
    }
  }
}

TEST(HelpPage, ListsThePadsControlsWhileAPadIsConnected) {
  for (bool keyboard : {true, false}) {
    MenuScenes m;
    m.t->device.keyboard = keyboard;
    // The pad is announced and one frame run before the page opens, so the engine already knows of
    // it. The list must then appear even on a device without a keyboard.
    m.t->input.Push(engine::InputEvent{engine::InputEvent::Type::PadAdded});
    m.t.Frames(1);
    auto* help = HelpFromTitle(m);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->keyboardHelp, nullptr) << "keyboard " << keyboard;
    const auto& lines = help->keyboardHelp->lines;
    ASSERT_FALSE(lines.empty());
    // The first line is the pad's heading in both cases, so with a keyboard as well the pad's
    // controls still come first.
    EXPECT_EQ(lines.front()->text(), m.root().GetString("LabelTitlePad"));
    const float panelWidth = help->helpPanel->Button().width();
    for (const auto* line : lines) EXPECT_LE(line->width(), panelWidth) << line->text();
  }
}

TEST(HelpPage, FromThePausePageItOffersThePauseMenuAndReturnsThereReadyToResume) {
  MenuScenes m;
  m.Load("main");
  // The game opens with its own help panel, which has to be closed before the pause button can be
  // reached.
  m.Tap(m.PageAs<InGameHelpPage>()->helpPanel->Button());
  m.WaitForMessages();
  TapAndSettle(m, *m.PageAs<InGamePage>()->pauseButton);
  TapAndSettle(m, *m.PageAs<InGamePausePage>()->secondaryMenuItems->info);
  TapAndSettle(m, *m.PageAs<InfoPage>()->help);
  auto* help = m.PageAs<HelpPage>();
  ASSERT_NE(help, nullptr);
  // The button is named after the place it leads to: the pause menu here, the main menu when the
  // player came from the title.
  EXPECT_EQ(HomeLabel(*help), m.root().GetString("MenuPauseMenu"));
  TapAndSettle(m, *help->homeButton);
  ASSERT_EQ(m.page(), ZorPageType::InGamePausePage);
  // Only the game beneath stays, so Resume still has somewhere to go.
  EXPECT_EQ(m.root().backRecord().backRecordOrder, std::vector<ZorPageType>{ZorPageType::InGamePage});
  TapAndSettle(m, *m.PageAs<InGamePausePage>()->resumeGame);
  EXPECT_EQ(m.page(), ZorPageType::InGamePage);
}

TEST(HelpPage, OpenedWithNothingOnTheBackStackItsButtonIsBlankAndBackStillLeadsHome) {
  MenuScenes m;
  m.Load("MainMenu");
  // Going straight to the page records nothing to go back to, which is the state under test.
  m.root().GoToPage(ZorPageType::HelpPage);
  m.Settle();
  auto* help = m.PageAs<HelpPage>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(HomeLabel(*help), "");
  TapAndSettle(m, *help->homeButton);
  EXPECT_EQ(m.page(), ZorPageType::HelpPage) << "no page action";
  // The button has no target, but the Back key does not depend on it: with an empty stack and no
  // game beneath, it falls back to the title page.
  m.PressKey(engine::Key::Escape);
  m.Settle();
  EXPECT_EQ(m.page(), ZorPageType::TitlePage);
}

TEST(Links, InfoAndSocialButtonsHandTheConfiguredAddressesToTheOpener) {
  MenuScenes m;
  auto* info = InfoFromTitle(m);
  ASSERT_NE(info, nullptr);
  const std::pair<engine::ui::Button*, std::string> buttons[] = {
      {info->support, Links::support},
      {info->rateGame, Links::rateGame},
      {info->socialMenuItems->twitter, "ButtonTwitter"},
      {info->socialMenuItems->facebook, "ButtonFacebook"},
      {info->socialMenuItems->email, "ButtonEmail"},
  };
  auto& opener = m.t->System<engine::UrlOpener>();
  // With launching off, the opener notes the address in opened() and the tap still counts as a
  // success, so the rate flags further down are set.
  EXPECT_FALSE(opener.launching()) << "tests never start a browser";
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(name);
    const std::string address = Links::Address(*m.t, name);
    // rfind with position 0 looks only at the very start of the string, so a scheme further inside
    // does not count.
    ASSERT_TRUE(address.rfind("https://", 0) == 0 || address.rfind("mailto:", 0) == 0) << address;
    // Compared after the tap, so that a button which opened its link twice, or not at all, is
    // noticed.
    const size_t before = opener.opened().size();
    m.Tap(*button);
    ASSERT_EQ(opener.opened().size(), before + 1);
    EXPECT_EQ(opener.opened().back(), address);
  }
  EXPECT_TRUE(engine::ArrayPrefs::GetBool(m.t->prefs, PreferenceKeys::neverRate));
  EXPECT_TRUE(engine::ArrayPrefs::GetBool(m.t->prefs, PreferenceKeys::gameRated));
  EXPECT_EQ(m.t->log.CountOfType(engine::LogType::Warning), 0u);
}

TEST(Links, OnlyPlainHttpsAndMailtoAddressesAreAccepted) {
  // The scheme must be in lower case and have something after it. Blanks, line breaks and
  // characters with a meaning in a shell are refused wherever they stand, even & which ordinary
  // web addresses may contain; the ?, = and % of a mail subject pass.
  const std::pair<const char*, bool> cases[] = {
      {"https://pindrake.example/rate", true},
      {"mailto:support@pindrake.example?subject=Hello%20there", true},
      {"http://pindrake.example/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://pindrake.example/", false},
      {"HTTPS://pindrake.example/", false},
      {"https://", false},
      {"mailto:", false},
      {"", false},
      {"https://pindrake.example/;rm -rf ~", false},
      {"https://pindrake.example/$(reboot)", false},
      {"https://pindrake.example/`id`", false},
      {"https://pindrake.example/a|b", false},
      {"https://pindrake.example/a&b", false},
      {"mailto:a@b.example>out", false},
      {"https://pindrake.example/\nsecond", false},
      {"https://pindrake.example/ space", false},
  };
  for (const auto& [url, accepted] : cases) EXPECT_EQ(engine::UrlOpener::IsAcceptable(url), accepted) << url;
}

TEST(Links, AConfiguredAddressOfAnotherSchemeOrWithShellCharactersIsRefusedWithALogLine) {
  MenuScenes m;
  m.Load("MainMenu");
  UseLinks(m, R"({"support": "file:///etc/passwd", "rateGame": "https://pindrake.example/rate;reboot",
                  "ButtonTwitter": "https://pindrake.example/ok"})");
  auto& opener = m.t->System<engine::UrlOpener>();
  for (const char* name : {"support", "rateGame"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so the line found below was written for this address and not for the
    // one before.
    m.t->log.Clear();
    EXPECT_FALSE(Links::Open(*m.t, name));
    EXPECT_TRUE(opener.opened().empty());
    EXPECT_TRUE(m.t->log.Contains("UrlOpener: refused"));
  }
  // The committed links have this name but the test's file does not, so the first Links.json found
  // is used alone and is not filled up from the later roots.
  EXPECT_FALSE(Links::Open(*m.t, "ButtonEmail")) << "not configured";
  EXPECT_TRUE(Links::Open(*m.t, "ButtonTwitter"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://pindrake.example/ok"});
}

namespace {

// PATH set to one folder for the test's length: with or without a stand-in
// xdg-open that takes the address and does nothing with it.
struct PathWithOpener {
  explicit PathWithOpener(bool withOpener) : _dir(testing_support::MakeTempDir("pindrake-path")) {
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("PATH")) _old = old;
    if (withOpener) {
      const auto opener = _dir / "xdg-open";
      std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
      // The script needs the execute permission, or a search through PATH passes over it.
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    // PATH becomes this one folder, so an opener installed on the machine running the test is not
    // found either way.
    setenv("PATH", _dir.c_str(), 1);
  }
  // Two copies would both put PATH back and remove the folder, the first of them while the other
  // was still in use.
  PathWithOpener(const PathWithOpener&) = delete;
  PathWithOpener& operator=(const PathWithOpener&) = delete;
  // PATH is put back first, so it does not point to a folder that is gone.
  ~PathWithOpener() {
    setenv("PATH", _old.c_str(), 1);
    std::filesystem::remove_all(_dir);
  }
  std::filesystem::path _dir;
  std::string _old;
};

// Looks at the page's direct children by name. Null means that no notice has been made on this
// page so far.
PageNotice* NoticeOn(const engine::ui::Node& page) {
  for (const auto& child : page.children())
    if (child->name == PageNotice::kName) return dynamic_cast<PageNotice*>(child.get());
  return nullptr;
}

}  // namespace

TEST(Links, WhenNothingOpensALinkThePageSaysSoWithTheAddressAndRateRecordsNothing) {
  for (bool opener : {false, true}) {
    SCOPED_TRACE(opener ? "the desktop opens links" : "nothing opens links");
    MenuScenes m;
    auto* info = InfoFromTitle(m);
    ASSERT_NE(info, nullptr);
    // Declared after the scene, so PATH is put back before the engine is taken down. It has to be
    // in place before the first tap with launching on.
    PathWithOpener path(opener);
    // Here the opener really starts a program, unlike in the tests above, so its success or
    // failure can be observed.
    m.t->System<engine::UrlOpener>().SetLaunching(true);
    // The expected texts are the configured addresses without their scheme, the form the notice
    // writes out for the player.
    const std::pair<engine::ui::Button*, std::string> buttons[] = {
        {info->support, "support@pindrake.example"},
        {info->socialMenuItems->facebook, "community.pindrake.example/"},
        {info->rateGame, "pindrake.example/rate"},
    };
    for (const auto& [button, shown] : buttons) {
      m.Tap(*button);
      const auto* notice = NoticeOn(*info);
      if (opener) {
        // A notice that was never made and one that exists but is hidden are equally right when
        // the link opened.
        EXPECT_TRUE(notice == nullptr || !notice->visible) << shown;
        continue;
      }
      ASSERT_NE(notice, nullptr) << shown;
      EXPECT_TRUE(notice->visibleInTree());
      EXPECT_EQ(notice->text()->text(), m.root().GetString("NoticeLinkFailed"));
      ASSERT_NE(notice->detail(), nullptr);
      EXPECT_EQ(notice->detail()->text(), shown) << "written out so the player can still reach it";
    }
    // The flags follow the outcome, not the tap: if nothing opened the rating page, the game is
    // not marked as rated.
    EXPECT_EQ(engine::ArrayPrefs::GetBool(m.t->prefs, PreferenceKeys::gameRated), opener);
    EXPECT_EQ(engine::ArrayPrefs::GetBool(m.t->prefs, PreferenceKeys::neverRate), opener);
    // Three buttons give three entries when the opener works; a launch that failed is not listed.
    EXPECT_EQ(m.t->System<engine::UrlOpener>().opened().size(), opener ? 3u : 0u);
    if (!opener) {
      // The notice is hidden but stays a child of the page, so it must still be found here while
      // no longer visible.
      m.t.RunFor(LinkNotice::kSeconds + 0.5f);
      ASSERT_NE(NoticeOn(*info), nullptr);
      EXPECT_FALSE(NoticeOn(*info)->visible) << "the notice goes after a while";
    }
  }
}
