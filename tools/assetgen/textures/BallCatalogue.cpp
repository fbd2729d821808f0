// The ball skins. Families are listed apart and dealt out in turn, so the
// carousel alternates between kinds of ball.
#include "BallSkin.h"

#include <stdexcept>

namespace assetgen::textures {

namespace {

// An accent colour meaning "no accent": painted with zero alpha.
constexpr uint32_t kNoAccent = 0xff000000u;

// Builds one skin from a row of the table. The trailing arguments are positional, so a row that
// wants its own axis has to spell out scale and count as well, even when they equal the defaults.
BallSkin Make(BallPattern pattern, uint32_t a, uint32_t b, uint32_t c, uint32_t seed, float scale = 1.0f, int count = 6,
              Vec3 axis = Vec3(0, 1, 0)) {
  // The drilled and rainbow flags are not touched here and keep the defaults of BallSkin; the two
  // wrappers below turn them on.
  BallSkin s;
  s.pattern = pattern;
  s.a = Hex(a);
  s.b = Hex(b);
  // The marker is compared before conversion because it has bits above the 24 used by the table's
  // colours, so it cannot be mistaken for one of them. Plain 0 is therefore a real black accent,
  // while kNoAccent yields zero in all four channels.
  s.c = c == kNoAccent ? Rgba(0.0f) : Hex(c);
  s.seed = seed;
  s.scale = scale;
  s.count = count;
  s.axis = axis;
  return s;
}

// Works on its own copy and returns it, so it can wrap a Make call inside the table. The solid and
// pearl families use it on every row.
BallSkin Drilled(BallSkin s) {
  s.drilled = true;
  return s;
}

// Wraps a row in the same way as Drilled. The striped row that uses it passes 0 for all three
// colours.
BallSkin Rainbow(BallSkin s) {
  s.rainbow = true;
  return s;
}

using P = BallPattern;

// The order of families and the order of rows inside each one together decide where a skin lands
// in the final list. Adding or removing a row moves every skin dealt after it, even when the
// change is at the end of a family. No two rows share a seed, so a new row should bring an unused
// one.
std::vector<std::vector<BallSkin>> Families() {
  // Axes for patterns that should not stand upright. They are not unit length, tilt being about
  // 1.08 long, and Make stores them unchanged.
  const Vec3 tilt(0.35f, 1.0f, 0.2f), slant(1.0f, 0.6f, 0.3f), side(1.0f, 0.1f, 0.0f);
  return {
      {
          Drilled(Make(P::Solid, 0x14245c, 0, 0xc8d2ff, 11)),
          Drilled(Make(P::Solid, 0xa3121f, 0, 0xffd0d0, 12)),
          Drilled(Make(P::Solid, 0x5fae2e, 0, 0xf0ffd8, 13)),
          Drilled(Make(P::Solid, 0x121214, 0, 0xd0d0d0, 14)),
          Drilled(Make(P::Solid, 0xe8731a, 0, 0xfff0d8, 15)),
          Drilled(Make(P::Solid, 0x4b1c7a, 0, 0xe8d8ff, 16)),
      },
      {
          Drilled(Make(P::Pearl, 0x1b8a8f, 0xe6fbff, 0xffffff, 21)),
          Drilled(Make(P::Pearl, 0xd9578a, 0xffe6f0, 0xffffff, 22)),
          Drilled(Make(P::Pearl, 0xc9962a, 0xfff3cf, 0xffffff, 23)),
          Drilled(Make(P::Pearl, 0x5d5f6e, 0xc9b8e8, 0xffffff, 24, 1.4f)),
          Drilled(Make(P::Pearl, 0x8c0f1e, 0xff8fa3, 0xffd6de, 25, 0.8f)),
          Drilled(Make(P::Pearl, 0x137a43, 0xb6f5cf, 0xffffff, 26, 1.2f)),
          Drilled(Make(P::Pearl, 0x1746b3, 0x9fd0ff, 0xffffff, 27)),
          Drilled(Make(P::Pearl, 0x0e0f14, 0x3b5a80, 0x9fc0e8, 28, 1.5f)),
      },
      {
          Make(P::Marble, 0xf2f0ec, 0xd8d5cf, 0x6d6a66, 31),
          Make(P::Marble, 0x141414, 0x2b2520, 0xd9a838, 32),
          Make(P::Marble, 0x2456b8, 0xe8f0ff, 0xffffff, 33, 1.3f),
          Make(P::Marble, 0x0f5e3a, 0x1c2b22, 0x9ef0c0, 34),
          Make(P::Marble, 0xb3121f, 0x2a0a0e, 0xffb0a0, 35, 0.8f),
          Make(P::Marble, 0x6a2fb0, 0xf1e6ff, 0xffffff, 36, 1.2f),
          Make(P::Marble, 0xe07b1f, 0x5a2a0c, 0xffe0a0, 37),
          Make(P::Marble, 0x0f6c73, 0x14214a, 0x9ffcff, 38, 1.5f),
          Make(P::Marble, 0xf5b8cf, 0xfff4f8, 0xb0406a, 39),
      },
      {
          Make(P::Swirl, 0xd8201f, 0xffd23a, 0xffffff, 41, 1.0f, 3),
          Make(P::Swirl, 0x1852c4, 0xf4f8ff, 0x0a1a40, 42, 1.5f, 2, tilt),
          Make(P::Swirl, 0x2e9e4f, 0x6b2fa6, 0xf0f0f0, 43, 0.8f, 4, slant),
          Make(P::Swirl, 0xf07c22, 0x138a8a, 0xfff0d0, 44, 2.0f, 3, side),
          Make(P::Swirl, 0xff5fa2, 0x141414, 0xffffff, 45, 1.2f, 5),
          Make(P::Swirl, 0x18d6f0, 0xe8208c, 0xffffff, 46, 1.0f, 2, slant),
          Make(P::Swirl, 0x1a1a1a, 0xd7e8f5, 0x5a6a80, 48, 0.6f, 6, tilt),
      },
      {
          Make(P::Stripes, 0xc8121f, 0xf6f6f6, 0x141414, 51, 1.0f, 6),
          Make(P::Stripes, 0x1a3c9e, 0xffd23a, kNoAccent, 52, 1.0f, 8, tilt),
          Make(P::Stripes, 0x1f7a3a, 0xf4f4ea, 0xd9a838, 53, 1.0f, 4, side),
          Make(P::Stripes, 0x5a2a90, 0xc9ccd6, 0x141414, 55, 1.0f, 5, slant),
          Rainbow(Make(P::Stripes, 0, 0, 0, 56, 1.0f, 12, tilt)),
      },
      {
          Make(P::Zigzag, 0x141414, 0xf08c1a, 0xffe066, 57, 1.0f, 5),
          Make(P::Helix, 0xf6f6f2, 0xd8201f, 0x141414, 58, 1.0f),
          Make(P::Helix, 0x0b2d5e, 0x19c7b8, 0xffffff, 59, 0.6f, 6, side),
      },
      {
          Make(P::Sparkle, 0x0c0c10, 0x24242e, 0xe8eef8, 61),
          Make(P::Sparkle, 0x0d2a8c, 0x2a6ad8, 0xf0f4ff, 62),
          Make(P::Sparkle, 0x3a0f6a, 0x7a2fb8, 0xffd76a, 63),
          Make(P::Sparkle, 0x7a0a12, 0xd0202c, 0xffcf5a, 64),
          Make(P::Sparkle, 0x0c4a26, 0x2fa45a, 0xffffff, 65, 1.3f),
          Make(P::Sparkle, 0xd94c8c, 0xffa8cf, 0xffffff, 66),
          Make(P::Sparkle, 0x0b5a62, 0x1fa6a8, 0xffcf5a, 67, 0.8f),
      },
      {
          Make(P::TwoTone, 0xc8121f, 0x141414, 0xf0f0f0, 71, 1.0f, 3),
          Make(P::TwoTone, 0x1852c4, 0xf4f6fa, 0xffd23a, 72, 1.0f, 2, slant),
          Make(P::TwoTone, 0x2a9e3a, 0xffd23a, 0x141414, 73, 1.0f, 4, tilt),
          Make(P::TwoTone, 0x5a2a90, 0xf07c22, 0xffffff, 74, 1.0f, 5, side),
          Make(P::TwoTone, 0x101010, 0xf2f2f2, 0xd8201f, 75, 1.0f, 1),
          Make(P::TwoTone, 0x138a8a, 0xff8fb8, 0xfff6e0, 76, 1.0f, 3, slant),
      },
      {
          Make(P::Dots, 0xc8121f, 0xffffff, kNoAccent, 81, 1.0f, 40),
          Make(P::Dots, 0x1a3c9e, 0xffd23a, kNoAccent, 82, 0.8f, 90),
          Make(P::Dots, 0xf4f4f0, 0x141414, kNoAccent, 83, 1.1f, 24),
          Make(P::Dots, 0x5a2a90, 0xff8fc8, 0xffffff, 84, 1.0f, 30),
      },
      {
          Make(P::Nebula, 0x05051a, 0x6a2fd0, 0x2fa8ff, 91),
          Make(P::Nebula, 0x120405, 0xd0301f, 0xffb02f, 92, 1.2f),
          Make(P::Nebula, 0x02100e, 0x1fa07a, 0x9ff04a, 93, 0.8f),
          Make(P::Nebula, 0x0a0418, 0xff5fa8, 0x4fd8ff, 94, 1.4f),
      },
      {
          Make(P::Camo, 0x4a5a2a, 0x2a3318, 0x8a7a4a, 101),
          Make(P::Camo, 0xc9ab78, 0x8a6a3a, 0xe8d8b0, 102, 1.2f),
          Make(P::Camo, 0xeef2f6, 0x9aa8b8, 0x4a5a6e, 103, 0.9f),
      },
      {
          Make(P::Planet, 0xc98a4a, 0xf0dcb8, 0x8a4a22, 111),
          Make(P::Planet, 0x3a7ad8, 0xbfe8ff, 0x1a3a8a, 112, 0.8f, 6, tilt),
          Make(P::Planet, 0xd0301f, 0xffb02f, 0x4a0a0a, 113, 1.3f, 6, slant),
      },
      {
          Make(P::Crackle, 0x140806, 0x3a140a, 0xff8a1f, 121),
          Make(P::Crackle, 0x1a4a8a, 0x6ab0e8, 0xf4fbff, 122, 0.8f),
          Make(P::Crackle, 0x0a3a22, 0x1f7a4a, 0xe8c14a, 123, 1.3f),
      },
      {
          Make(P::Facets, 0x6ad0ff, 0x1a5ab8, 0xf4fbff, 131, 1.0f, 48),
          Make(P::Facets, 0xb0205a, 0xff7aa8, 0xffe0ea, 132, 1.0f, 90),
          Make(P::TieDye, 0, 0, 0, 133, 1.0f, 2, tilt),
          Make(P::TieDye, 0, 0, 0, 134, 0.6f, 3, side),
      },
  };
}

}  // namespace

// Deals the families out like cards: round 0 takes the first row of each family, round 1 the
// second, and so on. With 14 families the second solid ball lands at index 14, right after the
// first tie-dye or facet row of round 0.
std::vector<BallSkin> BallSkinCatalogue() {
  auto families = Families();
  std::vector<BallSkin> skins;
  // Has no end condition because the families differ in length; the check at the bottom of the
  // body stops it.
  for (size_t round = 0;; ++round) {
    // Remembered so that a round which adds nothing can be recognised.
    const size_t before = skins.size();
    // Families that have run out are skipped and the rest close up. The shortest have three rows,
    // so the first three rounds deal 14 skins each and round 3 only 10.
    for (auto& family : families)
      if (round < family.size()) skins.push_back(family[round]);
    // An empty round means every family is used up, since a family that has run out cannot return
    // in a later round. The longest has nine rows, so rounds 0 to 8 deal skins and round 9 ends
    // the loop.
    if (skins.size() == before) break;
  }
  // The table holds 72 rows, and the count is declared apart from it. Changing the number of rows
  // without changing kBallSkinCount stops generation here instead of returning a list of another
  // length.
  if (skins.size() != size_t(kBallSkinCount)) throw std::runtime_error("ball skin catalogue has the wrong number of skins");
  return skins;
}

}  // namespace assetgen::textures
