#pragma once

namespace Pindrake {

// The help panel variants; None means no help is due.
enum class HelpType { SinglePlayer = 0, Multiplayer = 1, Practice = 2, None = 3 };

}  // namespace Pindrake
