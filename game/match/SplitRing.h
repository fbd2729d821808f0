#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Mesh;
}

namespace Pindrake {

// The ring a scoreboard draws round a first-ball count that left a split.
// The object stays active (boards find their texts by name among active
// objects); an unmarked ring simply has nothing to draw.
class SplitRing : public engine::Component {
 public:
  explicit SplitRing(std::shared_ptr<engine::Mesh> ring) : _ring(std::move(ring)) {}

  void Awake() override;
  void Show(bool shown);
  bool shown() const { return _shown; }

  // A flat ring about the origin in the xy plane, facing -z like a quad,
  // with a dark `edge` wide round its outside.
  static std::shared_ptr<engine::Mesh> MakeMesh(float innerRadius, float outerRadius, float edge, int segments = 48);

 private:
  std::shared_ptr<engine::Mesh> _ring;
  bool _shown = false;
};

}  // namespace Pindrake
