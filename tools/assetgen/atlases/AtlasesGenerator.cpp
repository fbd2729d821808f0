// Draws every UI atlas at every resolution and writes the sheets.
#include "AtlasCatalogue.h"
#include "AtlasSheet.h"
#include "ElementArt.h"
#include "Generator.h"
#include "common/ParallelFor.h"

#include <algorithm>

namespace assetgen::atlases {

namespace {

struct SheetJob {
  const AtlasEntry* atlas;
  Resolution resolution;
  std::vector<DrawnElement> elements;
};

void GenerateAtlases(const Context& ctx) {
  std::vector<SheetJob> sheets;
  for (const auto& atlas : AtlasCatalogue()) {
    for (const auto& resolution : kResolutions) {
      SheetJob job{&atlas, resolution, {}};
      for (const auto& e : atlas.elements)
        job.elements.push_back({std::string(e.name), Picture(e.width, e.height, resolution.scale)});
      sheets.push_back(std::move(job));
    }
  }
  // Every element is drawn on its own, biggest first so the cores finish together.
  std::vector<DrawnElement*> work;
  for (auto& sheet : sheets)
    for (auto& e : sheet.elements) work.push_back(&e);
  std::stable_sort(work.begin(), work.end(), [](const DrawnElement* a, const DrawnElement* b) {
    return size_t(a->picture.width()) * size_t(a->picture.height()) > size_t(b->picture.width()) * size_t(b->picture.height());
  });
  ParallelFor(work.size(), [&](size_t i) { ArtFor(work[i]->name)(work[i]->picture); });
  ParallelFor(sheets.size(), [&](size_t i) {
    WriteAtlasSheet(ctx, std::string(sheets[i].atlas->name), std::string(sheets[i].resolution.suffix), sheets[i].elements);
  });
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("atlases", GenerateAtlases);

}  // namespace assetgen::atlases
