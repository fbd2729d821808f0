#pragma once
// Contacts of a convex hull lying on one face of a box: a pin on the lane
// or the pin deck. Bullet's general convex test (GJK) is slow and jittery
// for a flat base on a flat floor; against one face the contacts are simply
// the hull's corners near that plane. Anywhere else (over an edge, through
// the box) the general test takes over.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace engine {

class HullOnBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* general = nullptr;  // Bullet's own for the pair
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

  HullOnBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                     const btCollisionObjectWrapper* body1, bool swapped, btCollisionAlgorithm* general);
  ~HullOnBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  // False when the hull is not plainly on one face.
  bool OnFace(const btCollisionObjectWrapper* hull, const btCollisionObjectWrapper* box, btManifoldResult* result);

  btPersistentManifold* _manifold = nullptr;
  btCollisionAlgorithm* _general;
  bool _swapped;
  bool _usedGeneral = false;
};

}  // namespace engine
