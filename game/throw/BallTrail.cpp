/*
 * Turns the recorded poses of a finished ball into a flat ribbon of quads and shows it between
 * throws. Awake makes one mesh that is refilled for each ball, and Update rebuilds it when the
 * recorder's ball count differs from the one last built for. Without a recorder and a ball found
 * in Start, Update does nothing.
 */
#include "game/throw/BallTrail.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/throw/LaneLines.h"
#include "game/throw/PoseRecorder.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

namespace {
constexpr glm::vec4 kColour{0.85f, 0.15f, 0.3f, 0.45f};
}

void BallTrail::Awake() {
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->name = "BallTrail";
  auto look = std::make_shared<engine::Material>(engine::Shader::UnlitTransparent());
  look->color = kColour;
  _look = gameObject().AddComponent<engine::MeshRenderer>(_mesh, look);
  _look->SetEnabled(false);
}

void BallTrail::Start() {
  if (auto* ball = engine().FindWithTag(Tags::bowlingBall)) {
    _recorder = ball->GetComponent<PoseRecorder>();
    _ball = ball->GetComponent<ThrowableBall>();
  }
}

bool BallTrail::shown() const { return _look && _look->enabled(); }

void BallTrail::Update() {
  if (!_recorder || !_ball) return;
  // Zero, which is also the default when nothing is stored, means the trail is on.
  const bool wanted = engine().prefs.GetInt(PreferenceKeys::ballTrail, 0) == 0;
  const bool between = !_ball->ForcesApplied() && _recorder->ballsRecorded() > 0;
  // Built even while the setting is off, so turning it on shows the last ball at once.
  if (between && _builtFor != _recorder->ballsRecorded()) Build();
  const bool show = wanted && between && !_mesh->indices.empty();
  if (show != _look->enabled()) _look->SetEnabled(show);
}

void BallTrail::Build() {
  _builtFor = _recorder->ballsRecorded();
  _mesh->Clear();
  const int frames = _recorder->frameCount();
  glm::vec3 last{0.0f};
  bool started = false;
  for (int k = 0; k < frames; k += kFramesPerRung) {
    const glm::vec3 at = _recorder->frame(k).ball.position;
    // Along the lane only: not the gutter, the deck past the head pin or the pit.
    if (at.z < LaneLines::kPinZoneZ || std::abs(at.x) > LaneLines::kGutterEdgeX) break;
    const glm::vec3 flat(at.x, kLift, at.z);
    // Two poses at almost the same spot give no usable direction, and normalizing a zero
    // difference would put invalid numbers in the mesh.
    if (started && glm::distance(flat, last) < 1e-3f) continue;
    const glm::vec3 along = started ? glm::normalize(flat - last) : glm::vec3(0.0f, 0.0f, -1.0f);
    // The direction turned a quarter turn on the floor: straight down the lane, (0, 0, -1), gives
    // (0.6, 0, 0), so the two corners lie 1.2 apart.
    const glm::vec3 across = 0.5f * kWidth * glm::vec3(-along.z, 0.0f, along.x);
    for (const glm::vec3& side : {flat - across, flat + across}) {
      _mesh->positions.push_back(side);
      _mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
      _mesh->uvs.emplace_back(0.0f, 0.0f);
    }
    const auto n = uint32_t(_mesh->positions.size());
    if (started) {
      // Joins the previous rung to this one with two triangles; at the second rung n is 4 and they
      // are 0, 1, 2 and 1, 3, 2. A lone rung adds no indices, and Update then keeps the strip
      // hidden.
      for (uint32_t i : {n - 4, n - 3, n - 2, n - 3, n - 1, n - 2}) _mesh->indices.push_back(i);
    }
    last = flat;
    started = true;
  }
  _mesh->MarkChanged();
}

}  // namespace Pindrake
