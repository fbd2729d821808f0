/*
 * Pins down the order in which the engine calls component hooks, and when created, destroyed and
 * replaced objects take effect. Recorder components write each hook into a Journal; the tests
 * advance the engine with Frames and then compare counts or positions of those lines. Small
 * one-purpose components create objects, destroy them or throw from inside Update, to reach what
 * can only happen in the middle of a frame. The last tests cover lookups, exceptions and engine
 * systems that are created while a render pass is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Lines are matched whole, so "Start A" does not match "Start AB". index gives the first
// occurrence, or -1 when the line was never written.
struct Journal {
  std::vector<std::string> lines;
  int count(const std::string& s) const { return static_cast<int>(std::count(lines.begin(), lines.end(), s)); }
  int index(const std::string& s) const {
    auto it = std::find(lines.begin(), lines.end(), s);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  }
};

// Writes the hook's name and its id, as in "Update A", so several recorders can share one journal
// and still be told apart. It holds the journal by reference and writes to it even in OnDestroy.
class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string id) : _j(j), _id(std::move(id)) {}
  void Awake() override { _j.lines.push_back("Awake " + _id); }
  void Start() override { _j.lines.push_back("Start " + _id); }
  void Update() override { _j.lines.push_back("Update " + _id); }
  void OnEnable() override { _j.lines.push_back("OnEnable " + _id); }
  void OnDisable() override { _j.lines.push_back("OnDisable " + _id); }
  void OnDestroy() override { _j.lines.push_back("OnDestroy " + _id); }

 private:
  Journal& _j;
  std::string _id;
};

// Sees, in its Awake, whether an object made later in the scene already exists.
class LooksForLater : public Component {
 public:
  explicit LooksForLater(bool& found) : _found(found) {}
  void Awake() override { _found = engine().Find("Later") != nullptr; }
  bool& _found;
};

}  // namespace

TEST(Lifecycle, EveryAwakeRunsBeforeAnyStartAndStartBeforeFirstUpdate) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  bool foundLater = false;
  t->RegisterScene("s", [&](Engine& e) {
    // B gets its component before Later is created. If Awake ran inside AddComponent during a
    // scene load, B would look too early and foundLater would stay false.
    e.CreateObject("A")->AddComponent<Recorder>(j, "A");
    e.CreateObject("B")->AddComponent<LooksForLater>(foundLater);
    e.CreateObject("Later")->AddComponent<Recorder>(j, "L");
  });
  ASSERT_TRUE(t->LoadSceneImmediately("s"));
  EXPECT_TRUE(foundLater) << "Awake must run after the whole scene exists";
  t.Frames(1);
  const int lastAwake = std::max(j.index("Awake A"), j.index("Awake L"));
  const int firstStart = std::min(j.index("Start A"), j.index("Start L"));
  ASSERT_GE(lastAwake, 0);
  // A Start that never ran has index -1, and min passes that on, so this stops the test before the
  // order is compared with a missing line.
  ASSERT_GE(firstStart, 0);
  EXPECT_LT(lastAwake, firstStart);
  EXPECT_LT(j.index("Start A"), j.index("Update A"));
  t.Frames(2);
  EXPECT_EQ(j.count("Start A"), 1);
  // One frame and then two more make three updates, while Start stays at one.
  EXPECT_EQ(j.count("Update A"), 3);
}

// Creates its child in the first Update only; _done keeps later frames from adding more, so the
// counts for "C" belong to a single object.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& j) : _j(j) {}
  void Update() override {
    if (!_done) {
      _done = true;
      engine().CreateObject("Child")->AddComponent<Recorder>(_j, "C");
      _j.lines.push_back("spawned");
    }
  }
  Journal& _j;
  bool _done = false;
};

TEST(Lifecycle, ObjectsMadeDuringAFrameStartOnTheNext) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  t->CreateObject("S")->AddComponent<Spawner>(j);
  t.Frames(1);  // Spawner starts and spawns in its first Update
  EXPECT_EQ(j.count("Awake C"), 1) << "Awake runs when the component is added";
  EXPECT_EQ(j.count("Start C"), 0);
  EXPECT_EQ(j.count("Update C"), 0);
  // The child missed the whole frame it was made in. This frame gives it both its Start and its
  // first Update.
  t.Frames(1);
  EXPECT_EQ(j.count("Start C"), 1);
  EXPECT_EQ(j.count("Update C"), 1);
}

TEST(Lifecycle, DeactivatedObjectsAndDisabledComponentsGetNoUpdate) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  auto* parent = t->CreateObject("P");
  auto* child = t->CreateObject("K", parent);
  child->AddComponent<Recorder>(j, "K");
  auto* other = t->CreateObject("O")->AddComponent<Recorder>(j, "O");
  t.Frames(1);
  // Only the parent is switched off. The child becomes inactive through the hierarchy and gets its
  // OnDisable during this call, with no frame in between.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(j.count("OnDisable K"), 1);
  other->SetEnabled(false);
  EXPECT_EQ(j.count("OnDisable O"), 1);
  t.Frames(3);
  // Still the single update from the first frame: the three frames in between added none.
  EXPECT_EQ(j.count("Update K"), 1);
  EXPECT_EQ(j.count("Update O"), 1);
  parent->SetActive(true);
  other->SetEnabled(true);
  // The first OnEnable came when K was set up, the second from reactivating its parent.
  EXPECT_EQ(j.count("OnEnable K"), 2);
  t.Frames(1);
  EXPECT_EQ(j.count("Update K"), 2);
  EXPECT_EQ(j.count("Update O"), 2);
}

TEST(Lifecycle, ComponentsOnInactiveObjectsAwakeWhenFirstActivated) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  auto* o = t->CreateObject("X");
  o->SetActive(false);
  // On an active object Awake would run during this call. Here it waits, however many frames pass,
  // until SetActive(true), which runs it at once.
  o->AddComponent<Recorder>(j, "X");
  t.Frames(2);
  EXPECT_EQ(j.count("Awake X"), 0);
  o->SetActive(true);
  EXPECT_EQ(j.count("Awake X"), 1);
  t.Frames(1);
  EXPECT_EQ(j.count("Start X"), 1);
}

// Destroys its victim from inside Update, once. The pointer is cleared afterwards because the
// object is gone when the frame ends, and a later Update would otherwise use it again.
class DestroysOther : public Component {
 public:
  DestroysOther(Journal& j, GameObject* victim) : _j(j), _victim(victim) {}
  void Update() override {
    if (_victim) {
      engine().Destroy(_victim);
      _j.lines.push_back(std::string("after destroy, findable: ") + (engine().Find("V") ? "yes" : "no"));
      _victim = nullptr;
    }
  }
  Journal& _j;
  GameObject* _victim;
};

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  auto* victim = t->CreateObject("V");
  t->CreateObject("VChild", victim)->AddComponent<Recorder>(j, "VC");
  // D is created after V, so in the shared frame V's Update runs before D's Update destroys it.
  t->CreateObject("D")->AddComponent<DestroysOther>(j, victim);
  victim->AddComponent<Recorder>(j, "V");
  const size_t before = t->ObjectCount();
  t.Frames(1);
  // The victim still ran its Update in the frame it was destroyed (it comes first).
  EXPECT_EQ(j.count("Update V"), 1);
  EXPECT_EQ(j.count("OnDestroy V"), 1);
  EXPECT_EQ(j.count("OnDestroy VC"), 1);
  // V and its child VChild are gone; D remains.
  EXPECT_EQ(t->ObjectCount(), before - 2);
  EXPECT_EQ(t->Find("V"), nullptr);
}

TEST(Lifecycle, SceneLoadHappensAtEndOfFrameAndDestroysTheOldScene) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  t->RegisterScene("one", [&](Engine& e) { e.CreateObject("First")->AddComponent<Recorder>(j, "1"); });
  t->RegisterScene("two", [&](Engine& e) { e.CreateObject("Second")->AddComponent<Recorder>(j, "2"); });
  t->LoadSceneImmediately("one");
  t.Frames(1);
  // Only requests the change. The old scene stays findable until the next frame ends, when First
  // is destroyed and Second created.
  t->LoadScene("two");
  EXPECT_NE(t->Find("First"), nullptr) << "still there until the frame ends";
  t.Frames(1);
  EXPECT_EQ(t->activeScene(), "two");
  EXPECT_EQ(t->Find("First"), nullptr);
  EXPECT_NE(t->Find("Second"), nullptr);
  EXPECT_EQ(j.count("OnDestroy 1"), 1);
  // An unknown name is logged during the call itself, and the frame that follows leaves scene
  // "two" active.
  t->LoadScene("missing");
  EXPECT_TRUE(t->log.Contains("no scene named \"missing\""));
  t.Frames(1);
  EXPECT_EQ(t->activeScene(), "two");
}

TEST(Lookups, ByTagNameTypeAndOwnObject) {
  Journal j;  // outlives the engine, whose teardown still calls OnDestroy
  TestEngine t;
  auto* a = t->CreateObject("Pin2");
  a->SetTag("Pin");
  auto* b = t->CreateObject("Pin1");
  b->SetTag("Pin");
  auto* rec = b->AddComponent<Recorder>(j, "b");
  auto* hidden = t->CreateObject("Hidden");
  hidden->SetTag("Pin");
  hidden->SetActive(false);
  // Both a and b carry the tag; the single lookup gives a, which was created first.
  EXPECT_EQ(t->FindWithTag("Pin"), a);
  // Three objects are tagged, but Hidden is inactive, so two are found. The lookup by name skips
  // it in the same way.
  EXPECT_EQ(t->FindGameObjectsWithTag("Pin").size(), 2u);
  EXPECT_EQ(t->Find("Pin1"), b);
  EXPECT_EQ(t->Find("Hidden"), nullptr);
  EXPECT_EQ(t->FindObjectOfType<Recorder>(), rec);
  EXPECT_EQ(rec->GetComponent<Recorder>(), rec);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("bad frame"); }
};

TEST(Lifecycle, AComponentThatThrowsLosesOnlyThatCall) {
  Journal j;
  TestEngine t;
  t->CreateObject("Bad")->AddComponent<Thrower>();
  t->CreateObject("Good")->AddComponent<Recorder>(j, "G");
  t.Frames(3);
  EXPECT_EQ(j.count("Update G"), 3);
  // One exception for each frame: the component is not switched off after throwing, and Good,
  // created after it, still gets every update. The log entry starts with the object's name.
  EXPECT_EQ(t->log.CountOfType(LogType::Exception), 3u);
  EXPECT_TRUE(t->log.Contains("Bad: bad frame"));
}

// Render is defined below Late because it needs that template to bring the systems up.
class SystemMaker : public EngineSystem {
 public:
  explicit SystemMaker(Engine& e) : _e(e) {}
  void Render() override;
  Engine& _e;
};
// Each N makes a distinct type, so the engine keeps a separate system for each one.
template <int N> class Late : public EngineSystem {
 public:
  explicit Late(Engine&) {}
  void Render() override { ++renders; }
  int renders = 0;
};
void SystemMaker::Render() {
  // Bringing up systems from inside a pass must not upset the pass.
  _e.System<Late<1>>();
  _e.System<Late<2>>();
  _e.System<Late<3>>();
}

TEST(Lifecycle, SystemsMadeDuringAPassJoinSafely) {
  TestEngine t;
  t->System<SystemMaker>();
  t.Frames(2);
  // Two frames leave room for either behaviour: a new system may render in the pass that created
  // it or only from the next pass on.
  EXPECT_GE(t->System<Late<3>>().renders, 1);
}
