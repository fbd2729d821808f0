#include "game/scenes/LaneBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePacker.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/ContactShadows.h"
#include "game/alleys/TextureBowlingBall.h"
#include "game/common/Tags.h"
#include "game/match/CameraController.h"
#include "game/match/CheckLightSource.h"
#include "game/match/DebugUI.h"
#include "game/match/FixCameraView.h"
#include "game/match/GarbageCollectManager.h"
#include "game/match/StarBurstTurner.h"
#include "game/scenes/AimLineLook.h"
#include "game/scenes/FloorLook.h"
#include "game/scenes/LaneSceneValues.h"
#include "game/scenes/PinEndBuilder.h"
#include "game/scenes/PinLook.h"
#include "game/throw/AlleyPerformance.h"
#include "game/throw/BallTrail.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/FPSCounter.h"
#include "game/throw/LaneSurface.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/PinManager.h"
#include "game/throw/PinState.h"
#include "game/throw/PoseRecorder.h"
#include "game/throw/ShotMeter.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/SwipeLine.h"

namespace Pindrake {

namespace {

using namespace lane;

// Tags the alley themes dress.
constexpr const char* kBackgroundTag = "AlleyBackground";
constexpr const char* kBackgroundTopTag = "AlleyBackgroundTop";
constexpr const char* kBackgroundBottomTag = "AlleyBackgroundBottom";
// The ground and the walls round the alley are drawn after the alley itself:
// the ground's centre lies under the pin deck, so from the pin end it would
// come first and be shaded all over where the lane then covers it.
constexpr int kBackdropSortingOrder = 1;
constexpr const char* kGutterTag = "AlleyGutter";
constexpr const char* kUnderTag = "AlleyUnder";

// From the approach's end at about z = 89.5 (12 + 80 * 756 / 780) to the deck's end at -744, this
// is about 833.5 units, centred near z = -327. Boards, polish, gutters and dividers all use this
// pair, which keeps their ends in line.
constexpr float kLaneLength = kApproachEndZ - kDeckEndZ;
constexpr float kLaneCentreZ = (kApproachEndZ + kDeckEndZ) * 0.5f;
constexpr float kDeckThickness = 10.0f;
constexpr float kOuterEdgeX = kHalfWidth + kGutterWidth;  // the gutters' outer lips
constexpr float kDividerWidth = 4.0f;
constexpr float kDividerTopY = 2.5f;
constexpr float kPitDepth = kBackPanelZ - kDeckEndZ;  // negative: the pit lies beyond the deck
constexpr float kSolidThickness = 20.0f;              // of the bodies behind walls and floors

// The scale is how many times the picture repeats along each side of the mesh, so callers divide a
// length by the length of one repeat: the gutters pass 833.5 / 85, about 9.8. The picture itself
// is not set here.
std::shared_ptr<engine::Material> MakeMaterial(std::shared_ptr<const engine::Shader> shader, glm::vec4 colour,
                                               glm::vec2 textureScale = glm::vec2(1.0f)) {
  auto m = std::make_shared<engine::Material>(std::move(shader));
  m->color = colour;
  m->mainTextureScale = textureScale;
  return m;
}

// The position is in world space even when there is a parent, so a piece that must sit relative to
// its parent is placed again afterwards, as the star is. An empty tag leaves the object untagged.
// Without a mesh no renderer is added and the material goes unused, so callers may fetch the
// renderer unchecked only where they passed a mesh.
engine::GameObject* Piece(engine::Engine& e, engine::GameObject* parent, const std::string& name, const std::string& tag,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          const glm::vec3& position) {
  auto* o = e.CreateObject(name, parent);
  o->SetPosition(position);
  if (!tag.empty()) o->SetTag(tag);
  if (mesh) o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// The centre is an offset from the object's own position. Callers use it to make a body thicker
// than the drawn piece while keeping the struck face where the eye sees it: shift the centre away
// from that face by half the difference in thickness.
engine::BoxCollider* Solid(engine::GameObject* o, const glm::vec3& size, float friction, float bounciness,
                           const glm::vec3& centre = glm::vec3(0.0f)) {
  auto* box = o->AddComponent<engine::BoxCollider>(size);
  box->SetCenter(centre);
  box->SetFriction(friction);
  box->SetBounciness(bounciness);
  return box;
}

// A flat star facing -z (the bowler), for the turning decoration above the pins.
std::shared_ptr<engine::Mesh> MakeStar(float outer, float inner, int points) {
  // Vertex 0 is the centre and the rim follows, with tips and notches taking turns, so the rim has
  // twice as many corners as the star has points. Eight points give 16 corners, 22.5 degrees
  // apart, and 17 vertices in all. Every uv is the same spot because the star is one flat colour.
  auto m = std::make_shared<engine::Mesh>();
  m->name = "Star";
  m->positions.emplace_back(0.0f, 0.0f, 0.0f);
  m->normals.emplace_back(0.0f, 0.0f, -1.0f);
  m->uvs.emplace_back(0.5f, 0.5f);
  const int corners = points * 2;
  for (int i = 0; i < corners; ++i) {
    // Sine gives x and cosine gives y, so corner 0 is a tip pointing straight up.
    const float a = 6.2831853f * float(i) / float(corners);
    const float r = i % 2 == 0 ? outer : inner;
    m->positions.emplace_back(r * std::sin(a), r * std::cos(a), 0.0f);
    m->normals.emplace_back(0.0f, 0.0f, -1.0f);
    m->uvs.emplace_back(0.5f, 0.5f);
  }
  for (int i = 0; i < corners; ++i) {
    // Rim vertices start at 1, after the centre. The remainder closes the fan: with 16 corners the
    // last triangle joins vertex 16 back to vertex 1 instead of reading past the end.
    const uint32_t a = 1 + uint32_t(i), b = 1 + uint32_t((i + 1) % corners);
    // Front face towards -z: counter-clockwise seen from there.
    m->indices.insert(m->indices.end(), {0u, a, b});
  }
  m->MarkChanged();
  return m;
}

// The lane's body as two solids under the floor object, the oiled front and
// the back end with the deck, flush at their seam.
void BuildLaneSurface(engine::Engine& e, engine::GameObject* floor) {
  // LaneSurface receives each body together with its mean friction, the value the ball-to-ball
  // variation is measured from. The friction given to Solid and the one stored beside it must
  // therefore stay the same constant.
  auto* surface = floor->AddComponent<LaneSurface>();
  surface->variation = kSurfaceVariation;
  surface->hookCarryPerGrip = kHookCarryPerGrip;
  const glm::vec3 underTheTop(0.0f, -kDeckThickness * 0.5f, 0.0f);  // the wood's top at y = 0
  auto* front = e.CreateObject("AlleyFrontEnd", floor);
  // World positions, not offsets from the floor object: the floor is drawn at y = 0.02, but the
  // bodies' tops must lie at exactly 0. The front runs from about 89.5 to -470 and the back from
  // -470 to -744, so the two share an edge with neither gap nor overlap.
  front->SetPosition({0.0f, 0.0f, (kApproachEndZ + kOilLineZ) * 0.5f});
  surface->front = {Solid(front, {2 * kHalfWidth, kDeckThickness, kApproachEndZ - kOilLineZ}, kLaneFriction,
                          kLaneBounciness, underTheTop),
                    kLaneFriction};
  auto* back = e.CreateObject("AlleyBackEnd", floor);
  back->SetPosition({0.0f, 0.0f, (kOilLineZ + kDeckEndZ) * 0.5f});
  surface->backEnd = {Solid(back, {2 * kHalfWidth, kDeckThickness, kOilLineZ - kDeckEndZ}, kBackEndFriction,
                            kLaneBounciness, underTheTop),
                      kBackEndFriction};
}

void BuildDeckAndGutters(engine::Engine& e, LaneObjects& out) {
  // The boards, dressed with the theme's lane picture; the picture's approach
  // to pit line spans the plane exactly.
  Piece(e, out.alley, "AlleyUnder", kUnderTag, engine::MakePlane(2 * kHalfWidth, kLaneLength),
        MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f)), {0.0f, 0.0f, kLaneCentreZ});

