/*
 * Builds portrait pieces by layering fills on the Picture, so call order decides what covers what.
 * Part lays paint and then an inked edge, and the larger pieces go through it, mostly with Lit as
 * the paint. Face fixes an eye line first and hangs cheeks, brows, nose and mouth from it, calling
 * Eye and OpenSmile for the details. BustShape only returns a shape, which the caller paints and
 * can reuse as a clip.
 */
#include "CharacterKit.h"

#include "Effects.h"

namespace assetgen::atlases::cast {

Paint Lit(Rgba colour, Vec2 centre, float radius) {
  // The gradient starts about 0.71 radius up and left of the centre, so the far edge of a circle
  // lies 1.71 radii away, 0.9 of the gradient's reach, and stops just short of the darkest stop.
  return RadialGradient(centre - Vec2{0.45f, 0.55f} * radius, radius * 1.9f,
                        {{0.0f, Shaded(colour, 1.22f)}, {0.45f, colour}, {1.0f, Shaded(colour, 0.72f)}});
}

void Part(Picture& p, const Sdf& shape, const Paint& paint, float ink) {
  p.Fill(shape, paint);
  // Ink goes over the paint; an ink of 0 leaves the shape without an edge.
  if (ink > 0.0f) p.Fill(Outline(shape, ink * 0.5f), kInk);
}

void Part(Picture& p, const Sdf& shape, Rgba colour, float ink) { Part(p, shape, Solid(colour), ink); }

void Eye(Picture& p, Vec2 centre, float size, Rgba iris, Vec2 look) {
  const Sdf white = Ellipse(centre, Vec2{4.3f, 5.2f} * size);
  Part(p, white, VerticalGradient(centre.y - 5.0f * size, centre.y + 5.0f * size, kWhite, Hex(0xDCE3EE)), 0.8f);
  // `look` is scaled by the eye's size, so one value gives the same gaze on small and large faces.
  // Pupil and glints are placed from this centre and move with the iris, while the clip keeps them
  // inside the white.
  const Vec2 irisCentre = centre + look * size + Vec2{0.0f, 0.6f * size};
  const Sdf irisShape = Circle(irisCentre, 3.1f * size);
  p.Fill(irisShape, RadialGradient(irisCentre - Vec2{0, 1.2f} * size, 3.4f * size, {{0.0f, Shaded(iris, 1.5f)}, {1.0f, iris}}),
         {.clip = &white});
  p.Fill(Circle(irisCentre, 1.7f * size), Hex(0x120C0A), {.clip = &white});
  p.Fill(Circle(irisCentre + Vec2{-1.1f, -1.3f} * size, 1.0f * size), kWhite, {.clip = &white});
  p.Fill(Circle(irisCentre + Vec2{1.0f, 1.0f} * size, 0.45f * size), Rgba(1, 1, 1, 0.8f), {.clip = &white});
}

void OpenSmile(Picture& p, Vec2 centre, float halfWidth, float depth) {
  // The lower half of an ellipse: a wide, open, happy mouth.
  const Sdf mouth = Intersect(Ellipse(centre, {halfWidth, depth}), RoundedRect(centre + Vec2{0, depth * 0.5f}, {halfWidth + 1, depth * 0.5f}, 0));
  Part(p, mouth, Hex(0x7A1F24), 0.8f);
  // The tongue runs from 0.4 to 1.3 of the depth; the clip trims what hangs below the lip.
  p.Fill(Ellipse(centre + Vec2{0, depth * 0.85f}, {halfWidth * 0.55f, depth * 0.45f}), Hex(0xE86A70), {.clip = &mouth});
  p.Fill(RoundedRect(centre + Vec2{0, depth * 0.12f}, {halfWidth * 0.8f, depth * 0.14f}, depth * 0.1f), kWhite, {.clip = &mouth});
}

void Face(Picture& p, const FaceLook& f) {
  const Vec2 c = f.centre, r = f.radii;
  const Rgba skinDark = Shaded(f.skin, 0.82f);
  if (f.ears) {
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 ear = c + Vec2{side * r.x * 0.97f, r.y * 0.05f};
      Part(p, Ellipse(ear, {r.x * 0.2f, r.y * 0.24f}), Lit(f.skin, ear, r.x * 0.22f));
      p.Fill(Ellipse(ear + Vec2{-side * 0.5f, 0}, {r.x * 0.09f, r.y * 0.13f}), skinDark);
    }
  }
  const Sdf head = Ellipse(c, r);
  Part(p, head, Lit(f.skin, c, r.x), 0.9f);
  // Every feature below is placed from this line, so eyeHeight moves the whole expression, not
  // just the eyes.
  const float eyeY = c.y + r.y * (0.02f + f.eyeHeight);
  const float gap = r.x * f.eyeGap;
  if (f.blush)
    for (float side : {-1.0f, 1.0f})
      p.Fill(Ellipse({c.x + side * r.x * 0.58f, eyeY + r.y * 0.34f}, {r.x * 0.17f, r.y * 0.1f}), Rgba(0.95f, 0.35f, 0.4f, 0.35f),
             {.softness = 1.5f, .clip = &head});
  // Eye sizes are tuned for a head 24 points in half width; at 26, an eyeSize of 0.95 becomes
  // about 1.03.
  const float eye = f.eyeSize * r.x / 24.0f;
  for (float side : {-1.0f, 1.0f}) {
    Eye(p, {c.x + side * gap, eyeY}, eye, f.iris, {0.4f, 0.0f});
    // Brows lifted in a friendly arch, or tilted in.
    const Vec2 b{c.x + side * gap, eyeY - 8.0f * eye};
    // With y down, negative angles lie above the centre, so this arc bows upwards, its top 9.4 eye
    // units above the eye line.
    const Sdf brow = Arc(b + Vec2{0, 3.2f * eye}, 4.6f * eye, -kPi * 0.78f, -kPi * 0.22f, 0.75f * eye);
    p.Fill(Rotate(brow, b, side * -f.browTilt), WithAlpha(Shaded(f.skin, 0.4f), 0.85f));
  }
  const Vec2 nose{c.x + r.x * 0.04f, eyeY + r.y * 0.26f};
  p.Fill(Ellipse(nose, {r.x * 0.11f, r.y * 0.075f}), skinDark);
  p.Fill(Circle(nose + Vec2{-r.x * 0.03f, -r.y * 0.025f}, r.x * 0.035f), Rgba(1, 1, 1, 0.45f));
  OpenSmile(p, {c.x, eyeY + r.y * 0.44f}, r.x * 0.3f * f.smile, r.y * 0.2f);
}

