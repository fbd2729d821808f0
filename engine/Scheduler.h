#pragma once
// Runs routines and named invokes for their owning components.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Log;
struct Time;

using RoutineId = uint64_t;

class Scheduler {
 public:
  explicit Scheduler(Log& log) : _log(log) {}
  ~Scheduler();

  RoutineId Start(Component* owner, Routine routine, const Time& time);
  void Stop(RoutineId id);
  void StopAll(Component* owner);
  void StopEverything();
  bool IsRunning(RoutineId id) const;
  // While held, an owner's routines wait where they are (a new one still runs
  // up to its first wait). Let go, their timed waits are moved on by the time
  // held, so none is cut short.
  void Hold(const Component* owner, const Time& time);
  void Release(const Component* owner, const Time& time);
  bool IsHeld(const Component* owner) const { return _held.count(owner) > 0; }
  size_t RunningCount() const;

  void Invoke(Component* owner, std::string name, float delay, float rate, const Time& time);
  void CancelInvoke(Component* owner, const std::string& name);  // empty name: all of owner's
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // After the frame's updates: time- and frame-based waits, then due invokes.
  void TickUpdate(const Time& time);
  // After the frame has been drawn.
  void TickEndOfFrame(const Time& time);

 private:
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine::Handle root;
    bool dead = false;
  };
  struct PendingInvoke {
    Component* owner;
    std::string name;
    float due;
    float rate;  // 0: once
    bool dead = false;
  };
  enum class Phase { Update, EndOfFrame };

  void Advance(Entry& entry, const Time& time, Phase phase);
  static Routine::Handle Leaf(Routine::Handle h);
  bool Ready(Routine::promise_type& p, const Time& time, Phase phase) const;
  void Arm(Routine::promise_type& p, const Time& time);
  void Sweep();

  Log& _log;
  std::vector<Entry> _entries;
  std::vector<PendingInvoke> _invokes;
  std::map<const Component*, float> _held;  // owner -> game time it was held at
  RoutineId _nextId = 1;
  int _depth = 0;  // >0 while ticking: removals are deferred to the sweep
};

}  // namespace engine
