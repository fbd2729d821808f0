/*
 * Merges textured meshes that share one shader into a single mesh with a single texture. Start and
 * OnEnable lead to Pack, which undoes the last packing, asks Candidates for usable renderers,
 * places their pictures, then bakes vertices and tints into the mesh of a child object. The list
 * of pieces ties this together: Unpack re-enables the renderers in it, and LateUpdate compares
 * their present pictures with it to decide whether to pack again.
 */
#include "engine/render/TexturePacker.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

namespace {

constexpr float kUvSlack = 1e-3f;

// Packing decodes every picture it takes: wasted on a run that draws nothing.
bool Draws(const Engine& engine) {
  const auto* renderer = engine.FindSystem<Renderer>();
  return renderer && renderer->active();
}

// CopyInto reads four bytes per pixel, so a 64 by 32 picture must hold exactly 8192 of them to be
// taken.
bool PixelsOnHand(const Texture& t) { return t.pixels().size() == size_t(t.width()) * size_t(t.height()) * 4; }

// Scale and offset count too: a uv of 1 under a scale of 2 lands at 2, outside the picture, and
// the mesh is refused.
bool CoordinatesInside(const Mesh& mesh, const Material& material) {
  for (const glm::vec2& uv : mesh.uvs) {
    const glm::vec2 p = uv * material.mainTextureScale + material.mainTextureOffset;
    if (p.x < -kUvSlack || p.y < -kUvSlack || p.x > 1.0f + kUvSlack || p.y > 1.0f + kUvSlack) return false;
  }
  return true;
}

// Goes row by row because the atlas has its own row length: at (2, 1) in a 1024 atlas the first
// row starts at byte (1 * 1024 + 2) * 4 = 4104. The caller must pass a place where the whole
// picture fits.
void CopyInto(std::vector<uint8_t>& atlas, int atlasSize, const Texture& t, glm::ivec2 at) {
  const size_t row = size_t(t.width()) * 4;
  for (int y = 0; y < t.height(); ++y)
    std::memcpy(&atlas[(size_t(at.y + y) * size_t(atlasSize) + size_t(at.x)) * 4], &t.pixels()[size_t(y) * row], row);
}

}  // namespace

void TexturePacker::Start() { Pack(); }

void TexturePacker::OnEnable() {
  // Until Start has run there is nothing to do here, since Start packs by itself.
  if (startCalled()) Pack();
}

void TexturePacker::OnDisable() { Unpack(); }

void TexturePacker::LateUpdate() {
  for (const Piece& p : _pieces)
    if (!p.renderer->sharedMaterial || p.renderer->sharedMaterial->mainTexture.get() != p.texture) {
      // Pack rebuilds the list this loop is walking, so the loop must end here; one packing covers
      // all changed pictures.
      Pack();
      return;
    }
}

MeshRenderer* TexturePacker::packedRenderer() const {
  return _packed ? _packed->GetComponent<MeshRenderer>() : nullptr;
}

std::vector<MeshRenderer*> TexturePacker::FindAllWorldMeshesByMaterial() const {
  std::vector<MeshRenderer*> found;
  for (auto* r : engine().FindObjectsOfType<MeshRenderer>()) {
    if (!r->sharedMaterial || !r->sharedMaterial->shader) continue;
    // This is a substring match, so "Lit" also finds a shader named "LitCutout"; Candidates then
    // keeps only the exact shader.
    if (r->sharedMaterial->shader->name().find(shaderType) != std::string::npos) found.push_back(r);
  }
  return found;
}

std::vector<MeshRenderer*> TexturePacker::Candidates() const {
  auto all = texturePackScene ? FindAllWorldMeshesByMaterial() : gameObject().GetComponentsInChildren<MeshRenderer>();
  const auto shader = Shader::Find(shaderType);
  std::erase_if(all, [&](MeshRenderer* r) {
    // The packed mesh hangs under this object with the same shader and must not become a source
    // for itself.
    if (_packed && &r->gameObject() == _packed) return true;
    const Material* m = r->sharedMaterial.get();
    // Only what draws the same way once packed.
    if (!r->enabled() || !m || m->shader != shader || !m->mainTexture || r->hasWillRenderHooks()) return true;
    // Pack reads one uv for each position, so the counts must agree.
    if (!r->mesh || r->mesh->indices.empty() || r->mesh->uvs.size() != r->mesh->positions.size()) return true;
    return !PixelsOnHand(*m->mainTexture) || !CoordinatesInside(*r->mesh, *m);
  });
  return all;
}