  // The lane's polished layer over the boards, mirroring what stands on it,
  // and the lane's body.
  out.floor = Piece(e, out.alley, "AlleyFloor", Tags::alleyFloor, engine::MakePlane(2 * kHalfWidth, kLaneLength),
                    FloorLook::MakeMaterial(), {0.0f, 0.02f, kLaneCentreZ});
  FloorLook::SetUpMirror(*out.floor->AddComponent<engine::MirrorReflection>());
  BuildLaneSurface(e, out.floor);

  auto gutterLook =
      MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f), {1.0f, kLaneLength / kGutterRepeat});
  auto dividerLook = MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f), {kLaneLength / 120.0f, 1.0f});
  const float dividerHeight = kDividerTopY - kGroundY;
  for (float side : {1.0f, -1.0f}) {
    const char* which = side > 0 ? "Left" : "Right";
    auto* gutter = Piece(e, out.alley, std::string("AlleyGutter") + which, kGutterTag,
                         engine::MakePlane(kGutterWidth, kLaneLength), gutterLook,
                         {side * kGutterChannelX, -kGutterDepth, kLaneCentreZ});
    Solid(gutter, {kGutterWidth, kDeckThickness, kLaneLength}, kGutterFriction, kLaneBounciness,
          {0.0f, -kDeckThickness * 0.5f, 0.0f});
    // The low capping between this lane and the next, down to the ground.
    auto* divider = Piece(e, out.alley, std::string("AlleyDivider") + which, Tags::alleySideWall,
                          engine::MakeBox({kDividerWidth, dividerHeight, kLaneLength}), dividerLook,
                          {side * (kOuterEdgeX + kDividerWidth * 0.5f), kGroundY + dividerHeight * 0.5f, kLaneCentreZ});
    Solid(divider, {kDividerWidth, dividerHeight, kLaneLength}, kLaneFriction, kWallBounciness);
  }
}

