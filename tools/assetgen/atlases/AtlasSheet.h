#pragma once
// Packs drawn elements into one picture and writes it with the descriptor the
// engine's atlas loader reads.
#include "Picture.h"

#include <string>
#include <vector>

namespace assetgen {
struct Context;
}

namespace assetgen::atlases {

struct DrawnElement {
  std::string name;
  Picture picture;
};

constexpr int kElementPadding = 2;
constexpr int kMaxAtlasSide = 4096;

// Writes "<atlas><suffix>.png" and "<atlas><suffix>.json" under the output root.
void WriteAtlasSheet(const Context& ctx, const std::string& atlas, const std::string& suffix,
                     const std::vector<DrawnElement>& elements);

}  // namespace assetgen::atlases
