/*
 * Checks that a log listener can remove itself or another listener while an entry is being
 * delivered, and that removal takes effect at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

using engine::Log;
using engine::LogEntry;

TEST(Log, ARemovedListenerHearsNoMoreEvenWhenRemovedWhileEntriesAreHeard) {
  Log log;
  std::vector<std::string> heard;
  int second = 0;
  const int first = log.AddListener([&](const LogEntry& e) {
    heard.push_back("first " + e.text);
    if (e.text == "two") log.RemoveListener(second);  // before the second hears "two"
  });
  second = log.AddListener([&](const LogEntry& e) { heard.push_back("second " + e.text); });
  // Declared before the lambda, which captures it by reference and so sees the id assigned
  // afterwards.
  int self = 0;
  self = log.AddListener([&](const LogEntry& e) {
    heard.push_back("once " + e.text);
    log.RemoveListener(self);
  });
  log.Info("one");
  log.Info("two");
  log.RemoveListener(first);
  log.Info("three");
  // "one" reaches all three, "two" only the first, and "three" none.
  EXPECT_EQ(heard, (std::vector<std::string>{"first one", "second one", "once one", "first two"}));
  EXPECT_EQ(log.listenerCount(), 0u);
  EXPECT_TRUE(log.Contains("three")) << "the log itself keeps every entry";
}
