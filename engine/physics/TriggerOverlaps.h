#pragma once
// Whether the shapes of two collision objects overlap, part by part. A
// trigger needs only a yes or no, far cheaper than the contact points
// Bullet's narrow phase works out for a body deep inside a volume.
#include <utility>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine {

// Keeps its working lists between calls: tested several times a sub-step,
// it allocates nothing once they have grown.
class TriggerOverlaps {
 public:
  TriggerOverlaps();
  ~TriggerOverlaps();
  TriggerOverlaps(const TriggerOverlaps&) = delete;
  TriggerOverlaps& operator=(const TriggerOverlaps&) = delete;

  // Appends (part of a, part of b) for every overlapping pair; a part is a
  // compound's child index, or -1 for an object with a single shape.
  void OverlappingParts(btCollisionWorld& world, const btCollisionObject& a, const btCollisionObject& b,
                        std::vector<std::pair<int, int>>& out);

  struct Part;  // one convex or concave piece of an object, with its bounds

 private:
  std::vector<Part> _partsA, _partsB;
};

}  // namespace engine
