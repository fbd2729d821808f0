#include "game/alleys/ItemListHandler.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/throw/Utilities.h"

namespace Pindrake {

void ItemListHandler::Start() {
  const auto& children = gameObject().children();
  if (children.empty()) return;
  for (auto* tile : Utilities::FindObjectsWithTagAndSortByName(engine(), children.front()->tag())) {
    for (auto* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>()) renderer->SetEnabled(true);
    if (auto* collider = tile->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  }
}

}  // namespace Pindrake
