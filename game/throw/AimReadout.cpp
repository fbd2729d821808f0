#include "game/throw/AimReadout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/throw/LaneLines.h"
#include "game/throw/SwipeDirectionLine.h"

namespace Pindrake {

namespace {
constexpr glm::vec4 kOnColour{1.0f, 0.72f, 0.1f, 1.0f};  // the aim line's own amber while on
constexpr glm::vec4 kGutterColour{1.0f, 0.2f, 0.15f, 0.95f};
constexpr glm::vec4 kTextRim{0.08f, 0.05f, 0.2f, 1.0f};
// The marker lies on the floor, long along the lane to read in perspective,
// and grows with its distance so it looks about the same size near or far.
constexpr float kMarkerWidth = 1.0f;
constexpr float kMarkerLength = 6.0f;
constexpr float kMarkerBase = 3.0f;      // scale at the ball
constexpr float kMarkerGrowth = 0.012f;  // more scale per unit of distance
// The gutter warning's cross beside the red mark, on the lane's side of it, in
// the mark's own units: it says "gutter" to a player who cannot tell the red.
// It stands up off the floor, facing the bowler, so perspective never flattens it.
constexpr float kCrossArm = 3.5f;
constexpr float kCrossThickness = 0.8f;
constexpr float kCrossOffset = 2.8f;
constexpr glm::vec4 kCrossColour{1.0f, 1.0f, 1.0f, 0.95f};
}  // namespace

AimReadout::Target AimReadout::StraightTarget(const glm::vec3& from, const glm::vec3& direction) {
  Target t;
  t.point = {from.x, 0.0f, kPinLineZ};
  if (direction.z >= -1e-6f) return t;
  const float along = (kPinLineZ - from.z) / direction.z;
  const float x = from.x + direction.x * along;
  if (std::abs(x) <= LaneLines::kGutterEdgeX) {
    t.point.x = x;
    return t;
  }
  // Short of the pins it leaves the lane at the edge it heads for.
  const float edge = std::copysign(LaneLines::kGutterEdgeX, x);
  const float toEdge = std::abs(direction.x) > 1e-6f ? (edge - from.x) / direction.x : along;
  t.point = {edge, 0.0f, from.z + direction.z * std::max(0.0f, toEdge)};
  t.gutter = true;
  return t;
}

std::string AimReadout::AngleText(float degrees) {
  const long whole = std::lround(degrees);
  char text[16];
  std::snprintf(text, sizeof text, "%ld\u00B0", whole);
  return text;
}

bool AimReadout::AimSet(float degrees) { return std::lround(degrees) != 0; }

void AimReadout::Awake() {
  auto& e = engine();
  auto* labelObject = e.CreateObject("AimAngleLabel", &gameObject());
  // Text reads along the object's +x seen from its -z side; the bowler looks along -z.
  labelObject->SetEulerAngles({0.0f, 180.0f, 0.0f});
  _label = labelObject->AddComponent<engine::TextMesh>("Scoreboard", "0\u00B0");
  _label->SetAnchor(engine::TextAnchor::LowerCenter);
  _label->SetAlignment(engine::TextAlignment::Center);
  if (_label->hasFont()) {
    _label->SetCharacterSize(1.0f);
    const float capHeight = _label->blockBounds().size().y * 0.72f;
    if (capHeight > 0.0f) _label->SetCharacterSize(kLabelHeight / capHeight);
  }
  _label->SetColor(kOnColour);
  _label->SetOutline(kTextRim, 3.0f);
  _label->SetShadow(true, {0.0f, 0.0f, 0.0f, 0.55f}, {3.0f, -3.0f});

  auto* markerObject = e.CreateObject("AimTarget", &gameObject());
  markerObject->SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto material = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  material->name = "AimTarget";
  material->color = kOnColour;
  _marker = markerObject->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kMarkerWidth, kMarkerLength), material);
  _gutterCross = e.CreateObject("AimGutterCross", markerObject);
  _gutterCross->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto crossMaterial = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  crossMaterial->name = "AimGutterCross";
  crossMaterial->color = kCrossColour;
  for (float turn : {45.0f, -45.0f}) {
    auto* arm = e.CreateObject("AimGutterCrossArm", _gutterCross);
    arm->SetLocalEulerAngles({0.0f, 0.0f, turn});
    arm->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kCrossArm, kCrossThickness), crossMaterial);
  }
  _gutterCross->SetActive(false);
  SetShown(false);
}

