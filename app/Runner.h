#pragma once
#include <functional>
#include <memory>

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

#ifdef __EMSCRIPTEN__
// Before the first scene: the page's saves and kind of screen.
void PrepareBrowser(engine::Engine& engine);
// Hands the frames to the browser and leaves main() for good; the page lives on.
void RunBrowser(std::unique_ptr<engine::Engine> engine, const Options& options,
                std::unique_ptr<engine::ScriptedInput> script);
#endif

}  // namespace app