// Closes the lane's far end with walls, pit, back panel and hood, then adds the masking panel with
// its star and the trigger. Each thick body keeps its inner face on the drawn surface and grows
// outwards, so thickness can change without narrowing the space the pins fly in.
void BuildPinEnd(engine::Engine& e, LaneObjects& out) {
  // The walls run 205 units, from z = -610 to the back panel's face at -815, and stand 80 high,
  // from the pit floor at -20 to 60. The top meets the hood's underside, so changing either height
  // alone would open a gap or make them overlap.
  const float wallLength = kSideWallStartZ - kBackPanelZ;
  const float wallBottom = kPitFloorY;
  const float wallHeight = kSideWallHeight - wallBottom;
  auto wallLook = MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f), {wallLength / 120.0f, 1.0f});
  for (float side : {1.0f, -1.0f}) {
    auto* wall = Piece(e, out.alley, side > 0 ? "AlleySideWallLeft" : "AlleySideWallRight", Tags::alleySideWall,
                       engine::MakeBox({kWallThickness, wallHeight, wallLength}), wallLook,
                       {side * kSideWallX, wallBottom + wallHeight * 0.5f, kSideWallStartZ - wallLength * 0.5f});
    // The body reaches well outside the face, so a flying pin cannot pass through in one step.
    Solid(wall, {kSolidThickness, wallHeight, wallLength}, kLaneFriction, kWallBounciness,
          {side * (kSolidThickness - kWallThickness) * 0.5f, 0.0f, 0.0f});
  }

  // The pit: a dark floor well below the deck.
  const float pitWidth = 2 * (kOuterEdgeX + kWallThickness);
  // The depth constant is negative (-71), so it is negated wherever a size is needed and used as
  // it is to step towards -z. The pit spans -744 to -815, centred at -779.5.
  auto* pit = Piece(e, out.alley, "AlleyPit", "", engine::MakeBox({pitWidth, 1.0f, -kPitDepth}),
                    MakeMaterial(engine::Shader::Lit(), {0.05f, 0.05f, 0.06f, 1.0f}),
                    {0.0f, kPitFloorY - 0.5f, kDeckEndZ + kPitDepth * 0.5f});
  Solid(pit, {pitWidth, kSolidThickness, -kPitDepth}, 0.6f, 0.05f, {0.0f, 0.5f - kSolidThickness * 0.5f, 0.0f});

  const float panelHeight = kBackPanelHeight - kPitFloorY;
  auto* back = Piece(e, out.alley, "AlleyBackPanel", Tags::alleyBackPanel,
                     engine::MakeBox({pitWidth + 2 * kWallThickness, panelHeight, 2.0f}),
                     MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f)),
                     {0.0f, kPitFloorY + panelHeight * 0.5f, kBackPanelZ - 1.0f});
  // The drawn panel is 2 thick with its centre at z = -816. Moving the 20-thick body back by 9
  // puts its front at -815, level with the panel's face.
  Solid(back, {pitWidth + 2 * kWallThickness, panelHeight, kSolidThickness}, 0.6f, kBackPanelBounciness,
        {0.0f, 0.0f, 1.0f - kSolidThickness * 0.5f});

  auto* hood = e.CreateObject("AlleyHood", out.alley);
  // The hood has a body but no mesh, so it is never drawn. Raising its centre by half the
  // thickness puts the underside at y = 60; it covers z = -690 to the back panel.
  hood->SetPosition({0.0f, kHoodY + kSolidThickness * 0.5f, (kHoodFrontZ + kBackPanelZ) * 0.5f});
  Solid(hood, {pitWidth + 2 * kWallThickness, kSolidThickness, kHoodFrontZ - kBackPanelZ}, 0.6f, 0.1f);

  // The masking panel hanging above the pins, dressed with the theme's
  // background, and the star that turns on it.
  auto* masking = Piece(e, out.alley, "AlleyBackgroundMasking", kBackgroundTag, engine::MakeQuad(pitWidth + 8.0f, 30.0f),
                        MakeMaterial(engine::Shader::Unlit(), glm::vec4(1.0f), {2.0f, 0.6f}),
                        {0.0f, kHoodY, kDeckEndZ - 10.0f});
  masking->SetEulerAngles({0.0f, 180.0f, 0.0f});  // face the bowler
  auto* star = Piece(e, masking, "StarBurst", "", MakeStar(6.0f, 2.6f, 8),
                     MakeMaterial(engine::Shader::Unlit(), {1.0f, 0.82f, 0.25f, 1.0f}), {0.0f, 0.0f, 0.0f});
  // Replaces the world position given to Piece. The masking panel is turned half round, so its own
  // -z points at the bowler, and -0.3 holds the star just in front of the panel instead of in its
  // plane.
  star->SetLocalPosition({0.0f, 0.0f, -0.3f});
  star->AddComponent<StarBurstTurner>();

  // Every ball passes this on its way into the pit, gutter balls included.
  out.pinSoundTrigger = e.CreateObject("PinSoundTrigger", out.alley);
  // Depth is 22 (z = -722 to -744) and height 39.5 (y = 0.5 to 40). The box is as wide as lane and
  // both gutters together, which is how a gutter ball is caught too.
  const float triggerDepth = kPinSoundTriggerFrontZ - kDeckEndZ;
  const float triggerHeight = kPinSoundTriggerTopY - kPinSoundTriggerBottomY;
  out.pinSoundTrigger->SetPosition(
      {0.0f, kPinSoundTriggerBottomY + triggerHeight * 0.5f, kDeckEndZ + triggerDepth * 0.5f});
  // As a trigger the box detects what enters it without blocking it.
  out.pinSoundTrigger->AddComponent<engine::BoxCollider>(glm::vec3(2 * kOuterEdgeX, triggerHeight, triggerDepth))
      ->SetIsTrigger(true);
}