void AimReadout::LateUpdate() {
  const bool on = _line.lineVisible() && (_line.allowThrowAngleChange || AimSet(_line.throwAngle));
  SetShown(on);
  if (!on) return;
  const auto& resting = _line.deactivatedMaterial;
  SetColour(_line.allowThrowAngleChange || !resting ? kOnColour : glm::vec4(glm::vec3(resting->color), 1.0f));
  const engine::GameObject* ball = _line.gameObject().parent();
  const glm::vec3 from = ball ? ball->position() : _line.gameObject().position();
  const glm::vec3 v = _line.throwVector();
  const glm::vec3 flat = glm::length(glm::vec3(v.x, 0.0f, v.z)) > 1e-6f ? glm::normalize(glm::vec3(v.x, 0.0f, v.z))
                                                                        : glm::vec3(0.0f, 0.0f, -1.0f);
  const std::string text = AngleText(_line.throwAngle);
  if (text != _text) {
    _text = text;
    _label->SetText(text);
  }
  const glm::vec3 ahead = from + flat * kLabelAhead;
  const float x = std::clamp(ahead.x, from.x - kLabelReach, from.x + kLabelReach);
  _label->gameObject().SetPosition({x, kLabelLift, ahead.z});

  _target = StraightTarget({from.x, 0.0f, from.z}, flat);
  auto& markerObject = _marker->gameObject();
  markerObject.SetPosition(_target.point + glm::vec3(0.0f, kMarkerLift, 0.0f));
  markerObject.SetEulerAngles({90.0f, _line.throwAngle, 0.0f});
  const float size = kMarkerBase + kMarkerGrowth * glm::length(_target.point - glm::vec3(from.x, 0.0f, from.z));
  markerObject.SetLocalScale(glm::vec3(size));
  _marker->sharedMaterial->color = _target.gutter ? kGutterColour : _colour;
  // The aim's own turn tilts the mark's x off the lane's; near enough for a side.
  // Raised by half its height so it stands on the floor.
  _gutterCross->SetLocalPosition({_target.point.x > 0.0f ? -kCrossOffset : kCrossOffset, 0.0f, -0.5f * kCrossArm});
  _gutterCross->SetActive(_target.gutter);
}

std::vector<glm::vec3> AimReadout::EndPoints() const {
  std::vector<glm::vec3> points;
  EndPoints(points);
  return points;
}

void AimReadout::EndPoints(std::vector<glm::vec3>& points) const {
  points.clear();
  if (!_line.lineVisible()) return;
  // The strip runs along the line's up axis: its far end is its farthest rung.
  const auto* renderer = _line.gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (renderer && renderer->mesh && !renderer->mesh->positions.empty()) {
    const auto& positions = renderer->mesh->positions;
    glm::vec3 sum(0.0f);
    int n = 0;
    float far = -1e9f;
    for (const auto& p : positions) far = std::max(far, p.y);
    for (const auto& p : positions)
      if (p.y > far - 1e-3f) sum += p, ++n;
    points.push_back(glm::vec3(renderer->gameObject().localToWorldMatrix() * glm::vec4(sum / float(n), 1.0f)));
  }
  if (_shown) points.push_back(_marker->gameObject().position());
}

void AimReadout::SetColour(const glm::vec4& colour) {
  if (colour == _colour) return;
  _colour = colour;
  _label->SetColor(colour);
}

void AimReadout::SetShown(bool shown) {
  if (shown == _shown) return;
  _shown = shown;
  // The whole objects: the label's text is drawn by a renderer of its own.
  _label->gameObject().SetActive(shown);
  _marker->gameObject().SetActive(shown);
}

}  // namespace Pindrake
