#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

// Draws a mesh with a shared material at its object's transform, for cameras
// whose culling mask holds the object's layer.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

  std::shared_ptr<Mesh> mesh;
  // What cameras that want little detail draw instead (the same shape, fewer
  // vertices), and what every camera draws while the object looks small on
  // its screen; culling always goes by `mesh`.
  std::shared_ptr<Mesh> lowDetailMesh;
  std::shared_ptr<Material> sharedMaterial;
  // Objects draw in this order first; then opaque ones front to back by
  // their centres, transparent ones back to front. A huge opaque backdrop
  // whose centre lies near the camera is given a later order, so that what
  // stands in front of it is drawn first and hides it from the rasteriser.
  int sortingOrder = 0;

  // A copy of the shared material owned by this renderer alone (made on first call).
  Material& UniqueMaterial();
  int layer() const;
  // Sphere around the mesh bounds in world space (centre, radius).
  std::pair<glm::vec3, float> WorldBoundingSphere() const;

  // Called once per camera and frame, before that camera draws, when this
  // renderer is in its view (a planar mirror renders its reflection here).
  int AddWillRenderHook(std::function<void(Camera&)> hook);
  void RemoveWillRenderHook(int handle);
  bool hasWillRenderHooks() const { return !_hooks.empty(); }
  void RunWillRenderHooks(Camera& camera);

 private:
  bool _ownsMaterial = false;
  int _nextHook = 1;
  // Shared, so a call can hold them while a hook adds or removes hooks.
  std::vector<std::pair<int, std::shared_ptr<const std::function<void(Camera&)>>>> _hooks;
};

}  // namespace engine
