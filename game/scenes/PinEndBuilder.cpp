#include "game/scenes/PinEndBuilder.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "game/alleys/PinEndDressing.h"
#include "game/scenes/LaneSceneValues.h"

namespace Pindrake {

namespace {

using namespace lane;

// In front of the faces they dress, so the two never fight in the depth buffer.
constexpr float kInset = 0.1f;

engine::GameObject* Face(engine::Engine& e, engine::GameObject& parent, const std::string& name, const char* tag,
                         float width, float height, const glm::vec3& position, float yaw) {
  auto* o = e.CreateObject(name, &parent);
  o->SetTag(tag);
  o->SetPosition(position);
  o->SetEulerAngles({0.0f, yaw, 0.0f});
  auto look = std::make_shared<engine::Material>(engine::Shader::Lit());
  o->AddComponent<engine::MeshRenderer>(engine::MakeQuad(width, height), look);
  return o;
}

}  // namespace

void BuildPinEndDressing(engine::Engine& e, engine::GameObject& alley) {
  // The visible floor of the pit is whichever lies higher: its own or the ground around the lane.
  const float pitFloorY = std::max(kPitFloorY, kGroundY);
  const float innerX = kSideWallX - kWallThickness * 0.5f - kInset;

  // MakeQuad faces −z; turned half round it faces the bowler.
  const float curtainTop = kBackPanelHeight;
  Face(e, alley, "AlleyCurtainFace", PinEndDressing::curtainTag, 2.0f * innerX, curtainTop - pitFloorY,
       {0.0f, (curtainTop + pitFloorY) * 0.5f, kBackPanelZ + kInset}, 180.0f);

  const float wallLength = kSideWallStartZ - kBackPanelZ;
  for (float side : {1.0f, -1.0f}) {
    Face(e, alley, side > 0 ? "AlleyKickbackLeft" : "AlleyKickbackRight", PinEndDressing::kickbackTag, wallLength,
         kSideWallHeight - pitFloorY,
         {side * innerX, (kSideWallHeight + pitFloorY) * 0.5f, kSideWallStartZ - wallLength * 0.5f},
         side > 0 ? 90.0f : 270.0f);
  }

  auto* pit = Face(e, alley, "AlleyPitFloor", PinEndDressing::pitTag, 2.0f * innerX, kDeckEndZ - kBackPanelZ,
                   {0.0f, pitFloorY + kInset, (kDeckEndZ + kBackPanelZ) * 0.5f}, 0.0f);
  pit->SetEulerAngles({90.0f, 0.0f, 0.0f});  // lying flat, face up
}

}  // namespace Pindrake
