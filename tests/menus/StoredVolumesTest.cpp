// A volume stored out of range (a hand-edited or damaged file) is put back in
// range when the menus start, and the log names the key and what it now reads.
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "game/common/SaveDataTags.h"
#include "menus/MenuTestScenes.h"

using namespace Pindrake;

TEST(StoredVolumes, OutOfRangeVolumesAreClampedAndSaidSo) {
  struct Case {
    float stored, reads;
    bool said;
  };
  const Case cases[] = {{3.4e38f, 1.0f, true}, {-3.4e38f, 0.0f, true}, {1.5f, 1.0f, true},
                        {-0.01f, 0.0f, true},  {0.0f, 0.0f, false},    {0.7f, 0.7f, false}};
  for (const auto& c : cases) {
    menu_test::MenuScenes m;
    engine::ArrayPrefs::SetBool(m.t->prefs, SaveDataTags::firstTimePlaying, true);
    m.t->prefs.SetFloat(SaveDataTags::sfxVolume, c.stored);
    m.t->prefs.SetFloat(SaveDataTags::trackVolume, 0.5f);
    m.Load("MainMenu");
    EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(SaveDataTags::sfxVolume), c.reads) << c.stored;
    EXPECT_FLOAT_EQ(m.t->prefs.GetFloat(SaveDataTags::trackVolume), 0.5f) << c.stored;
    EXPECT_EQ(m.t->log.Contains("\"SFXVolume\" is "), c.said) << c.stored;
    EXPECT_FALSE(m.t->log.Contains("\"TrackVolume\" is ")) << c.stored;
  }
}
