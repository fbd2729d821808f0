#pragma once
// Which drawing makes which atlas element. Each art file adds its elements.
#include "Picture.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace assetgen::atlases {

using ArtFn = std::function<void(Picture&)>;
using ArtBook = std::map<std::string, ArtFn, std::less<>>;

void AddButtonElements(ArtBook& book);
void AddPanelElements(ArtBook& book);
void AddPinElements(ArtBook& book);
void AddBadgeElements(ArtBook& book);
void AddHelpElements(ArtBook& book);
void AddMenuElements(ArtBook& book);
void AddBallPictureElements(ArtBook& book);
void AddSurvivalElements(ArtBook& book);
void AddGoalElements(ArtBook& book);

// All elements; throws for a name without a drawing.
const ArtFn& ArtFor(std::string_view element);

}  // namespace assetgen::atlases
