/*
 * Fills a 3D text with its translation once, centres it and lines it up with its parent. Awake
 * fetches the text that Start writes, and the language table must be loaded before Start, as the
 * text is not refreshed later.
 */
#include "game/localisation/LocaliseText3D.h"

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"
#include "game/localisation/Localisation.h"

namespace Pindrake {

void LocaliseText3D::Awake() { _text = GetComponent<engine::TextMesh>(); }

void LocaliseText3D::Start() {
  Localisation localisation(engine());
  if (_text) {
    _text->SetText(localisation.GetString(key));
    _text->SetAlignment(engine::TextAlignment::Center);
    _text->SetAnchor(engine::TextAnchor::MiddleCenter);
  }
  auto& o = gameObject();
  // Only x follows the parent; height and depth stay as placed.
  if (o.parent()) {
    glm::vec3 p = o.position();
    p.x = o.parent()->position().x;
    o.SetPosition(p);
  }
  // Longer translations of the rating button are shrunk to fit.
  const std::string code = localisation.SystemLanguage();
  float shrink = 1.0f;
  if (key == "MenuRateGame" && code == "de") shrink = 0.9f;
  if (key == "MenuRateGame" && (code == "fr" || code == "ru")) shrink = 0.8f;
  // At a factor of 1 the scale set in the scene is kept.
  if (shrink != 1.0f) {
    const glm::vec3 s = o.localScale();
    o.SetLocalScale({shrink, shrink, s.z});
  }
}

}  // namespace Pindrake
