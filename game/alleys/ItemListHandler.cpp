/*
 * Switches a row's tiles on once and ties their pictures to the row being enabled. OnEnable fills
 * the materials and OnDisable empties them again, both picking the tiles through the same tag
 * filter. With an empty textureFolder both leave the materials alone, so pictures set elsewhere
 * survive.
 */
#include "game/alleys/ItemListHandler.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/alleys/ItemID.h"

namespace Pindrake {

namespace {

// The first child sets the tag, so children with another tag are passed over; an empty row gives
// an empty list.
std::vector<engine::GameObject*> Tiles(const engine::GameObject& row) {
  std::vector<engine::GameObject*> tiles;
  const auto& children = row.children();
  if (children.empty()) return tiles;
  for (auto* child : children)
    if (child->CompareTag(children.front()->tag())) tiles.push_back(child);
  return tiles;
}

}  // namespace

void ItemListHandler::Start() {
  for (auto* tile : Tiles(gameObject())) {
    for (auto* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>()) renderer->SetEnabled(true);
    if (auto* collider = tile->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  }
}

void ItemListHandler::OnEnable() {
  if (textureFolder.empty()) return;
  auto& textures = engine().System<engine::TextureCache>();
  for (auto* tile : Tiles(gameObject())) {
    const auto* id = tile->GetComponent<ItemID>();
    if (!id) continue;
    for (auto* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>(true))
      if (renderer->sharedMaterial && !renderer->sharedMaterial->mainTexture)
        renderer->sharedMaterial->mainTexture = textures.Load(textureFolder + "/" + id->ItemName);
  }
}

void ItemListHandler::OnDisable() {
  if (textureFolder.empty()) return;
  for (auto* tile : Tiles(gameObject()))
    for (auto* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>(true))
      if (renderer->sharedMaterial) renderer->sharedMaterial->mainTexture = nullptr;
}

}  // namespace Pindrake
