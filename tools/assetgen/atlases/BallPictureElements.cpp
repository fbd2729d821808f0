// Pictures of the 72 ball skins for the menus: each skin's own recipe,
// evaluated on a lit sphere turned so a drilled ball shows its grip.
#include "AtlasCatalogue.h"
#include "Effects.h"
#include "ElementArt.h"
#include "textures/BallSkin.h"

#include <memory>

namespace assetgen::atlases {

namespace {

// From the viewer's frame (x right, y up, z towards the viewer) to the
// skin's: tipped forward so the finger holes sit above the middle and the
// thumb hole below, and turned a little for some depth.
Vec3 ToSkin(Vec3 n) {
  constexpr float kPitch = 0.6f, kYaw = 0.3f;
  const float cp = std::cos(kPitch), sp = std::sin(kPitch), cy = std::cos(kYaw), sy = std::sin(kYaw);
  const Vec3 pitched{n.x, n.y * cp - n.z * sp, n.y * sp + n.z * cp};
  return {pitched.x * cy + pitched.z * sy, pitched.y, -pitched.x * sy + pitched.z * cy};
}

void DrawBall(Picture& p, const textures::BallSkin& skin) {
  const Vec2 c = p.centre() - Vec2{0.0f, 0.6f};
  const float r = p.size().x * 0.5f - 2.2f;
  const Sdf ball = Circle(c, r);
  const Vec3 light = glm::normalize(Vec3(-0.45f, 0.6f, 0.66f));
  const Vec3 half = glm::normalize(light + Vec3(0.0f, 0.0f, 1.0f));
  // Two by two samples a pixel: the finer patterns stay clean at scale 1.
  const float sub = 0.25f / float(p.scale());
  const Paint lit = [=](Vec2 q) {
    Rgba sum(0.0f);
    for (float dy : {-sub, sub})
      for (float dx : {-sub, sub}) {
        const Vec2 d = (q + Vec2{dx, dy} - c) / r;
        const float z2 = 1.0f - Dot(d, d);
        const Vec3 n = z2 > 0.0f ? Vec3(d.x, -d.y, std::sqrt(z2)) : glm::normalize(Vec3(d.x, -d.y, 0.0f));
        const Rgba base = textures::BallSkinColor(skin, glm::normalize(ToSkin(n)));
        const float diffuse = std::max(0.0f, glm::dot(n, light));
        const float rim = std::pow(1.0f - std::max(0.0f, n.z), 3.0f);
        const float gloss = std::pow(std::max(0.0f, glm::dot(n, half)), 60.0f);
        Rgba shaded = Scale(base, 0.32f + 0.78f * diffuse);
        shaded = Mix(shaded, Rgba(0.75f, 0.85f, 1.0f, 1.0f), 0.18f * rim);
        shaded = Mix(shaded, kWhite, 0.85f * gloss);
        sum += shaded;
      }
    return glm::min(sum * 0.25f, Rgba(1.0f));
  };
  DropShadow(p, ball, {0.0f, 1.2f}, 1.8f, Rgba(0, 0, 0, 0.45f));
  p.Fill(ball, lit);
  p.Fill(Outline(ball, 0.35f), Rgba(0.02f, 0.03f, 0.08f, 0.55f));
}

}  // namespace

void AddBallPictureElements(ArtBook& book) {
  const auto skins = std::make_shared<std::vector<textures::BallSkin>>(textures::BallSkinCatalogue());
  for (int i = 0; i < kBallPictureCount; ++i)
    book[BallPictureName(i)] = [skins, i](Picture& p) { DrawBall(p, (*skins)[size_t(i)]); };
}

}  // namespace assetgen::atlases
