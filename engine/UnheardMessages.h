#pragma once
// Catches operations sent by a name that nothing receives, such as a typo in
// a name. A game declares the names its component types receive; every name
// a component registers a receiver for is remembered too. In debug builds,
// sending a name that is neither logs a warning, once per name. Release
// builds skip the check.
#include <string>
#include <unordered_set>

namespace engine {

class Log;

class UnheardMessages {
 public:
#ifdef NDEBUG
  static constexpr bool kChecked = false;
#else
  static constexpr bool kChecked = true;
#endif

  explicit UnheardMessages(Log& log) : _log(log) {}

  template <class Names>
  void DeclareReceived(const Names& names) {
    for (const char* name : names) _declared.insert(name);
  }
  void NoteReceiver(const std::string& name) {
    if (kChecked) _received.insert(name);
  }
  void NoteSent(const std::string& name) {
    if (kChecked) Check(name);
  }
  size_t warnedCount() const { return _warned.size(); }
  bool declared(const std::string& name) const { return _declared.count(name) > 0; }
  // Whether a component of this run registered a receiver (debug builds).
  bool received(const std::string& name) const { return _received.count(name) > 0; }

 private:
  void Check(const std::string& name);

  Log& _log;
  std::unordered_set<std::string> _declared;  // lookups only, never iterated
  std::unordered_set<std::string> _received;
  std::unordered_set<std::string> _warned;
};

}  // namespace engine
