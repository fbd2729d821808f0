#include "game/scenes/LaneBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/match/Tags.h"
#include "game/scenes/MatchSceneValues.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/PinManager.h"
#include "game/throw/PinState.h"

namespace Pindrake {

namespace {

using namespace scene;

constexpr float kLaneLength = kFoulLineZ - kLaneEndZ;
constexpr float kLaneCentreZ = (kFoulLineZ + kLaneEndZ) * 0.5f;
constexpr float kApproach = 140.0f;  // floor behind the foul line
constexpr float kWallHeight = 30.0f;
// Ball and pin surfaces: wood-like friction, a lively but not springy bounce.
constexpr float kLaneFriction = 0.12f;
constexpr float kPinFriction = 0.35f;
constexpr float kPinBounce = 0.5f;

std::shared_ptr<engine::Material> Textured(engine::Engine& e, const std::string& texture, const glm::vec4& colour,
                                           std::shared_ptr<const engine::Shader> shader = engine::Shader::Lit()) {
  auto m = std::make_shared<engine::Material>(shader);
  m->color = colour;
  if (!texture.empty()) m->mainTexture = e.System<engine::TextureCache>().Load(texture);
  return m;
}

engine::GameObject* Piece(engine::Engine& e, engine::GameObject* parent, const std::string& name, const std::string& tag,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          const glm::vec3& position) {
  auto* o = e.CreateObject(name, parent);
  o->SetPosition(position);
  if (!tag.empty()) o->SetTag(tag);
  if (mesh) o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

engine::GameObject* Camera(engine::Engine& e, const std::string& name, const glm::vec3& at, const glm::vec3& lookAt) {
  auto* o = e.CreateObject(name);
  o->SetPosition(at);
  o->LookAt(lookAt);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->fieldOfView = kBowlerCameraFov;
  camera->nearClipPlane = 1.0f;
  camera->farClipPlane = 3000.0f;
  camera->backgroundColor = {0.04f, 0.05f, 0.08f, 1.0f};
  return o;
}

}  // namespace

LaneObjects BuildLane(engine::Engine& e) {
  LaneObjects out;
  out.alley = e.CreateObject("Alley");
  out.alley->SetTag(Tags::alley);

  // Floor: one box so the ball rolls on a flat top at y = 0.
  out.floor = Piece(e, out.alley, "AlleyFloor", Tags::alleyFloor,
                    engine::MakePlane(2 * kLaneHalfWidth, kLaneLength + kApproach, {1.0f, 1.0f}),
                    Textured(e, "Classic/ClassicLane", {1, 1, 1, 1}), {0.0f, 0.0f, kLaneCentreZ + kApproach * 0.5f});
  auto* floorBody = out.floor->AddComponent<engine::BoxCollider>(glm::vec3(2 * kLaneHalfWidth, 10.0f, kLaneLength + kApproach));
  floorBody->SetCenter({0.0f, -5.0f, 0.0f});
  floorBody->SetFriction(kLaneFriction);

  auto gutterMaterial = Textured(e, "Classic/ClassicGutter", {0.8f, 0.8f, 0.85f, 1});
  for (float side : {1.0f, -1.0f}) {
    const float x = side * (kLaneHalfWidth + kGutterWidth * 0.5f);
    auto* gutter = Piece(e, out.alley, side > 0 ? "AlleyGutterLeft" : "AlleyGutterRight", "AlleyGutter",
                         engine::MakeBox({kGutterWidth, 1.0f, kLaneLength}), gutterMaterial,
                         {x, -kGutterDepth - 0.5f, kLaneCentreZ});
    gutter->AddComponent<engine::BoxCollider>(glm::vec3(kGutterWidth, 1.0f, kLaneLength))->SetFriction(kLaneFriction);
    const float wallX = side * (kLaneHalfWidth + kGutterWidth + 1.0f);
    auto* wall = Piece(e, out.alley, side > 0 ? "AlleySideWallLeft" : "AlleySideWallRight", Tags::alleySideWall,
                       engine::MakeBox({2.0f, kWallHeight, 220.0f}), Textured(e, "AlleySidewall", {1, 1, 1, 1}),
                       {wallX, kWallHeight * 0.5f - kGutterDepth, kPitZ + 60.0f});
    wall->AddComponent<engine::BoxCollider>(glm::vec3(2.0f, kWallHeight, 220.0f))->SetBounciness(0.3f);
  }

  // The pit: a floor below the deck and the back panel behind it.
  auto* pit = Piece(e, out.alley, "AlleyUnder", "", engine::MakeBox({2 * (kLaneHalfWidth + kGutterWidth), 1.0f, 60.0f}),
                    Textured(e, "", {0.06f, 0.06f, 0.07f, 1}), {0.0f, -8.0f, kLaneEndZ - 30.0f});
  pit->AddComponent<engine::BoxCollider>(glm::vec3(2 * (kLaneHalfWidth + kGutterWidth), 1.0f, 60.0f));
  auto* back = Piece(e, out.alley, "AlleyBackPanel", Tags::alleyBackPanel,
                     engine::MakeBox({2 * (kLaneHalfWidth + kGutterWidth + 2.0f), 50.0f, 2.0f}),
                     Textured(e, "AlleyBackPanel", {1, 1, 1, 1}), {0.0f, 15.0f, kPitZ - 15.0f});
  back->AddComponent<engine::BoxCollider>(glm::vec3(2 * (kLaneHalfWidth + kGutterWidth + 2.0f), 50.0f, 2.0f))
      ->SetBounciness(0.2f);

  // Every ball passes this on its way into the pit, gutter balls included.
  out.pinSoundTrigger = e.CreateObject("PinSoundTrigger", out.alley);
  out.pinSoundTrigger->SetPosition({0.0f, 8.0f, kHeadPinZ - 15.0f});
  auto* trigger = out.pinSoundTrigger->AddComponent<engine::BoxCollider>(
      glm::vec3(2 * (kLaneHalfWidth + kGutterWidth), 30.0f, 70.0f));
  trigger->SetIsTrigger(true);

  // Pins, named so that name order is pin order ("Pin01" ... "Pin10").
  out.pinCollection = e.CreateObject("PinCollection");
  out.pinCollection->SetTag(Tags::pinCollection);
  out.pinCollection->AddComponent<PinManager>();
  auto pinMesh = engine::MakeLathe(PinProfile(), 32);
  auto pinMaterial = Textured(e, "Pins/pin", {1, 1, 1, 1});
  const auto spots = PinSpots({0.0f, 0.0f, kHeadPinZ});
  const auto hull = PinHullPoints();
  for (size_t i = 0; i < spots.size(); ++i) {
    const std::string name = (i + 1 < 10 ? "Pin0" : "Pin") + std::to_string(i + 1);
    auto* pin = Piece(e, nullptr, name, Tags::pin, pinMesh, pinMaterial, spots[i]);
    auto* body = pin->AddComponent<engine::Rigidbody>();
    body->SetMass(kPinMass);
    body->SetCenterOfMass({0.0f, kPinCentreOfMassHeight, 0.0f});
    auto* shape = pin->AddComponent<engine::ConvexHullCollider>(hull);
    shape->SetFriction(kPinFriction);
    shape->SetBounciness(kPinBounce);
    pin->AddComponent<PinState>();
    out.pins[i] = pin;
  }

  out.ball = Piece(e, nullptr, "BowlingBall", Tags::bowlingBall, engine::MakeSphere(kBallRadius, 48, 24),
                   Textured(e, "BallSkins/ball00", {1, 1, 1, 1}, engine::Shader::Shiny()),
                   kBallStart + glm::vec3(0.0f, kBallRadius - kBallStart.y, 0.0f));
  auto* ballBody = out.ball->AddComponent<engine::Rigidbody>();
  ballBody->SetMass(kBallMass);
  ballBody->SetContinuousCollision(1.0f, kBallRadius * 0.9f);
  auto* ballShape = out.ball->AddComponent<engine::SphereCollider>(kBallRadius);
  ballShape->SetFriction(0.2f);
  ballShape->SetBounciness(kPinBounce);

  out.bowlerCamera = Camera(e, "BowlerCamera", kBowlerCameraPosition, kBowlerCameraLookAt);
  out.bowlerCamera->SetTag(Tags::secondaryCamera);
  out.pinCamera = Camera(e, "PinCamera", kPinCameraPosition, kPinCameraLookAt);
  out.pinCamera->GetComponent<engine::Camera>()->SetEnabled(false);

  auto* light = e.CreateObject("AlleyLight");
  light->SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-0.5f, -0.8f, -0.35f)), glm::vec3(0, 1, 0)));
  auto* l = light->AddComponent<engine::Light>();
  l->color = {1.0f, 0.97f, 0.9f};
  l->ambientColor = {0.3f, 0.3f, 0.33f};
  return out;
}

}  // namespace Pindrake
