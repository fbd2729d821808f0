/*
 * Builds the lane, pins, ball, sign, camera and light from generated meshes and textures, with no
 * asset files named here. BuildRenderDemoScene does the assembly: PinSpots gives the pin
 * positions, PinProfile the outline that is turned into the pin mesh, and the two texture
 * functions paint the boards and the neck rings. It returns pointers to the objects other demos
 * extend, and the registered scene simply drops them. The lane's surface is y 0 throughout, and
 * the layout runs from the bowler towards -z.
 */
#include "app/RenderDemoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace app {

using namespace demo;

namespace {

constexpr int kBoards = 39;
constexpr float kGutterWidth = 10.7f;
constexpr float kGutterDepth = 2.2f;
// Pin profile: base, belly, neck and head (diameters in units) at their heights.
constexpr float kBaseRadius = 2.35f * 0.5f;
// PinProfile divides by the gaps between these heights, so they must keep rising: belly, neck,
// head, then kPinHeight.
constexpr float kBellyRadius = 5.51f * 0.5f, kBellyHeight = 5.2f;
constexpr float kNeckRadius = 2.06f * 0.5f, kNeckHeight = 11.6f;
constexpr float kHeadRadius = 2.95f * 0.5f, kHeadHeight = 15.6f;
// Two red rings round the neck, as heights (bottom, top).
constexpr float kStripes[2][2] = {{10.2f, 10.75f}, {11.25f, 11.8f}};

uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Maple boards across the lane with dark seams; one texture spans the lane's width.
std::shared_ptr<engine::Texture> BoardsTexture() {
  constexpr int kPerBoard = 8, kHeight = 64;
  const int width = kBoards * kPerBoard;
  std::vector<uint8_t> px(size_t(width) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < width; ++x) {
      const int board = x / kPerBoard;
      // Cheap deterministic variation per board and along the grain.
      const float tone = 0.92f + 0.08f * std::sin(float(board) * 12.9898f);
      const float grain = 0.04f * std::sin(float(y) * 0.6f + float(board) * 3.1f + std::sin(float(x) * 1.7f));
      // Only the first of a board's eight texels is dark, so neighbouring boards share one seam.
      const bool seam = x % kPerBoard == 0;
      // Tone stays within 0.84 to 1.0 and grain within 0.04 either way, so k peaks at 1.04 and the
      // brightest red is about 0.89, clear of Byte's clamp.
      const float k = (seam ? 0.7f : 1.0f) * (tone + grain);
      uint8_t* p = &px[(size_t(y) * size_t(width) + size_t(x)) * 4];
      p[0] = Byte(0.86f * k);
      p[1] = Byte(0.66f * k);
      p[2] = Byte(0.44f * k);
      p[3] = 255;
    }
  auto t = std::make_shared<engine::Texture>(width, kHeight, std::move(px));
  t->name = "DemoBoards";
  return t;
}

// White with the red neck rings, v along the pin's height.
std::shared_ptr<engine::Texture> PinTexture() {
  constexpr int kHeight = 256;
  std::vector<uint8_t> px(size_t(kHeight) * 4);
  for (int y = 0; y < kHeight; ++y) {
    // Samples the middle of each row, with row 0 at the base. A row covers about 0.068 units, so
    // the lower ring, 10.2 to 10.75, colours rows 151 to 158.
    const float h = (float(y) + 0.5f) / kHeight * kPinHeight;
    bool red = false;
    for (auto& s : kStripes) red = red || (h >= s[0] && h <= s[1]);
    uint8_t* p = &px[size_t(y) * 4];
    p[0] = red ? 200 : 245;
    p[1] = red ? 20 : 243;
    p[2] = red ? 30 : 238;
    p[3] = 255;
  }
  auto t = std::make_shared<engine::Texture>(1, kHeight, std::move(px));
  t->name = "DemoPin";
  t->wrap = engine::TextureWrap::Clamp;
  return t;
}

engine::GameObject* AddMesh(engine::Engine& e, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, const glm::vec3& position) {
  auto* o = e.CreateObject(name);
  o->SetPosition(position);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// A null shader means Lit. Each call makes a new material, so recolouring one later touches only
// the objects that share it.
std::shared_ptr<engine::Material> Coloured(const glm::vec4& colour, std::shared_ptr<const engine::Shader> shader = nullptr) {
  auto m = std::make_shared<engine::Material>(shader ? shader : engine::Shader::Lit());
  m->color = colour;
  return m;
}

}  // namespace

// Row r holds r + 1 pins centred on x 0, so the four rows fill the ten places exactly. Row 1 puts
// pins 2 and 3 at x 6.94 and -6.94, z -717.02; the last row runs from x 20.82 to -20.82 at z
// -741.06.
std::array<glm::vec3, 10> PinSpots() {
  std::array<glm::vec3, 10> spots{};
  int n = 0;
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i <= row; ++i)  // from the bowler's left (+x) to the right
      spots[size_t(n++)] = {(float(row) * 0.5f - float(i)) * kPinSpacing, 0.0f, kHeadPinZ - float(row) * kPinRowSpacing};
  return spots;
}