void BuildScenery(engine::Engine& e, LaneObjects& out) {
  // The ground around the lane and three walls of the theme's world.
  const float groundSize = 2.0f * kBackdropDistance + 400.0f;
  // 2600 units square, centred under the deck's end, it reaches 1300 each way, 200 past the
  // scenery walls at 1100, so no edge of the ground shows in front of them. The picture repeats
  // about 21.7 times each way.
  auto* ground = Piece(e, out.alley, "AlleyBackgroundGround", kBackgroundBottomTag,
                       engine::MakePlane(groundSize, groundSize),
                       MakeMaterial(engine::Shader::Lit(), glm::vec4(1.0f), glm::vec2(groundSize / kGroundRepeat)),
                       {0.0f, kGroundY, kDeckEndZ});
  ground->GetComponent<engine::MeshRenderer>()->sortingOrder = kBackdropSortingOrder;
  // A pin that flies off the alley lands here rather than falling for ever.
  Solid(ground, {groundSize, kSolidThickness, groundSize}, 0.6f, 0.1f, {0.0f, -kSolidThickness * 0.5f, 0.0f});
  // The side walls stand 1100 either side of the centre line, so a far wall 2200 wide just meets
  // them at the corners. Change the distance and all three still join, since width and positions
  // come from the same value.
  const float wall = 2.0f * kBackdropDistance;
  auto backdropLook = MakeMaterial(engine::Shader::Unlit(), glm::vec4(1.0f), {wall / kBackdropHeight, 1.0f});
  // Half the height above the ground puts the walls' lower edge exactly on it: -14 + 450 = 436.
  const float y = kGroundY + kBackdropHeight * 0.5f;
  struct Side { const char* name; glm::vec3 position; float yaw; };
  // MakeQuad faces -z; each wall is turned to face the lane.
  const Side sides[] = {{"AlleyBackgroundFar", {0.0f, y, kDeckEndZ - kBackdropDistance}, 180.0f},
                        {"AlleyBackgroundLeft", {kBackdropDistance, y, kDeckEndZ}, 90.0f},
                        {"AlleyBackgroundRight", {-kBackdropDistance, y, kDeckEndZ}, 270.0f}};
  for (const Side& s : sides) {
    auto* o = Piece(e, out.alley, s.name, kBackgroundTopTag, engine::MakeQuad(wall, kBackdropHeight), backdropLook,
                    s.position);
    o->SetEulerAngles({0.0f, s.yaw, 0.0f});
    o->GetComponent<engine::MeshRenderer>()->sortingOrder = kBackdropSortingOrder;
  }
}

