/*
 * Tests messages sent by name to components. Listener registers its handlers in Awake and keeps
 * what it got, so the tests can tell who was reached. They cover a send to one object, a broadcast
 * to the active ones, and names without a receiver.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "support/TestEngine.h"

using namespace engine;

namespace {
class Listener : public Component {
 public:
  std::vector<std::string> got;
  glm::vec3 lastVector{0.0f};
  void Awake() override {
    Receive("OnPauseGame", [this] { got.push_back("pause"); });
    Receive("EndingPath", [this](const MessageArg& a) {
      // any_cast needs the exact type and throws std::bad_any_cast for anything else, so a sender
      // must pass a glm::vec3.
      lastVector = std::any_cast<glm::vec3>(a);
      got.push_back("path");
    });
  }
};
}  // namespace

TEST(Messages, SendReachesOneObjectBroadcastReachesEveryActiveObject) {
  testing_support::TestEngine t;
  auto* a = t->CreateObject("A")->AddComponent<Listener>();
  auto* b = t->CreateObject("B")->AddComponent<Listener>();
  auto* off = t->CreateObject("Off")->AddComponent<Listener>();
  off->gameObject().SetActive(false);
  a->gameObject().SendMessage("EndingPath", glm::vec3(1, 2, 3));
  EXPECT_EQ(a->got, std::vector<std::string>{"path"});
  EXPECT_EQ(a->lastVector, glm::vec3(1, 2, 3));
  EXPECT_TRUE(b->got.empty());
  t->BroadcastAll("OnPauseGame");
  EXPECT_EQ(a->got.back(), "pause");
  EXPECT_EQ(b->got, std::vector<std::string>{"pause"});
  EXPECT_TRUE(off->got.empty());
}

TEST(Messages, ANameNobodyReceivesChangesNothingAndDebugBuildsWarnOnceAboutIt) {
  testing_support::TestEngine t;
  auto* a = t->CreateObject("A")->AddComponent<Listener>();
  // A baseline, so that entries logged during setup do not count.
  const size_t logged = t->log.Recent().size();
  // A name some component receives is no typo, even sent where nobody hears it.
  t->CreateObject("Elsewhere")->SendMessage("OnPauseGame");
  a->gameObject().SendMessage("NobodyListens", 42);
  t->BroadcastAll("NobodyListens");
  a->gameObject().BroadcastMessage("NobodyListens");
  a->Invoke("NobodyListens", 0.0f);
  // Invoke is a delayed call even at 0 seconds, so frames have to run before it sends.
  t.Frames(2);
  EXPECT_TRUE(a->got.empty());
  // The name goes out four ways, yet adds one warning when checking is built in and none
  // otherwise.
  const size_t expected = UnheardMessages::kChecked ? 1 : 0;
  EXPECT_EQ(t->log.Recent().size(), logged + expected) << "one warning for the name, however often it is sent";
  EXPECT_EQ(t->log.CountOfType(LogType::Warning), expected);
  if (UnheardMessages::kChecked) {
    EXPECT_TRUE(t->log.Contains("\"NobodyListens\""));
  }
}
