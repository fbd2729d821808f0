#pragma once
namespace engine { class Engine; }

namespace Pindrake {

// A stored volume outside 0 to 1 (a hand-edited or damaged file) is put back in
// range and the log says which key and what it now reads, rather than the sound
// quietly playing at some other level.
void KeepStoredVolumesInRange(engine::Engine& engine);

}  // namespace Pindrake
