#pragma once

namespace engine { class Engine; }

namespace app {

// "engine-demo": a tiny scene that proves the frame loop (objects that turn,
// a routine, a repeating invoke, touches logged).
void RegisterDemoScene(engine::Engine& engine);

}  // namespace app
