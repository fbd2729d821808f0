/*
 * Looks up an element's drawing by name in a book that the art files' Add functions fill once, on
 * the first call; a name without an entry throws.
 */
#include "ElementArt.h"

#include <stdexcept>

namespace assetgen::atlases {

const ArtFn& ArtFor(std::string_view element) {
  static const ArtBook book = [] {
    ArtBook b;
    AddButtonElements(b);
    AddPanelElements(b);
    AddPinElements(b);
    AddBadgeElements(b);
    AddHelpElements(b);
    AddMenuElements(b);
    AddBallPictureElements(b);
    AddSurvivalElements(b);
    AddGoalElements(b);
    return b;
  }();
  const auto it = book.find(element);
  if (it == book.end()) throw std::runtime_error("no drawing for atlas element " + std::string(element));
  return it->second;
}

}  // namespace assetgen::atlases
