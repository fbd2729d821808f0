/*
 * Checks how coroutines and named timed calls behave when frames are stepped by hand: when a
 * waiting routine resumes, what ends it, and when an invoked message fires. Two small components
 * record what happened to them, and the tests step a TestEngine and then read those records. Time
 * stands still between steps, so an expectation placed before the first Frames or RunFor call sees
 * only what ran inside the starting call itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

class Waiter : public Component {
 public:
  std::vector<std::string> events;
  // Stays negative until WaitSeconds resumes. The test asserts a value of at least 0 first, so a
  // routine that never came back fails there and not in the time bounds.
  float resumedAt = -1.0f;
  long resumedFrame = -1;
  long endOfFrameSeenUpdates = -1;
  long updates = 0;
  void Update() override { ++updates; }

  Routine WaitSeconds(float s) {
    co_await Seconds(s);
    resumedAt = engine().time.time;
    resumedFrame = engine().time.frameCount;
  }
  Routine WaitEndOfFrame() {
    co_await EndOfFrame();
    // Copies the counter at the moment of resumption; one more than before the frame means that
    // Update had already run in it.
    endOfFrameSeenUpdates = updates;
    events.push_back("eof");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      events.push_back("tick");
    }
  }
  Routine Child() {
    events.push_back("child start");
    co_await Seconds(0.1f);
    events.push_back("child end");
  }
  Routine Parent() {
    events.push_back("parent start");
    // The child runs at once up to its own wait, inside the call that starts the parent, so both
    // start lines are there before any frame.
    co_await Child();
    events.push_back("parent end");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

}  // namespace

TEST(Routines, SecondsResumesOnFirstFrameAtOrPastTheWait) {
  // Several frame rates, including one that does not divide 1.5 s evenly.
  for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.07f}) {
    TestEngine t;
    auto* w = t->CreateObject()->AddComponent<Waiter>();
    t.Frames(1, dt);
    const float startedAt = t->time.time;
    w->StartCoroutine(w->WaitSeconds(1.5f));
    t.RunFor(3.0f, dt);
    ASSERT_GE(w->resumedAt, 0.0f) << "dt " << dt;
    EXPECT_GE(w->resumedAt, startedAt + 1.5f - 1e-4f) << "dt " << dt;
    // Going back one step gives the frame before, which must still lie short of the wait. With dt
    // 0.07, step 21 reaches 1.47 s and step 22 reaches 1.54 s, so 22 is the one expected.
    EXPECT_LT(w->resumedAt - dt, startedAt + 1.5f) << "must resume on the first frame past the wait, dt " << dt;
  }
}

TEST(Routines, EndOfFrameResumesAfterThatFramesUpdates) {
  TestEngine t;
  auto* w = t->CreateObject()->AddComponent<Waiter>();
  t.Frames(1);
  const long updatesBefore = w->updates;
  w->StartCoroutine(w->WaitEndOfFrame());
  EXPECT_TRUE(w->events.empty());
  t.Frames(1);
  ASSERT_EQ(w->events.size(), 1u);
  EXPECT_EQ(w->endOfFrameSeenUpdates, updatesBefore + 1);
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  TestEngine t;
  auto* w = t->CreateObject()->AddComponent<Waiter>();
  w->StartCoroutine(w->Parent());
  EXPECT_EQ(w->events, (std::vector<std::string>{"parent start", "child start"}));
  t.RunFor(0.2f);
  EXPECT_EQ(w->events, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST(Routines, DieWithTheirObjectTheirSceneAndWhenStopped) {
  TestEngine t;
  t->RegisterScene("a", [](Engine& e) { e.CreateObject("W")->AddComponent<Waiter>(); });
  t->RegisterScene("b", [](Engine&) {});
  t->LoadSceneImmediately("a");
  auto* w = t->Find("W")->GetComponent<Waiter>();
  w->StartCoroutine(w->Forever());
  t.Frames(3);
  EXPECT_EQ(w->events.size(), 3u);
  EXPECT_EQ(t->scheduler.RunningCount(), 1u);
  // From here w may point to a destroyed component, so the checks turn to the scheduler's count
  // alone.
  t->LoadScene("b");
  t.Frames(3);
  EXPECT_EQ(t->scheduler.RunningCount(), 0u);

  auto* v = t->CreateObject("V")->AddComponent<Waiter>();
  const RoutineId id = v->StartCoroutine(v->Forever());
  t.Frames(2);
  v->StopCoroutine(id);
  t.Frames(2);
  EXPECT_EQ(v->events.size(), 2u);
  v->StartCoroutine(v->Forever());
  t->Destroy(&v->gameObject());
  t.Frames(2);
  EXPECT_EQ(t->scheduler.RunningCount(), 0u);
}

TEST(Routines, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  TestEngine t;
  auto* w = t->CreateObject()->AddComponent<Waiter>();
  w->StartCoroutine(w->Throws());
  w->StartCoroutine(w->Forever());
  // The first frame resumes both routines and ends the throwing one; the second shows that the
  // scheduler still runs with the other.
  t.Frames(2);
  EXPECT_TRUE(t->log.Contains("boom"));
  EXPECT_EQ(t->scheduler.RunningCount(), 1u);
}

namespace {
class Ticker : public Component {
 public:
  std::vector<float> firedAt;
  void Awake() override {
    Receive("Tick", [this] { firedAt.push_back(engine().time.time); });
  }
};
}  // namespace

TEST(Invokes, RepeatingFiresOnTimeAndStopsOnCancel) {
  TestEngine t;
  auto* k = t->CreateObject()->AddComponent<Ticker>();
  t.Frames(1);
  const float start = t->time.time;
  k->InvokeRepeating("Tick", 0.5f, 0.5f);
  EXPECT_TRUE(k->IsInvoking("Tick"));
  // Due times are 0.5, 1.0, 1.5 and 2.0 s after the start; the extra 0.05 s lets the fourth land
  // on a frame slightly past its time without reaching a fifth.
  t.RunFor(2.05f);
  ASSERT_EQ(k->firedAt.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const float due = start + 0.5f * float(i + 1);
    EXPECT_GE(k->firedAt[i], due - 1e-4f);
    EXPECT_LT(k->firedAt[i], due + testing_support::kFrame);
  }
  k->CancelInvoke("Tick");
  EXPECT_FALSE(k->IsInvoking("Tick"));
  t.RunFor(1.5f);
  EXPECT_EQ(k->firedAt.size(), 4u);
}

TEST(Invokes, OnceAfterDelayAndNotAfterDestroy) {
  TestEngine t;
  auto* k = t->CreateObject()->AddComponent<Ticker>();
  k->Invoke("Tick", 0.25f);
  t.RunFor(0.2f);
  EXPECT_TRUE(k->firedAt.empty());
  // Brings the total to 0.3 s, past the delay of 0.25 s that the first 0.2 s did not reach.
  t.RunFor(0.1f);
  EXPECT_EQ(k->firedAt.size(), 1u);
  t.RunFor(1.0f);
  EXPECT_EQ(k->firedAt.size(), 1u);

  auto* gone = t->CreateObject()->AddComponent<Ticker>();
  gone->Invoke("Tick", 0.1f);
  t->Destroy(&gone->gameObject());
  t.RunFor(0.5f);  // would touch freed memory under the sanitizers if it fired
  EXPECT_FALSE(t->scheduler.IsInvoking(gone, "Tick"));
}