// Joins a quarter sine from base to belly, two eased curves through the neck to the head, and a
// crown. The curves meet at equal radii and run straight up at the belly, neck and head, so no
// crease shows there.
std::vector<glm::vec2> PinProfile() {
  std::vector<glm::vec2> profile;
  auto ease = [](float t) { return 0.5f - 0.5f * std::cos(glm::pi<float>() * t); };  // flat at both ends
  constexpr float kStep = 0.25f;
  // Stops at 15.5, the last step below the head height; the crown's first point supplies 15.6
  // itself.
  for (float y = 0.0f; y < kHeadHeight; y += kStep) {
    float r;
    if (y < kBellyHeight) {
      r = kBaseRadius + (kBellyRadius - kBaseRadius) * std::sin(0.5f * glm::pi<float>() * y / kBellyHeight);
    } else if (y < kNeckHeight) {
      // Halfway, at height 8.4, ease gives 0.5 and the radius is 1.8925, the mean of belly and
      // neck.
      r = kBellyRadius + (kNeckRadius - kBellyRadius) * ease((y - kBellyHeight) / (kNeckHeight - kBellyHeight));
    } else {
      r = kNeckRadius + (kHeadRadius - kNeckRadius) * ease((y - kNeckHeight) / (kHeadHeight - kNeckHeight));
    }
    profile.emplace_back(r, y);
  }
  // A rounded crown from the widest point of the head to the top.
  constexpr int kCrownSteps = 10;
  for (int i = 0; i <= kCrownSteps; ++i) {
    const float a = 0.5f * glm::pi<float>() * float(i) / kCrownSteps;
    // A quarter ellipse, 1.475 wide and 1.75 high, that ends at kPinHeight.
    profile.emplace_back(kHeadRadius * std::cos(a), kHeadHeight + (kPinHeight - kHeadHeight) * std::sin(a));
  }
  // The cosine of a rounded half pi is not exactly 0; forcing it puts the last point on the axis
  // so the top closes.
  profile.back().x = 0.0f;
  return profile;
}

