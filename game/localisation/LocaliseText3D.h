#pragma once
#include <string>

#include "engine/Component.h"

namespace engine { class TextMesh; }

namespace Pindrake {

// Puts the string of `key` into the object's 3D text, centred under its parent.
class LocaliseText3D : public engine::Component {
 public:
  explicit LocaliseText3D(std::string key) : key(std::move(key)) {}
  std::string key;
  void Awake() override;
  void Start() override;

 private:
  engine::TextMesh* _text = nullptr;
};

}  // namespace Pindrake
