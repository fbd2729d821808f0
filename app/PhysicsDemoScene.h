#pragma once

namespace engine { class Engine; }

namespace app {

// "physics-demo": the render demo's lane, rack and ball with bodies; the ball
// is rolled into the pins and the camera follows it to the pin end.
void RegisterPhysicsDemoScene(engine::Engine& engine);

}  // namespace app