void BuildPins(engine::Engine& e, LaneObjects& out, const LaneOptions& options) {
  out.pinCollection = e.CreateObject("PinCollection");
  out.pinCollection->SetTag(Tags::pinCollection);
  auto pinMesh = MakePinMesh();
  auto lowDetailPinMesh = MakeLowDetailPinMesh();
  auto pinLook = std::make_shared<engine::Material>(engine::Shader::Shiny());
  pinLook->mainTexture = e.System<engine::TextureCache>().Load("Pins/pin");
  const auto spots = PinSpots({0.0f, 0.0f, kHeadPinZ});
  const auto hull = PinHullPoints();
  for (size_t i = 0; i < spots.size(); ++i) {
    // Two digits, so that name order is pin order.
    const std::string name = (i + 1 < 10 ? "Pin0" : "Pin") + std::to_string(i + 1);
    auto* pin = Piece(e, nullptr, name, Tags::pin, pinMesh, pinLook, spots[i]);
    pin->layer = FloorLook::kMirroredLayer;
    pin->GetComponent<engine::MeshRenderer>()->lowDetailMesh = lowDetailPinMesh;
    auto* body = pin->AddComponent<engine::Rigidbody>();
    body->SetMass(kPinMass);
    body->SetCenterOfMass({0.0f, kPinCentreOfMassHeight, 0.0f});
    body->SetDrag(kPinLinearDrag);
    body->SetAngularDrag(kPinAngularDrag);
    auto* shape = pin->AddComponent<engine::ConvexHullCollider>(hull);
    shape->SetFriction(kPinFriction);
    shape->SetBounciness(kPinBounciness);
    pin->AddComponent<PinState>();
    out.pins[i] = pin;
  }
  // The manager gathers the pins when it is created, so it comes after them.
  if (options.addPinManager)
    options.addPinManager(*out.pinCollection);
  else
    out.pinCollection->AddComponent<PinManager>();
}

// The position is set before LookAt, which aims from where the object stands. The far plane at
// 4000 leaves room for the scenery: the far wall, at z = -1844, is 1931 units from the bowler's
// camera at z = 87.
engine::GameObject* MakeCamera(engine::Engine& e, const std::string& name, const glm::vec3& at, const glm::vec3& lookAt) {
  auto* o = e.CreateObject(name);
  o->SetPosition(at);
  o->LookAt(lookAt);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->fieldOfView = FixCameraView::kFieldOfView;
  camera->nearClipPlane = 1.0f;
  camera->farClipPlane = kFarClip;
  camera->backgroundColor = {0.04f, 0.05f, 0.08f, 1.0f};
  return o;
}

void BuildBall(engine::Engine& e, LaneObjects& out, const LaneOptions& options, engine::Camera* bowlerCamera) {
  out.rig = BuildThrowRig(e, kBallStartZ, [&options](engine::GameObject& ball) {
    if (options.addBallController) {
      options.addBallController(ball);
      return;
    }
    ball.AddComponent<BowlingBallController>()->gutterChannelX = kGutterChannelX;
  });
  out.ball = out.rig.ball;
  out.ball->layer = FloorLook::kMirroredLayer;
  if (auto* controller = out.ball->GetComponent<BaseBowlingBallController>())
    controller->gutterChannelX = kGutterChannelX;
  out.rig.body->SetDrag(kBallDrag);
  out.rig.body->SetMaxAngularVelocity(kBallMaxAngularVelocity);
  if (auto* shape = out.ball->GetComponent<engine::SphereCollider>()) {
    shape->SetFriction(kBallFriction);
    shape->SetBounciness(kBallBounciness);
  }
  if (auto* look = out.ball->GetComponent<engine::MeshRenderer>()) {
    look->mesh = engine::MakeSphere(kBallRadius, 48, 24);
    look->lowDetailMesh = engine::MakeSphere(kBallRadius, 16, 8);
    auto shiny = std::make_shared<engine::Material>(engine::Shader::Shiny());
    shiny->name = "BowlingBall";
    look->sharedMaterial = shiny;
  }
  out.ball->AddComponent<TextureBowlingBall>();
  out.ball->AddComponent<ShotMeter>();
  out.ball->AddComponent<PoseRecorder>();
  AimLineLook::Dress(*out.rig.aimLine);
  out.rig.path->alleyCamera = bowlerCamera;
  out.rig.drag->_alleyCamera = bowlerCamera;
  if (out.rig.trace) out.rig.trace->_currentCamera = bowlerCamera;
}

