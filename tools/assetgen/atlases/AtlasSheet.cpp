/*
 * Lays out finished pictures on one sheet, copies them in and writes the PNG with a JSON
 * descriptor of where each element landed.
 */
#include "AtlasSheet.h"

#include "EdgeBleed.h"
#include "Generator.h"
#include "common/ShelfPacker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace assetgen::atlases {

void WriteAtlasSheet(const Context& ctx, const std::string& atlas, const std::string& suffix,
                     const std::vector<DrawnElement>& elements) {
  std::vector<RectSize> sizes;
  // The sizes go in element order, so packing.rects[i] belongs to elements[i] below.
  for (const auto& e : elements) sizes.push_back({e.picture.width(), e.picture.height()});
  const Packing packing = PackShelves(sizes, kElementPadding, kMaxAtlasSide, SheetWidths::MultiplesOf64, "atlas elements");

  // Four bytes a pixel; zeros leave the gaps between elements transparent.
  std::vector<uint8_t> sheet(size_t(packing.width) * size_t(packing.height) * 4, 0);
  // The ordered variant keeps elements in insertion order instead of sorting them by name.
  nlohmann::ordered_json rects = nlohmann::ordered_json::object();
  for (size_t i = 0; i < elements.size(); ++i) {
    const PackedRect& r = packing.rects[i];
    CopyToSheet(sheet, packing.width, r, elements[i].picture.Rgba8());
    rects[elements[i].name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
  }
  BleedEdges(sheet, packing.width, packing.height, 3);

  const std::string base = atlas + suffix;
  WritePng(ctx.Prepare(base + ".png"), packing.width, packing.height, sheet);
  nlohmann::ordered_json doc;
  doc["texture"] = base + ".png";
  doc["width"] = packing.width;
  doc["height"] = packing.height;
  doc["elements"] = rects;
  std::ofstream out(ctx.Prepare(base + ".json"));
  out << doc.dump(1) << '\n';
  // One test after writing covers both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + base + ".json");
}

}  // namespace assetgen::atlases
