/*
 * Turns a sprite into one textured quad in stage points. Draw hands its anchored centre and its
 * size to AppendQuad, which moves the corners through the node's transform.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

Sprite::Sprite(const AtlasElement& element, float resourceScale) { SetElement(element, resourceScale); }

void Sprite::SetElement(const AtlasElement& element, float resourceScale) {
  _element = element;
  // A picture 200 pixels wide at resource scale 4 becomes 50 points wide. This overwrites a
  // stretched size set earlier.
  size = element.pixelSize / (resourceScale > 0.0f ? resourceScale : 1.0f);
}

void Sprite::Draw(DrawList& list) const {
  AppendQuad(*this, list, _element.texture, contentCentre(), size, _element.uvMin(), _element.uvMax(), colour);
}

void AppendQuad(const Node& node, DrawList& list, const std::string& texture, glm::vec2 centre, glm::vec2 size,
                glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) {
  Quad q;
  q.texture = texture;
  const glm::vec2 h = size * 0.5f;
  // Anticlockwise from the bottom left; UIRenderer::Draw lists its texture coordinates in the same
  // order.
  const glm::vec2 local[4] = {centre + glm::vec2(-h.x, -h.y), centre + glm::vec2(h.x, -h.y),
                              centre + glm::vec2(h.x, h.y), centre + glm::vec2(-h.x, h.y)};
  for (int i = 0; i < 4; ++i) q.corners[i] = node.LocalToStage(local[i]);
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.colour = colour;
  q.colour.a *= node.worldAlpha();
  list.quads.push_back(std::move(q));
}

}  // namespace engine::ui
