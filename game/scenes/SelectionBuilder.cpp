/*
 * Builds two rows of tiles and a camera under one parent, links them to each other and then
 * switches all three off. A row is filled with tiles stacked at its centre, and its carousel
 * component receives the spacing and speed to spread them with. The tiles get a mesh, a collider
 * and an ItemID, but no texture here: the texture folder's name goes to the row's ItemListHandler
 * instead.
 */
#include "game/scenes/SelectionBuilder.h"

#include <cstdio>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "game/alleys/AlleySelection.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/alleys/CoverFlowKeyBoardInput.h"
#include "game/alleys/ItemID.h"
#include "game/alleys/ItemListHandler.h"
#include "game/alleys/LevelSelectCoverFlow.h"
#include "game/alleys/TextureBowlingBall.h"
#include "game/common/Tags.h"
#include "game/scenes/MenuBackdrop.h"
#include "game/scenes/SelectionSceneValues.h"

namespace Pindrake {

namespace {

using namespace SelectionSceneValues;

constexpr const char* kAlleyPreviewFolder = "AlleyPreviews";

// Pads the number to two digits: "ball" and 3 give "ball03", "level_" and 12 give "level_12".
// Names longer than 31 characters would be cut to fit the buffer.
std::string TileName(const char* prefix, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d", prefix, number);
  return name;
}

engine::GameObject* MakeCamera(engine::Engine& e, engine::GameObject* selection, bool tagCamera) {
  auto* object = e.CreateObject("SelectionCamera", selection);
  object->SetPosition(selection->position());
  // Only the direction counts, so a point one unit ahead is enough.
  object->LookAt(selection->position() + glm::vec3(0.0f, 0.0f, -1.0f));
  if (tagCamera) object->SetTag(Tags::secondaryCamera);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->fieldOfView = kCameraFov;
  camera->nearClipPlane = 1.0f;
  // 600 units with the rows at 100, which leaves the wallpaper at 550 inside the view. Moving the
  // rows nearer than about 92 would pull this plane in front of the wallpaper and clip it.
  camera->farClipPlane = kRowDistance * 6.0f;
  camera->depth = 10.0f;  // over the scene's own view while the page is open
  camera->backgroundColor = kBackdrop;
  auto* light = e.CreateObject("SelectionLight", object);
  // The left-handed form points the object's +z along the light's direction. It expects a unit
  // vector, and the constant's length is only close to 1.
  light->SetRotation(glm::quatLookAtLH(glm::normalize(kLightDirection), glm::vec3(0, 1, 0)));
  auto* l = light->AddComponent<engine::Light>();
  l->color = glm::vec3(1.0f);
  l->ambientColor = glm::vec3(0.45f);
  // The menus' wallpaper, behind the farthest tiles.
  AddMenuBackdrop(e, object, kBackdropDistance);
  return object;
}

// Row must offer _itemSpacing, _moveTime and _swipeThreshold. What differs between the two rows
// comes in as arguments; glide speed and swipe threshold are shared, so both respond alike.
template <class Row>
Row* MakeRow(engine::Engine& e, engine::GameObject* selection, const char* name, float height, glm::vec3 spacing,
             void (*addTiles)(engine::Engine&, engine::GameObject*), const char* textureFolder) {
  auto* object = e.CreateObject(name, selection);
  // With the selection at the origin, the balls' row stands at (0, -7, -100) and the alleys' at
  // (0, 26, -100).
  object->SetPosition(selection->position() + glm::vec3(0.0f, height, -kRowDistance));
  // Tiles first: the row takes its tiles' tag from its first child when it wakes.
  addTiles(e, object);
  auto* row = object->AddComponent<Row>();
  row->_itemSpacing = spacing;
  row->_moveTime = kMoveTime;
  row->_swipeThreshold = kSwipeThreshold;
  object->AddComponent<ItemListHandler>(textureFolder);
  return row;
}

void AddBallTiles(engine::Engine& e, engine::GameObject* row) {
  // One sphere serves all the balls, while each tile gets its own material below, so that what is
  // set on one ball does not show on the others.
  auto mesh = engine::MakeSphere(kBallTileRadius, 40, 20);
  for (int n = 0; n < TextureBowlingBall::kSkinCount; ++n) {
    const std::string name = TileName("ball", n);
    auto* tile = e.CreateObject(name, row);
    tile->SetTag(Tags::bowlingBallTile);
    tile->SetPosition(row->position());
    auto material = std::make_shared<engine::Material>(engine::Shader::Shiny());
    material->SetColor("_SpecColor", kBallSpecular);
    material->SetFloat("_Shininess", kBallShininess);
    auto* look = tile->AddComponent<engine::MeshRenderer>();
    look->mesh = mesh;
    look->sharedMaterial = material;
    // The skin's +z looks at the viewer, tipped forward so a drilled ball
    // shows its finger holes and the thumb hole below them.
    tile->SetRotation(glm::angleAxis(glm::radians(kBallTileTip), glm::vec3(1, 0, 0)));
    // The same radius as the mesh, so a pick ray hits exactly where the ball is drawn, give or
    // take the sphere's facets.
    tile->AddComponent<engine::SphereCollider>(kBallTileRadius);
    tile->AddComponent<ItemID>(name);
  }
}

void AddAlleyTiles(engine::Engine& e, engine::GameObject* row) {
  auto mesh = engine::MakeQuad(kAlleyTileSize, kAlleyTileSize);
  for (int n = 0; n < AlleySelection::kThemeCount; ++n) {
    const std::string name = TileName("level_", n);
    auto* tile = e.CreateObject(name, row);
    tile->SetTag(Tags::alleyTile);
    tile->SetPosition(row->position());
    // The tile's +z looks at the camera; the quad's face is on its -z side.
    auto* face = e.CreateObject(name + "Face", tile);
    face->SetLocalPosition(glm::vec3(0.0f));
    // Half a turn about y brings the quad's visible -z side round to the tile's +z.
    face->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto material = std::make_shared<engine::Material>(engine::Shader::Unlit());
    auto* look = face->AddComponent<engine::MeshRenderer>();
    look->mesh = mesh;
    look->sharedMaterial = material;
    // Sits on the tile and not on its face, so a hit leads to the object that carries the tag and
    // the ItemID.
    tile->AddComponent<engine::BoxCollider>(glm::vec3(kAlleyTileSize, kAlleyTileSize, 1.0f));
    tile->AddComponent<ItemID>(name);
  }
}

}  // namespace

engine::GameObject* BuildSelection(engine::Engine& e, const glm::vec3& origin, bool tagCamera) {
  auto* selection = e.CreateObject("Selection");
  selection->SetPosition(origin);
  // Children in this order: the page finds the rows as the first two.
  auto* balls = MakeRow<BowlingBallCoverFlow>(e, selection, "BallCarousel", kBallRowHeight, kBallSpacing, AddBallTiles,
                                              TextureBowlingBall::skinFolderName);
  auto* alleys = MakeRow<LevelSelectCoverFlow>(e, selection, "AlleyCarousel", kAlleyRowHeight, kAlleySpacing,
                                               AddAlleyTiles, kAlleyPreviewFolder);
  auto* camera = MakeCamera(e, selection, tagCamera);
  // The links wait until both rows and the camera exist.
  balls->sibling = alleys;
  alleys->sibling = balls;
  // Both rows share the one camera, and the alley row also takes it as its _target.
  balls->_currentCamera = alleys->_currentCamera = alleys->_target = camera;
  balls->gameObject().AddComponent<CoverFlowKeyBoardInput>()->isBallSelection = true;
  // The camera goes off with the rows; at depth 10 it would otherwise draw over the scene's own
  // view. The parent stays active.
  for (auto* child : selection->children()) child->SetActive(false);
  return selection;
}

}  // namespace Pindrake