RenderDemoObjects BuildRenderDemoScene(engine::Engine& e) {
  RenderDemoObjects out;
  // 110 - 450 = -340, which puts the far end of the lane at z -790.
  const float laneCentreZ = kLaneNearZ - kLaneLength * 0.5f;

  auto boards = std::make_shared<engine::Material>(engine::Shader::Lit());
  boards->mainTexture = BoardsTexture();
  // The second repeat is 900 / 48 = 18.75, so each copy of the texture covers a 48 by 48 square
  // and the boards are not stretched.
  out.floor = AddMesh(e, "AlleyFloor", engine::MakePlane(kLaneWidth, kLaneLength, {1.0f, kLaneLength / kLaneWidth}),
                      boards, {0.0f, 0.0f, laneCentreZ});
  out.floor->SetTag("AlleyFloor");

  auto gutterMaterial = Coloured({0.32f, 0.33f, 0.36f, 1.0f});
  for (float side : {1.0f, -1.0f}) {
    // The centre at x 29.35 puts the inner edge at 24, flush with the lane. The box is 1 high, so
    // the extra 0.5 leaves its top exactly kGutterDepth below the lane.
    AddMesh(e, side > 0 ? "GutterLeft" : "GutterRight", engine::MakeBox({kGutterWidth, 1.0f, kLaneLength}),
            gutterMaterial, {side * (kLaneWidth + kGutterWidth) * 0.5f, -kGutterDepth - 0.5f, laneCentreZ});
  }
  // Centred on the surface, the box stands 0.025 above it, which keeps its top from flickering
  // against the floor plane.
  AddMesh(e, "FoulLine", engine::MakeBox({kLaneWidth, 0.05f, 0.8f}), Coloured({0.1f, 0.1f, 0.1f, 1.0f}),
          {0.0f, 0.0f, 0.0f});
  // Half its thickness is added to the lane's end, so the front face sits at z -790.
  AddMesh(e, "PitBack", engine::MakeBox({kLaneWidth + 2 * kGutterWidth, 40.0f, 2.0f}),
          Coloured({0.08f, 0.08f, 0.1f, 1.0f}), {0.0f, 10.0f, kLaneNearZ - kLaneLength - 1.0f});

  // One mesh and one material for all ten pins.
  auto pinMesh = engine::MakeLathe(PinProfile(), 32);
  auto pinMaterial = std::make_shared<engine::Material>(engine::Shader::Lit());
  pinMaterial->name = "Pin";
  pinMaterial->mainTexture = PinTexture();
  const auto spots = PinSpots();
  for (size_t i = 0; i < spots.size(); ++i) {
    out.pins[i] = AddMesh(e, "Pin" + std::to_string(i + 1), pinMesh, pinMaterial, spots[i]);
    out.pins[i]->SetTag("Pin");
  }

  // A sign over the pin deck, facing the bowler.
  auto* sign = e.CreateObject("Sign");
  sign->SetPosition({0.0f, 34.0f, kHeadPinZ - 40.0f});
  sign->SetEulerAngles({0.0f, 180.0f, 0.0f});
  auto* title = sign->AddComponent<engine::TextMesh>("Scoreboard", "PINDRAKE");
  title->SetAnchor(engine::TextAnchor::MiddleCenter);
  title->SetCharacterSize(1.6f);
  title->SetColor({1.0f, 0.85f, 0.3f, 1.0f});
  title->SetOutline({0.35f, 0.05f, 0.05f, 1.0f}, 3.0f);
  title->SetShadow(true, {0.0f, 0.0f, 0.0f, 0.5f}, {3.0f, -3.0f});

  auto ballMaterial = Coloured({0.10f, 0.22f, 0.62f, 1.0f}, engine::Shader::Shiny());
  // A centre one radius up rests the ball on the lane.
  out.ball = AddMesh(e, "BowlingBall", engine::MakeSphere(kBallRadius, 40, 20), ballMaterial,
                     {0.0f, kBallRadius, kBallStartZ});
  out.ball->SetTag("BowlingBall");

  out.camera = e.CreateObject("Main Camera");
  out.camera->SetTag("MainCamera");
  out.camera->SetPosition({0.0f, 28.0f, 95.0f});
  out.camera->LookAt({0.0f, 0.0f, -420.0f});
  auto* camera = out.camera->AddComponent<engine::Camera>();
  camera->fieldOfView = 40.0f;
  camera->nearClipPlane = 1.0f;
  camera->farClipPlane = 2000.0f;
  camera->backgroundColor = {0.05f, 0.06f, 0.09f, 1.0f};

  // From high on the bowler's left, so each pin has a lit and a shaded side.
  out.light = e.CreateObject("Light");
  // The vector is the way the light travels: towards -x, down and away from the bowler. It must
  // not be parallel to the up vector, or the rotation is undefined.
  out.light->SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-0.8f, -0.55f, -0.25f)), glm::vec3(0, 1, 0)));
  auto* light = out.light->AddComponent<engine::Light>();
  light->color = {1.0f, 0.97f, 0.9f};
  light->intensity = 1.0f;
  light->ambientColor = {0.22f, 0.22f, 0.25f};
  return out;
}

void RegisterRenderDemoScene(engine::Engine& engine) {
  engine.RegisterScene("render-demo", [](engine::Engine& e) { BuildRenderDemoScene(e); });
}

}  // namespace app
