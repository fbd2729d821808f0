/*
 * Turns the collider pairs seen during a step into lists of what began and ended. Collect,
 * AddTrigger and CarryTriggers append to the two seen lists, repeats included; FinishStep then
 * sorts them, compares them with the last step's lists and puts them in their place. Both
 * comparisons need sorted input without repeats, which is why every finished list is kept in key
 * order.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {

void SortUnique(std::vector<ColliderPair>& pairs) {
  // Of repeated pairs the earliest sighting stays; a plain sort on key and
  // sighting needs no scratch memory, unlike a stable one.
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i].sighting = uint32_t(i);
  std::sort(pairs.begin(), pairs.end(), [](const ColliderPair& x, const ColliderPair& y) {
    return x.KeyLess(y) || (x.SameKey(y) && x.sighting < y.sighting);
  });
  // std::unique keeps the first of each run of equal keys, which the sort has made the earliest: a
  // pair seen at places 0 and 3 keeps the point and velocity from place 0.
  pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const ColliderPair& x, const ColliderPair& y) { return x.SameKey(y); }),
              pairs.end());
}

// Pairs of `now` that are not in `before` (both sorted).
void Difference(const std::vector<ColliderPair>& now, const std::vector<ColliderPair>& before, std::vector<ColliderPair>& out) {
  out.clear();
  // The copied pairs come from `now`, so a begun contact carries this step's point, normal and
  // velocity.
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(out),
                      [](const ColliderPair& x, const ColliderPair& y) { return x.KeyLess(y); });
}

}  // namespace

namespace {
ColliderPair MakePair(Collider* x, Collider* y) {
  ColliderPair pair;
  // Ordering by sequence number gives one key whichever way round the colliders arrive: 7 with 3
  // and 3 with 7 both become first = 3, second = 7.
  const bool flip = y->sequence() < x->sequence();
  pair.a = flip ? y : x;
  pair.b = flip ? x : y;
  pair.first = pair.a->sequence();
  pair.second = pair.b->sequence();
  return pair;
}
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  const int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    auto* body0 = static_cast<PhysicsBody*>(manifold->getBody0()->getUserPointer());
    auto* body1 = static_cast<PhysicsBody*>(manifold->getBody1()->getUserPointer());
    // Trigger bodies are left out here; their overlaps arrive through AddTrigger and
    // CarryTriggers.
    if (!body0 || !body1 || body0->trigger || body1->trigger) continue;
    // Bodies touch from the moment Bullet keeps a contact point for them, a
    // hair's breadth before they meet, where its solver starts to act; so
    // resting contacts do not flicker and the approach speed is the real one.
    Collider* last0 = nullptr;
    Collider* last1 = nullptr;
    for (int i = 0; i < points; ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      Collider* c0 = body0->ColliderAt(p.m_index0);
      Collider* c1 = body1->ColliderAt(p.m_index1);
      // Neighbouring points often belong to the same two colliders, so only the last pair is
      // compared. Repeats that are further apart go in and are dropped by SortUnique.
      if (!c0 || !c1 || c0 == c1 || (c0 == last0 && c1 == last1)) continue;
      last0 = c0;
      last1 = c1;
      ColliderPair pair = MakePair(c0, c1);
      // MakePair may have swapped the colliders, and the normal and velocity must turn with them:
      // a normal of (0, 1, 0) towards c0 becomes (0, -1, 0) once c1 is `a`.
      const bool flip = pair.a != c0;
      // Bullet's normal points from body 1 to body 0.
      const glm::vec3 normal = bullet::ToGlm(p.m_normalWorldOnB);
      const glm::vec3 relative = body0->preVelocity - body1->preVelocity;
      pair.point = 0.5f * (bullet::ToGlm(p.getPositionWorldOnA()) + bullet::ToGlm(p.getPositionWorldOnB()));
      pair.normal = flip ? -normal : normal;
      pair.relativeVelocity = flip ? -relative : relative;
      _seenContacts.push_back(pair);
    }
  }
}

void ContactTracker::AddTrigger(Collider* x, Collider* y) {
  if (x && y && x != y) _seenTriggers.push_back(MakePair(x, y));
}

// Reads the list of the last finished step, so it has to run before FinishStep replaces it. Both
// ways round are tried because a pair is ordered by sequence number, not by which list its
// collider is in.
void ContactTracker::CarryTriggers(const std::vector<Collider*>& x, const std::vector<Collider*>& y) {
  auto in = [](const std::vector<Collider*>& list, const Collider* c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  for (const ColliderPair& p : _triggers)
    if ((in(x, p.a) && in(y, p.b)) || (in(y, p.a) && in(x, p.b))) _seenTriggers.push_back(p);
}

// With triggers {A, B} last step and {B, C} seen now, C is entered and A is exited. The
// differences must be taken before the swap, while both steps' lists are still at hand.
void ContactTracker::FinishStep() {
  SortUnique(_seenContacts);
  SortUnique(_seenTriggers);
  Difference(_seenContacts, _contacts, _contactsBegun);
  Difference(_seenTriggers, _triggers, _triggersEntered);
  Difference(_triggers, _seenTriggers, _triggersExited);
  _contacts.swap(_seenContacts);
  _triggers.swap(_seenTriggers);
  // After the swap these hold the previous step's pairs, which must not count as seen in the next
  // one.
  _seenContacts.clear();
  _seenTriggers.clear();
}

// Pairs hold plain pointers, so a departing collider has to leave the result lists too, not just
// the working ones. Erasing keeps the order, so the finished lists stay sorted.
void ContactTracker::Forget(const Collider* collider) {
  auto involves = [collider](const ColliderPair& p) { return p.a == collider || p.b == collider; };
  for (auto* list : {&_contacts, &_triggers, &_seenContacts, &_seenTriggers, &_contactsBegun, &_triggersEntered, &_triggersExited})
    std::erase_if(*list, involves);
}

void ContactTracker::Clear() {
  for (auto* list : {&_contacts, &_triggers, &_seenContacts, &_seenTriggers, &_contactsBegun, &_triggersEntered, &_triggersExited})
    list->clear();
}

}  // namespace engine
