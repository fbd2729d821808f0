#pragma once
// The UI's colours, kept in one place so every atlas looks of a piece.
#include "common/Colour.h"

namespace assetgen::atlases::palette {

constexpr Rgba kBlue = Hex(0x2F86EB);
// Deeper than kBlue, so light label text on a text button reads (>= 4.5:1).
constexpr Rgba kButtonBlue = Hex(0x174CA6);
constexpr Rgba kOrange = Hex(0xFF9A1F);
constexpr Rgba kGreen = Hex(0x2FBF5A);
constexpr Rgba kRed = Hex(0xEE4B4B);
constexpr Rgba kPurple = Hex(0x8A5CF0);
constexpr Rgba kTeal = Hex(0x14B3A8);
constexpr Rgba kSky = Hex(0x33A6F2);
constexpr Rgba kIndigo = Hex(0x4A63CF);
constexpr Rgba kAmber = Hex(0xF4A52A);
constexpr Rgba kSlate = Hex(0x42557A);
constexpr Rgba kPinWhite = Hex(0xF7F4EE);
constexpr Rgba kPinRed = Hex(0xD8323A);
constexpr Rgba kNavy = Hex(0x0E1A36);
constexpr Rgba kFrame = Hex(0xC9DEFF);
constexpr Rgba kGoldLight = Hex(0xFFE68A);
constexpr Rgba kGold = Hex(0xF4B626);
constexpr Rgba kGoldDark = Hex(0xB8740C);
constexpr Rgba kSilverLight = Hex(0xF4F7FB);
constexpr Rgba kSilver = Hex(0xB9C3CF);
constexpr Rgba kSilverDark = Hex(0x76808E);
constexpr Rgba kBronzeLight = Hex(0xF6C18E);
constexpr Rgba kBronze = Hex(0xD0803F);
constexpr Rgba kBronzeDark = Hex(0x8C4E1F);
constexpr Rgba kWood = Hex(0xE9C48C);
constexpr Rgba kWoodDark = Hex(0xC89A5E);
constexpr Rgba kBallBlue = Hex(0x3157D8);
// Bowlers 1 to 4, on their result-page badges and their scoreboards.
constexpr Rgba kBowlers[4] = {kRed, kBlue, kGreen, kOrange};

}  // namespace assetgen::atlases::palette
