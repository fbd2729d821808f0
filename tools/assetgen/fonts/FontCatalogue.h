#pragma once
// The bitmap fonts the game loads, the faces they are cut from and the
// characters they must hold.
#include <string>
#include <vector>

namespace assetgen::fonts {

// One outline face in a font's fallback chain.
struct FaceSpec {
  std::string file;      // TrueType file on the build machine
  int pixelsAtScale4;    // em size in atlas pixels at resource scale 4
  float embolden = 0.0f; // extra stroke weight as a fraction of the em (thin faces beside bold ones)
};

struct FontSpec {
  std::string name;               // asset name under FontAtlases/
  std::vector<FaceSpec> faces;    // first face that has a character draws it; the first sets the line metrics
  std::vector<std::string> tables;// language codes whose string tables must be covered; "*" = every table
  std::vector<std::string> keys = {};  // only these keys' texts of those tables; empty = every key
  bool perResolution = true;      // one variant per resolution suffix, else a single unsuffixed font
  // Latin-1 and the whole basic alphabet of a script in use, where a face has
  // them; a font cut for a few known texts goes without.
  bool alphabets = true;
  std::string alsoRequired = {};  // characters it draws beyond ASCII and the tables' texts
};

// Resolution levels of the 2D stage: asset suffix and resource scale.
struct ResolutionLevel {
  std::string suffix;
  int resourceScale;
};

const std::vector<FontSpec>& FontCatalogue();
const std::vector<ResolutionLevel>& ResolutionLevels();

// Em size of a face at a resource scale (scale 4 is the full size).
int PixelSize(const FaceSpec& face, int resourceScale);

}  // namespace assetgen::fonts
