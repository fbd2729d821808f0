#pragma once
#include <functional>

#include "app/CommandLine.h"

namespace engine { class Engine; class ScriptedInput; }

namespace app {

// Simulated frame time of headless runs.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// Steps frames with simulated time until a stop condition; returns the exit
// code. `afterFrame`, if any, runs after every frame.
int RunHeadless(engine::Engine& engine, const Options& options, engine::ScriptedInput* script,
                const std::function<void()>& afterFrame = {});
// Opens the window and runs in real time; returns the exit code.
int RunWindowed(engine::Engine& engine, const Options& options, engine::ScriptedInput* script);

}  // namespace app