void TexturePacker::Unpack() {
  for (const Piece& p : _pieces) p.renderer->SetEnabled(true);
  _pieces.clear();
  if (auto* r = packedRenderer()) r->SetEnabled(false);
}

void TexturePacker::Pack() {
  // Has to come before Candidates, which drops disabled renderers and would otherwise miss those
  // hidden by the last packing.
  Unpack();
  const auto shader = Shader::Find(shaderType);
  if (!shader || !Draws(engine())) return;
  auto candidates = Candidates();
  // One place per picture, however many meshes share it; where room runs
  // out, the pictures of more meshes go first.
  std::map<const Texture*, int> users;
  for (auto* r : candidates) ++users[r->sharedMaterial->mainTexture.get()];
  std::vector<const Texture*> pictures;
  for (auto* r : candidates)
    if (std::find(pictures.begin(), pictures.end(), r->sharedMaterial->mainTexture.get()) == pictures.end())
      pictures.push_back(r->sharedMaterial->mainTexture.get());
  std::stable_sort(pictures.begin(), pictures.end(),
                   [&](const Texture* a, const Texture* b) { return users[a] > users[b]; });
  std::vector<glm::ivec2> sizes;
  for (const Texture* t : pictures) sizes.emplace_back(t->width(), t->height());
  const auto places = PackOnShelves(sizes, textureSize, kPadding);
  std::map<const Texture*, glm::ivec2> placeOf;
  for (size_t i = 0; i < pictures.size(); ++i)
    if (places[i]) placeOf[pictures[i]] = *places[i];
  std::erase_if(candidates, [&](MeshRenderer* r) { return !placeOf.count(r->sharedMaterial->mainTexture.get()); });
  if (candidates.size() < 2) return;  // nothing to save

  std::vector<uint8_t> atlas(size_t(textureSize) * size_t(textureSize) * 4, 0);
  for (auto& [t, at] : placeOf) CopyInto(atlas, textureSize, *t, at);
  packedTexture = std::make_shared<Texture>(textureSize, textureSize, std::move(atlas));
  packedTexture->name = "PackedTexture";

  auto mesh = std::make_shared<Mesh>();
  mesh->name = "PackedMeshes";
  const glm::mat4 toHere = gameObject().worldToLocalMatrix();
  const float size = float(textureSize);
  for (auto* r : candidates) {
    const Mesh& m = *r->mesh;
    const Material& look = *r->sharedMaterial;
    const Texture& t = *look.mainTexture;
    // Place and size as fractions of the atlas: a 256 by 128 picture at (512, 0) in 1024 gives at
    // (0.5, 0) and extent (0.25, 0.125), so uv (1, 1) becomes (0.75, 0.125).
    const glm::vec2 at = glm::vec2(placeOf[&t]) / size, extent = glm::vec2(t.width(), t.height()) / size;
    const glm::mat4 model = toHere * r->gameObject().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 normalModel = glm::transpose(glm::inverse(glm::mat3(model)));
    const uint32_t base = uint32_t(mesh->positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
      mesh->positions.push_back(glm::vec3(model * glm::vec4(m.positions[i], 1.0f)));
      mesh->normals.push_back(i < m.normals.size() ? glm::normalize(normalModel * m.normals[i]) : glm::vec3(0, 1, 0));
      // Clamping removes the slack CoordinatesInside let through, which could reach into a
      // neighbouring picture.
      const glm::vec2 uv = glm::clamp(m.uvs[i] * look.mainTextureScale + look.mainTextureOffset, 0.0f, 1.0f);
      mesh->uvs.push_back(uv * extent + at);
      // One material serves all the pieces, so each material's tint moves into its vertices.
      mesh->colours.push_back(look.color * (i < m.colours.size() ? m.colours[i] : glm::vec4(1.0f)));
    }
    for (uint32_t index : m.indices) mesh->indices.push_back(base + index);
    _pieces.push_back({r, &t});
    r->SetEnabled(false);
  }
  mesh->MarkChanged();

  if (!_packed) {
    _packed = engine().CreateObject("PackedMeshes", &gameObject());
    _packed->layer = gameObject().layer;
    _packed->AddComponent<MeshRenderer>();
  }
  auto* renderer = packedRenderer();
  auto material = std::make_shared<Material>(shader);
  material->name = "Packed " + shaderType;
  material->mainTexture = packedTexture;
  renderer->mesh = std::move(mesh);
  renderer->sharedMaterial = std::move(material);
  renderer->SetEnabled(true);
}

}  // namespace engine