Sdf BustShape(Vec2 neck, float shoulderHalfWidth, float shoulderY) {
  const float foot = kPortraitSize.y - 3.0f;
  // The box reaches 16 points below the foot so that the cut takes off nearly all of the rounding
  // at its lower corners. With shoulderY 140 it spans 140 to 189 and is cut flat at 173.
  const Sdf shoulders = RoundedRect({neck.x, (shoulderY + foot) * 0.5f + 8.0f}, {shoulderHalfWidth, (foot - shoulderY) * 0.5f + 8.0f}, 18.0f);
  const Sdf cut = RoundedRect({neck.x, foot + 50.0f}, {200.0f, 50.0f}, 0.0f);
  return Subtract(shoulders, cut);
}

void Neck(Picture& p, Vec2 top, float halfWidth, float length, Rgba skin) {
  Part(p, RoundedRect(top + Vec2{0, length * 0.5f}, {halfWidth, length * 0.5f}, halfWidth * 0.5f), Shaded(skin, 0.86f));
}

void Spotlight(Picture& p, Vec2 centre, float radius, Rgba light, Rgba dark) {
  const Sdf disc = Circle(centre, radius);
  DropShadow(p, disc, {0, 1.5f}, 3.0f, Rgba(0, 0, 0, 0.35f));
  // The gradient is raised by 0.35 radius and reaches 1.35, so full `dark` falls exactly on the
  // disc's lowest point.
  p.Fill(disc, RadialGradient(centre - Vec2{0, radius * 0.35f}, radius * 1.35f, {{0.0f, light}, {1.0f, dark}}));
  p.Fill(Outline(Grow(disc, -1.6f), 0.5f), Rgba(1, 1, 1, 0.35f));
  p.Fill(Outline(disc, 0.7f), WithAlpha(Shaded(dark, 0.5f), 0.9f));
}

}  // namespace assetgen::atlases::cast
