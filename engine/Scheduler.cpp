/*
 * Keeps coroutine frames and named delayed calls in two lists and moves them on from two ticks per
 * frame, one after the updates and one after drawing. Each routine is advanced through its
 * innermost waiting child, whose promise says what it waits for. Routines and receivers may start
 * or stop others while a tick runs, so removal only marks an entry dead, and the sweep at depth
 * zero frees it. Loops that call out therefore work by index and on copies.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

Scheduler::~Scheduler() {
  for (auto& e : _entries)
    if (e.root) e.root.destroy();
}

// Takes over the coroutine frame. The id is returned even if the routine has already finished by
// then; 0 means there was no routine to start.
RoutineId Scheduler::Start(Component* owner, Routine routine, const Time& time) {
  if (!routine.Valid()) return 0;
  const RoutineId id = _nextId++;
  _entries.push_back({id, owner, routine.Release()});
  // Run at once up to the first wait, as a plain call would. Work on a copy of
  // the index: Advance may start further routines and grow the vector.
  const size_t index = _entries.size() - 1;
  // The raised depth keeps nested calls from sweeping, so `index` still names this entry after
  // Advance returns.
  ++_depth;
  Entry copy = _entries[index];
  Advance(copy, time, Phase::Update);
  // A Stop made by the routine itself marks the stored entry, while finishing or failing marks the
  // copy, so both flags count.
  _entries[index].dead = _entries[index].dead || copy.dead;
  --_depth;
  if (_depth == 0) Sweep();
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (auto& e : _entries)
    if (e.id == id) e.dead = true;
  if (_depth == 0) Sweep();
}

// Ends the owner's routines and forgets its hold. Named invokes are left alone; CancelInvoke ends
// those.
void Scheduler::StopAll(Component* owner) {
  _held.erase(owner);
  for (auto& e : _entries)
    if (e.owner == owner) e.dead = true;
  if (_depth == 0) Sweep();
}

// emplace keeps the first time, so holding an owner twice does not shorten the span Release adds
// back.
void Scheduler::Hold(const Component* owner, const Time& time) { _held.emplace(owner, time.time); }

void Scheduler::Release(const Component* owner, const Time& time) {
  auto held = _held.find(owner);
  if (held == _held.end()) return;
  const float since = held->second;
  _held.erase(held);
  for (auto& e : _entries) {
    if (e.dead || e.owner != owner) continue;
    auto& p = Leaf(e.root).promise();
    if (p.wait != WaitKind::Seconds || !p.waitArmed) continue;
    // A wait may have begun during the hold, so only the time since the later of the two moments
    // is added. Held at 10 with a 5 s wait armed at 8 (due 13) and let go at 14, it becomes due at
    // 17, with its 3 s still to run.
    const float armedAt = p.resumeAt - p.waitSeconds;
    p.resumeAt += time.time - std::max(since, armedAt);
  }
}

void Scheduler::StopEverything() {
  for (auto& e : _entries) e.dead = true;
  for (auto& i : _invokes) i.dead = true;
  if (_depth == 0) Sweep();
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id && !e.dead; });
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::Invoke(Component* owner, std::string name, float delay, float rate, const Time& time) {
  _invokes.push_back({owner, std::move(name), time.time + std::max(0.0f, delay), std::max(0.0f, rate)});
}

void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
  for (auto& i : _invokes)
    if (i.owner == owner && (name.empty() || i.name == name)) i.dead = true;
  if (_depth == 0) Sweep();
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
  return std::any_of(_invokes.begin(), _invokes.end(), [&](const PendingInvoke& i) {
    return !i.dead && i.owner == owner && (name.empty() || i.name == name);
  });
}

// Follows the chain of awaited children to the routine that can actually run. It stops at a parent
// whose child is done, which is how that parent gets resumed.
Routine::Handle Scheduler::Leaf(Routine::Handle h) {
  while (h.promise().wait == WaitKind::Child && h.promise().child && !h.promise().child.done()) h = h.promise().child;
  return h;
}

// Stamps a wait once. Later passes return early, so the due time does not slide forward with each
// tick.
void Scheduler::Arm(Routine::promise_type& p, const Time& time) {
  if (p.waitArmed) return;
  p.waitArmed = true;
  p.waitSetOnFrame = time.frameCount;
  p.resumeAt = time.time + p.waitSeconds;
}

bool Scheduler::Ready(Routine::promise_type& p, const Time& time, Phase phase) const {
  const bool laterFrame = time.frameCount > p.waitSetOnFrame;
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::Child: return !p.child || p.child.done();
    case WaitKind::Seconds: return phase == Phase::Update && laterFrame && time.time >= p.resumeAt;
    case WaitKind::NextFrame: return phase == Phase::Update && laterFrame;
    // A wait begun before the drawing ends in the same frame; one begun in the end-of-frame pass
    // needs a later frame, or a loop on EndOfFrame would spin within one pass.
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame && (laterFrame || !p.armedAtEnd);
    case WaitKind::Until: return phase == Phase::Update && laterFrame && (!p.until || p.until());
  }
  return false;
}

// Resumes the routine until it meets a wait that is not ready, ends or fails. The guard limits one
// call to 10000 resumes.
void Scheduler::Advance(Entry& entry, const Time& time, Phase phase) {
  for (int guard = 0; guard < 10000 && !entry.dead; ++guard) {
    Routine::Handle leaf = Leaf(entry.root);
    auto& p = leaf.promise();
    if (!p.waitArmed) {
      Arm(p, time);
      p.armedAtEnd = phase == Phase::EndOfFrame;
    }
    if (!Ready(p, time, phase)) return;
    // Cleared before resuming, because the next co_await writes its new wait into these same
    // fields.
    p.wait = WaitKind::None;
    p.child = {};
    p.until = nullptr;
    p.waitArmed = false;
    leaf.resume();
    // The promise is still readable after the routine ends, since final_suspend keeps the frame. A
    // child's exception ends the whole chain and is logged; its parents cannot catch it.
    if (p.exception) {
      try {
        std::rethrow_exception(p.exception);
      } catch (const std::exception& e) {
        _log.Exception(std::string("routine failed: ") + e.what());
      } catch (...) {
        _log.Exception("routine failed");
      }
      entry.dead = true;
      return;
    }
    if (leaf.done() && leaf == entry.root) {
      entry.dead = true;
      return;
    }
    // A finished child lets its parent go on; a new wait is checked in the next pass.
  }
}

void Scheduler::TickUpdate(const Time& time) {
  ++_depth;
  // The size is read again each time, so routines started during the pass are visited too; their
  // time and frame waits still need a later frame.
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].dead || IsHeld(_entries[i].owner)) continue;
    Entry copy = _entries[i];
    Advance(copy, time, Phase::Update);
    if (copy.dead) _entries[i].dead = true;
  }
  for (size_t i = 0; i < _invokes.size(); ++i) {
    if (_invokes[i].dead || time.time < _invokes[i].due) continue;
    Component* owner = _invokes[i].owner;
    // Copied because the receiver may add invokes and move the vector's storage.
    const std::string name = _invokes[i].name;
    if (_invokes[i].rate > 0.0f) {
      _invokes[i].due += _invokes[i].rate;
      // Missed repeats are dropped, not made up: due 10 at rate 1, seen at 12.5, fires once and is
      // next due at 13.5.
      if (_invokes[i].due <= time.time) _invokes[i].due = time.time + _invokes[i].rate;
    } else {
      _invokes[i].dead = true;
    }
    owner->CallReceiver(name, {});
  }
  --_depth;
  if (_depth == 0) Sweep();
}

void Scheduler::TickEndOfFrame(const Time& time) {
  ++_depth;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].dead || IsHeld(_entries[i].owner)) continue;
    Entry copy = _entries[i];
    Advance(copy, time, Phase::EndOfFrame);
    if (copy.dead) _entries[i].dead = true;
  }
  --_depth;
  if (_depth == 0) Sweep();
}

void Scheduler::Sweep() {
  // Destroying a frame may run destructors that stop more routines; collect first.
  std::vector<Routine::Handle> doomed;
  // Taking the handle out of the entry means a nested sweep cannot destroy the same frame twice.
  for (auto& e : _entries)
    if (e.dead && e.root) doomed.push_back(std::exchange(e.root, {}));
  std::erase_if(_entries, [](const Entry& e) { return e.dead; });
  std::erase_if(_invokes, [](const PendingInvoke& i) { return i.dead; });
  for (auto h : doomed) h.destroy();
}

}  // namespace engine