void AddContactShadows(engine::Engine& e, LaneObjects& out) {
  // The widest station of the pin's profile gives the radius, so a change of profile carries
  // through to the shadow without a second number to keep in step.
  float pinRadius = 0.0f;
  for (const glm::vec2& station : PinProfile()) pinRadius = std::max(pinRadius, station.x);
  auto* shadows = e.CreateObject("ContactShadows", out.alley)->AddComponent<ContactShadows>();
  shadows->casters = {{Tags::bowlingBall, kBallRadius, 0.0f, true}, {Tags::pin, pinRadius, kPinHeight, false}};
}

// BuildLane does not call this itself but hands it to CheckLightSource, which looks after the
// light.
engine::GameObject* MakeAlleyLight(engine::Engine& e) {
  auto* light = e.CreateObject(CheckLightSource::kLightName);
  // The look-at needs a direction of unit length, hence the normalise, and an up vector that is
  // not parallel to it. The light shines steeply down, towards the pins and to the bowler's right.
  light->SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(-0.35f, -0.85f, -0.4f)), glm::vec3(0, 1, 0)));
  auto* l = light->AddComponent<engine::Light>();
  l->color = {1.0f, 0.97f, 0.9f};
  l->ambientColor = {0.38f, 0.38f, 0.42f};
  return light;
}

}  // namespace

LaneObjects BuildLane(engine::Engine& e, const LaneOptions& options) {
  LaneObjects out;
  out.alley = e.CreateObject("Alley");
  out.alley->SetTag(Tags::alley);
  out.alley->AddComponent<CheckLightSource>(MakeAlleyLight);
  out.alley->AddComponent<GarbageCollectManager>();
  // The guard gives the reflection up on a device too slow for it.
  out.alley->AddComponent<FPSCounter>();
  out.alley->AddComponent<AlleyPerformance>();

  BuildDeckAndGutters(e, out);
  BuildPinEnd(e, out);
  BuildPinEndDressing(e, *out.alley);
  BuildScenery(e, out);
  BuildPins(e, out, options);

  out.bowlerCamera = MakeCamera(e, "BowlerCamera", kBowlerCameraPosition, kBowlerCameraLookAt);
  out.bowlerCamera->SetTag(Tags::secondaryCamera);
  out.pinCamera = MakeCamera(e, "PinCamera", kPinCameraPosition, kPinCameraLookAt);
  auto* pinView = out.pinCamera->GetComponent<engine::Camera>();
  pinView->fieldOfView = kPinCameraFov;
  pinView->SetEnabled(false);

  BuildBall(e, out, options, out.bowlerCamera->GetComponent<engine::Camera>());
  // The view widens as the ball slides out, so it stays in sight with its
  // readout, and eases back as a thrown ball rolls away.
  out.bowlerCamera->AddComponent<FixCameraView>([ball = out.ball] {
    const glm::vec3 at = ball->position();
    const float near = std::clamp(1.0f - (kBallStartZ - at.z) / kBowlerViewEaseBack, 0.0f, 1.0f);
    const float beyond = near * (std::abs(at.x) + kBowlerViewBeyondBall);
    return 2.0f * glm::degrees(std::atan(beyond / (kBowlerCameraPosition.z - kBallStartZ)));
  });
  AddContactShadows(e, out);
  e.CreateObject("BallTrail")->AddComponent<BallTrail>();
  out.pinCamera->AddComponent<CameraController>();
  if constexpr (DebugUI::kEnabledInBuild) e.CreateObject("DebugUI")->AddComponent<DebugUI>();

  // The pin end's dressing in one draw; it follows the theme's pictures.
  out.alley->AddComponent<engine::TexturePacker>();
  // Last: the theme dresses every part made above.
  out.alley->AddComponent<AlleySelection>();
  return out;
}

}  // namespace Pindrake
