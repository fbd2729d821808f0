/*
 * Warns once about each sent name that is neither received nor declared, with _warned remembering
 * those already reported.
 */
#include "engine/UnheardMessages.h"

#include "engine/Log.h"

namespace engine {

void UnheardMessages::Check(const std::string& name) {
  if (_received.count(name) || _declared.count(name) || !_warned.insert(name).second) return;
  _log.Warning("Operation \"" + name + "\" sent, but no component receives it");
}

}  // namespace engine
