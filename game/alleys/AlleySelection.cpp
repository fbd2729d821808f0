/*
 * Retextures the alley parts to match a theme, chosen either by the stored alley number or by a
 * profile's alley name. Both routes unload unused textures, turn the theme into two lists of
 * texture paths, and then put each picture on the shared materials of the objects with the
 * matching tag. Tags and paths are paired by position alone, so both lists must keep the same
 * order.
 */
#include "game/alleys/AlleySelection.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake {

namespace {

// A theme's row in kThemes is its number, the value stored under alleyInUse, so a row inserted in
// the middle would change what stored numbers mean.
struct Theme {
  const char* profileName;
  const char* prefix;      // folder and file prefix, "Neptune/Neptune"
  const char* background;  // slot 0
};

// In number order.
constexpr std::array<Theme, AlleySelection::kThemeCount> kThemes{{
    {"Classic", "Classic/Classic", "Classic/ClassicTop"},
    {"Neptune", "Neptune/Neptune", "Classic/ClassicTop"},
    {"Craft", "Craft/Craft", "Craft/CraftTop"},
    {"Sweet", "Sweet/Sweet", "Classic/ClassicTop"},
    {"Throne", "Throne/Throne", "Throne/ThroneTop"},
    {"Mayan Temple", "MayanTemple/MayanTemple", "MayanTemple/MayanTempleTop"},
    {"Night City", "NightCity/NightCity", "Classic/ClassicTop"},
    {"TheGate", "TheGate/TheGate", "TheGate/TheGateTop"},
    {"Snow", "Snow/Snow", "Snow/SnowTop"},
    {"?", "Invasion/Invasion", "Invasion/InvasionTop"},
}};
constexpr const char* kFallbackBackground = "ClassicTop/ClassicTop";
constexpr const char* kPickableFloor = "PickableFloor";

}  // namespace

const std::array<const char*, 8>& AlleySelection::TagGroup() {
  static const std::array<const char*, 8> tags{"AlleyBackground", "AlleyBackgroundBottom", "AlleyBackgroundTop",
                                               "AlleyBackPanel",  "AlleyGutter",           "AlleyFloor",
                                               "AlleyUnder",      "AlleySideWall"};
  return tags;
}

// Slots 3, 5 and 7 are the same for every theme. Theme 1 gives "Neptune/NeptuneBottom" in slot 1
// and "Neptune/NeptuneLane" in slot 6, with "Classic/ClassicTop" as its background. An unknown
// number such as -1 takes the classic prefix, but kFallbackBackground in slot 0.
AlleySelection::Paths AlleySelection::ResourcePaths(int theme) {
  const bool known = theme >= 0 && theme < kThemeCount;
  const Theme& t = kThemes[known ? size_t(theme) : 0];
  const std::string prefix = t.prefix;
  return {known ? t.background : kFallbackBackground,
          prefix + "Bottom",
          prefix + "Top",
          "AlleyBackPanel",
          prefix + "Gutter",
          "Reflection",
          prefix + "Lane",
          "AlleySidewall"};
}

std::string AlleySelection::ThemePrefix(int theme) {
  const bool known = theme >= 0 && theme < kThemeCount;
  return kThemes[known ? size_t(theme) : 0].prefix;
}

// The match is exact: "Mayan Temple" gives 5, while "MayanTemple" gives -1, which ResourcePaths
// and ThemePrefix then dress as classic.
int AlleySelection::ThemeForProfileName(const std::string& alley) {
  for (size_t i = 0; i < kThemes.size(); ++i)
    if (alley == kThemes[i].profileName) return int(i);
  return -1;
}

void AlleySelection::Awake() {
  const auto& tags = TagGroup();
  for (size_t i = 0; i < tags.size(); ++i) tagGroup[i] = tags[i];
  ApplyMaterial();
}

void AlleySelection::ReleaseUnusedAssets(engine::Engine& engine) {
  if (auto* textures = engine.FindSystem<engine::TextureCache>()) textures->UnloadUnused();
}

void AlleySelection::ApplyMaterial() {
  ReleaseUnusedAssets(engine());
  SetupResourcePath();
  ApplyTextures();
}

// Leaves the stored alleyInUse alone, so a later ApplyMaterial brings back the player's own alley.
void AlleySelection::ApplySurvival(const std::string& alley) {
  ReleaseUnusedAssets(engine());
  SetupResourcePath(alley);
  ApplyTextures();
}

void AlleySelection::SetupResourcePath() {
  // A missing key reads 0: the classic alley.
  const int theme = engine().prefs.GetInt(PreferenceKeys::alleyInUse);
  textureResource = ResourcePaths(theme);
  pinEndResource = PinEndDressing::ResourcePaths(ThemePrefix(theme));
}

void AlleySelection::SetupResourcePath(const std::string& alley) {
  const int theme = ThemeForProfileName(alley);
  textureResource = ResourcePaths(theme);
  pinEndResource = PinEndDressing::ResourcePaths(ThemePrefix(theme));
}

// Relies on Awake having filled tagGroup and on a SetupResourcePath call having filled both path
// lists for the same theme.
void AlleySelection::ApplyTextures() {
  for (size_t i = 0; i < tagGroup.size(); ++i) SetupTextures(tagGroup[i], textureResource[i]);
  const auto& pinEndTags = PinEndDressing::Tags();
  for (size_t i = 0; i < pinEndTags.size(); ++i) SetupTextures(pinEndTags[i], pinEndResource[i]);
}

void AlleySelection::SetupTextures(const std::string& tag, const std::string& textureLocation) {
  auto& e = engine();
  for (auto* object : e.FindGameObjectsWithTag(tag)) {
    // An object with this text anywhere in its name is passed over even though it carries the tag.
    if (object->name().find(kPickableFloor) != std::string::npos) continue;
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial) continue;
    // Every object sharing the material changes with it. The cache logs a
    // missing picture; the material is then left without a main texture.
    const bool exists = e.assets.Exists(textureLocation, {".png", ".jpg"});
    renderer->sharedMaterial->mainTexture = exists ? e.System<engine::TextureCache>().Load(textureLocation) : nullptr;
    if (!exists) e.log.Warning("Alley texture missing: " + textureLocation);
  }
}

}  // namespace Pindrake
