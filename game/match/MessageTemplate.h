#pragma once
#include <functional>

namespace engine { class Engine; class GameObject; }

namespace Pindrake {

// A message template: showing the message makes a fresh copy of it. The copy
// carries a MessageAnimation; the message is over when that stops playing.
using MessageTemplate = std::function<engine::GameObject*(engine::Engine&)>;

}  // namespace Pindrake
