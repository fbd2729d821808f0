/*
 * Runs string-table loading on a simulated device and checks which language code, table and font
 * result. Each Device owns an engine with a chosen system language; Start attaches the manager,
 * which loads a first table, and SetupLocalisation then moves on to the device's language.
 * Preferences that should steer the first load therefore have to be set before Start. The table
 * parser and the locale mapping are tested on their own, without a device.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Localisation.h"
#include "support/TestEngine.h"

using namespace Pindrake;

namespace {

// A scene with the string-table component, on a device of the given language;
// `onlyTables` limits the tables the build "has" (empty: all nine).
struct Device {
  testing_support::TestEngine t;
  std::filesystem::path tables = testing_support::MakeTempDir("tables");
  LanguageManager* manager = nullptr;

  // Leaves the manager out on purpose of order: a test can still change preferences or table files
  // between construction and Start.
  explicit Device(const std::string& systemLanguage, std::vector<std::string> onlyTables = {}) {
    t->device.language = systemLanguage;
    if (!onlyTables.empty()) {
      // A build with only some tables: an asset root of its own.
      std::filesystem::create_directories(tables / "Localisation");
      for (auto& code : onlyTables)
        std::filesystem::copy_file(std::filesystem::path(PINDRAKE_SOURCE_ASSETS_DIR) / "Localisation" /
                                       ("Language." + code + ".xml"),
                                   tables / "Localisation" / ("Language." + code + ".xml"));
      // The usual root has to go first, or a table left out of onlyTables would still be found
      // there.
      t->assets.ClearRoots();
      t->assets.AddRoot(tables);
    }
  }
  ~Device() { std::filesystem::remove_all(tables); }
  void Start() { manager = t->CreateObject("LanguageManager")->AddComponent<LanguageManager>(); }
};

}  // namespace

TEST(Localisation, DeviceLanguageDecidesTableAndFont) {
  struct Case { const char* device; const char* code; const char* table; const char* font; };
  // The code and the table can differ. Portuguese and ChineseTraditional turn into "en" already as
  // codes, while Unknown keeps its name as the code and still reads the English table.
  const Case cases[] = {
      {"English", "en", "en", "Posterboy"},   {"German", "de", "de", "German"},
      {"Japanese", "ja", "ja", "Japanese"},   {"Chinese", "zh-CHS", "zh-CHS", "Chinese"},
      {"Portuguese", "en", "en", "Posterboy"}, {"ChineseTraditional", "en", "en", "Posterboy"},
      {"Unknown", "Unknown", "en", "Posterboy"},
  };
  for (auto& c : cases) {
    // A new device for each row, so no preference or loaded table carries over from the language
    // before.
    Device d(c.device);
    d.Start();
    Localisation localisation(*d.t);
    EXPECT_EQ(localisation.SetupLocalisation(), c.font) << c.device;
    EXPECT_EQ(localisation.SystemLanguage(), c.code) << c.device;
    EXPECT_EQ(d.manager->currentLanguage(), c.table) << c.device;
    EXPECT_TRUE(d.manager->IsInitialized()) << c.device;
    EXPECT_FALSE(localisation.GetString("MenuPlay").empty()) << c.device;
  }
}

TEST(Localisation, GermanWithoutItsTableLoadsEnglishButKeepsTheGermanFont) {
  Device d("German", {"en", "fr"});
  d.Start();
  Localisation localisation(*d.t);
  // The font follows the device's language and the table follows what is available, so "German"
  // goes together with English texts here.
  EXPECT_EQ(localisation.SetupLocalisation(), "German");
  EXPECT_EQ(localisation.SystemLanguage(), "de");
  EXPECT_EQ(d.manager->currentLanguage(), "en");
  EXPECT_EQ(d.manager->AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
}

TEST(Localisation, TheStoredDefaultLoadsFirstThenTheDeviceLanguageReplacesIt) {
  Device d("English");
  d.t->prefs.SetString("cws_defaultLanguage", "fr");
  d.Start();
  EXPECT_EQ(d.manager->currentLanguage(), "fr");
  // Takes a copy, because GetString returns a pointer and the table behind it is replaced by the
  // setup below.
  const std::string french = *d.manager->GetString("MenuPlay");
  Localisation localisation(*d.t);
  localisation.SetupLocalisation();
  EXPECT_EQ(d.manager->currentLanguage(), "en");
  EXPECT_NE(localisation.GetString("MenuPlay"), french);
}

TEST(Localisation, AMissingTableFallsBackToTheDefaultWithTheMessage) {
  Device d("English", {"en"});
  d.Start();
  // No "ko" table exists on this device, so the manager logs the miss, loads the default and still
  // ends up initialised.
  d.manager->ChangeLanguage("ko");
  EXPECT_TRUE(d.t->log.Contains("ERROR: Language file:ko could not be found! - reverting to default language:en"));
  EXPECT_EQ(d.manager->currentLanguage(), "en");
  EXPECT_TRUE(d.manager->IsInitialized());
  Device none("English", {"de"});
  none.t->prefs.SetString("cws_defaultLanguage", "en");
  none.Start();  // the default has no table: the first available one loads
  EXPECT_EQ(none.manager->currentLanguage(), "de");
  // Here the language asked for is the default itself, which leaves nothing to revert to: the
  // manager ends uninitialised and a lookup gives null instead of a text from the old table.
  none.manager->ChangeLanguage("en");
  EXPECT_TRUE(none.t->log.Contains("ERROR: Language file:en could not be found!"));
  EXPECT_FALSE(none.manager->IsInitialized());
  EXPECT_EQ(none.manager->GetString("MenuPlay"), nullptr);
}

TEST(Localisation, TableFormatEdgeCases) {
  const std::string header = "<root><xsd:schema id=\"root\"><xsd:element name=\"data\"/></xsd:schema>";
  // "ERROR" stands in on either side: an entry without a value gets it as text, and one without a
  // name is filed under it as key. The last of several values wins, and an entry is found at any
  // depth, whatever other attributes or children it has.
  const auto table = LanguageManager::ParseTable(
      header +
      "<data name=\"A\"><value>Alpha</value></data>"
      "<data name=\"NoValue\"></data>"
      "<data><value>Nameless</value></data>"
      "<data name=\"Twice\"><value>first</value><value>last</value></data>"
      "<group><data name=\"Nested\" extra=\"1\"><comment>x</comment><value>deep</value></data></group>"
      "</root>");
  EXPECT_EQ(table.at("A"), "Alpha");
  EXPECT_EQ(table.at("NoValue"), "ERROR");
  EXPECT_EQ(table.at("ERROR"), "Nameless");
  EXPECT_EQ(table.at("Twice"), "last");
  EXPECT_EQ(table.at("Nested"), "deep");
}

TEST(Localisation, LocalesMapToSystemLanguageNames) {
  struct Case { const char* locale; const char* name; };
  // Anything from the dot or the @ on is ignored. For zh the region decides: TW and HK give
  // ChineseTraditional, while CN, SG and no region give Chinese. The sw row shows a language
  // without a name of its own here coming back as its bare code.
  for (auto c : {Case{"de_DE.UTF-8", "German"}, {"en_GB.UTF-8", "English"}, {"zh_CN.UTF-8", "Chinese"},
                 {"zh_SG", "Chinese"}, {"zh", "Chinese"}, {"zh_TW.UTF-8", "ChineseTraditional"},
                 {"zh_HK", "ChineseTraditional"}, {"pt_BR.UTF-8", "Portuguese"}, {"ja_JP.eucJP", "Japanese"},
                 {"ko_KR@euro", "Korean"}, {"C", "Unknown"}, {"POSIX", "Unknown"}, {"", "Unknown"},
                 {"sw_KE", "sw"}})
    EXPECT_EQ(LanguageNameForLocale(c.locale), c.name) << c.locale;
}

TEST(Localisation, AnEmptyOrMalformedTableIsReportedAndTheDefaultReadsInstead) {
  // An empty file, one cut off inside a value, and one without any markup must all lead to the
  // same message and the same fallback.
  for (const char* damaged : {"", "<root><data name=\"MenuPlay\"><value>Spielen", "not a table at all"}) {
    SCOPED_TRACE(damaged);
    Device d("German", {"en", "de"});
    // Overwrites the good copy the fixture put there. The unnamed stream closes at the end of this
    // statement, so the damaged text is on disk before Start.
    std::ofstream(d.tables / "Localisation" / "Language.de.xml") << damaged;
    d.Start();
    Localisation localisation(*d.t);
    localisation.SetupLocalisation();
    EXPECT_TRUE(d.t->log.Contains("ERROR: Language file:de is empty or malformed! - reverting to default language:en"));
    EXPECT_EQ(d.manager->currentLanguage(), "en");
    EXPECT_TRUE(d.manager->IsInitialized());
    EXPECT_EQ(localisation.GetString("MenuPlay"), *d.manager->GetString("MenuPlay"));
    EXPECT_FALSE(localisation.GetString("MenuPlay").empty());
  }
}
