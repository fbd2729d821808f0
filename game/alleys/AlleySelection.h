#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "game/alleys/PinEndDressing.h"

namespace Pindrake {

// Dresses the alley in a theme: every alley part, found by its tag, gets the
// theme's texture on its shared material. The geometry never changes.
class AlleySelection : public engine::Component {
 public:
  enum class Selected {
    Classic = 0,
    Neptune = 1,
    Craft = 2,
    Sweet = 3,
    Throne = 4,
    MayanTemple = 5,
    NightCity = 6,
    TheGate = 7,
    Snow = 8,
    Invasion = 9
  };
  static constexpr int kThemeCount = 10;
  using Paths = std::array<std::string, 8>;

  // The tags of the alley parts, in slot order.
  static const std::array<const char*, 8>& TagGroup();
  // Texture paths by slot for a theme number; numbers outside 0..9 get the fallback row.
  static Paths ResourcePaths(int theme);
  // The theme's folder and file prefix ("Neptune/Neptune"); the classic one outside 0..9.
  static std::string ThemePrefix(int theme);
  // The theme number for a name as opponent profiles write it, -1 for an unknown name.
  static int ThemeForProfileName(const std::string& alley);

  void Awake() override;

  void ApplyMaterial();
  void ApplySurvival(const std::string& alley);
  void SetupResourcePath();
  void SetupResourcePath(const std::string& alley);
  void SetupTextures(const std::string& tag, const std::string& textureLocation);

  std::array<std::string, 8> tagGroup;
  Paths textureResource;
  // Beyond the eight slots: the pin end's curtain, kickbacks and pit, per theme.
  PinEndDressing::Paths pinEndResource;

 private:
  void ApplyTextures();
  static void ReleaseUnusedAssets(engine::Engine& engine);
};

}  // namespace Pindrake
