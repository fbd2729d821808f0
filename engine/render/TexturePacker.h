#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class GameObject;
class MeshRenderer;

// Draws many textured meshes as one: their pictures packed into one texture
// of `textureSize` square (a pixel apart), their vertices gathered into one
// mesh with the texture coordinates moved onto the packed pictures, under
// this object. The meshes it takes are hidden, not changed, so whoever
// dresses them later still can: a changed picture is packed again.
// Takes meshes whose shader is named `shaderType`, whose coordinates stay
// inside their picture (a repeating picture cannot be packed) and whose
// picture fits; nothing when fewer than two qualify, or when nothing is drawn
// (a headless run).
class TexturePacker : public Component {
 public:
  std::shared_ptr<Texture> packedTexture;
  std::string shaderType = "Lit";
  int textureSize = 1024;
  // The whole scene's meshes, else this object's children's.
  bool texturePackScene = false;
  static constexpr int kPadding = 1;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Every mesh renderer of the scene whose shader's name holds `shaderType`.
  std::vector<MeshRenderer*> FindAllWorldMeshesByMaterial() const;
  // The meshes drawn through the packed texture now.
  size_t packedMeshCount() const { return _pieces.size(); }
  MeshRenderer* packedRenderer() const;

 private:
  struct Piece {
    MeshRenderer* renderer;
    const Texture* texture;  // the picture it had when packed
  };
  void Pack();
  void Unpack();
  std::vector<MeshRenderer*> Candidates() const;

  std::vector<Piece> _pieces;
  GameObject* _packed = nullptr;
};

}  // namespace engine
