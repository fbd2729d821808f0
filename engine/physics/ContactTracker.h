#pragma once
// Remembers which collider pairs touch (and which overlap a trigger) from one
// physics step to the next, so each beginning and end is reported once.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class btDispatcher;

namespace engine {

class Collider;
struct ColliderPair {
  uint64_t first = 0, second = 0;  // collider sequence numbers, first < second
  Collider* a = nullptr;           // the collider numbered `first`
  Collider* b = nullptr;
  // For a contact: where it began, the normal towards `a`, a's velocity minus b's.
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 relativeVelocity{0.0f};
  uint32_t sighting = 0;  // place among the pairs seen in one step, for sorting

  bool SameKey(const ColliderPair& o) const { return first == o.first && second == o.second; }
  bool KeyLess(const ColliderPair& o) const { return first != o.first ? first < o.first : second < o.second; }
};

class ContactTracker {
 public:
  // Looks at every contact manifold after one sub-step.
  void Collect(btDispatcher& dispatcher);
  // A trigger overlap seen during this step.
  void AddTrigger(Collider* x, Collider* y);
  // Keeps the last step's overlaps between these colliders: neither moved.
  void CarryTriggers(const std::vector<Collider*>& x, const std::vector<Collider*>& y);
  // Ends a physics step: works out what began and ended since the last one.
  void FinishStep();
  // Forgets pairs with a collider that has left the world; nobody hears of them.
  void Forget(const Collider* collider);
  void Clear();

  const std::vector<ColliderPair>& contactsBegun() const { return _contactsBegun; }
  const std::vector<ColliderPair>& triggersEntered() const { return _triggersEntered; }
  const std::vector<ColliderPair>& triggersExited() const { return _triggersExited; }
  const std::vector<ColliderPair>& touching() const { return _contacts; }

 private:
  std::vector<ColliderPair> _contacts, _triggers;        // as of the last finished step, sorted
  std::vector<ColliderPair> _seenContacts, _seenTriggers;  // during this step
  std::vector<ColliderPair> _contactsBegun, _triggersEntered, _triggersExited;
};

}  // namespace engine
