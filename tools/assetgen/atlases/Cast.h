#pragma once
// The six computer opponents as the pictures show them: who is drawn how, the
// colours of their spotlight and name plate, and where the face is, so the
// icon and the scoreboard badge can be cut from the same drawing.
#include "Picture.h"
#include "TextShape.h"

#include <string_view>
#include <vector>

namespace assetgen::atlases::cast {

struct CastMember {
  std::string_view name;  // the profile's "image"
  std::string plate;      // what the name plate says
  TextStyle plateStyle;
  Rgba colour;            // name plate and badge ring
  Rgba light, dark;       // spotlight, centre and edge
  Vec2 face;              // centre of the face in the portrait
  float faceRadius;       // half the icon's window
  void (*draw)(Picture&);
  bool boss = false;      // the last of every pass: a stormier spotlight and plate
};

void DrawDot(Picture& p);
void DrawPip(Picture& p);
void DrawBruno(Picture& p);
void DrawMarisol(Picture& p);
void DrawReggie(Picture& p);
void DrawZorb(Picture& p);

const std::vector<CastMember>& Cast();
// The spotlight, then the figure.
void DrawPortrait(Picture& p, const CastMember& who);
// The face in a ringed disc filling the picture.
void DrawBadge(Picture& p, const CastMember& who);

}  // namespace assetgen::atlases::cast
