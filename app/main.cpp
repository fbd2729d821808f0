// pindrake: the game. Parses the command line, sets up the engine and runs the
// frame loop in a window or headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/PhysicsDemoScene.h"
#include "app/RenderDemoScene.h"
#include "app/ReplayRun.h"
#include "app/Runner.h"
#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/StopSignals.h"
#include "engine/Log.h"
#include "game/history/HistoryCsv.h"
#include "game/history/HistoryStore.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/LanguageTable.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/ForcedFrameRate.h"

namespace {

// Status 2 marks a run that could not start as asked; a failed export returns 1.
int Fail(const std::string& message) {
  std::fprintf(stderr, "pindrake: %s\n", message.c_str());
  return 2;
}

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  // Where this link cannot be read, argv[0] has to do, which may be a relative path or a bare
  // command name.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : self;
}

// --export-history: the kept games as CSV, and nothing else run.
int ExportHistory(engine::Engine& engine, const std::string& file) {
  const auto& history = Pindrake::HistoryStore::Of(engine).history();
  std::string why;
  if (!Pindrake::ExportHistory(history, file, why)) {
    std::fprintf(stderr, "pindrake: %s\n", why.c_str());
    return 1;
  }
  std::printf("pindrake: wrote %zu games to %s\n", history.games().size(), engine::Printable(file).c_str());
  return 0;
}

bool KnownLanguage(const std::string& name) {
  const auto names = Pindrake::LanguageNames();
  // The match is exact, including upper and lower case.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The order of the steps carries the logic: script and replay are read before the engine exists,
// so a bad file fails early, and everything a scene may look at is set before the first one loads.
int main(int argc, char** argv) {
  engine::CatchStopSignals();
  std::string error;
  auto parsed = app::ParseCommandLine(argc, argv, error);
  if (!parsed) return Fail(error);
  app::Options options = *parsed;
  if (options.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }

  // On the heap: a browser page keeps both after main() has gone.
  auto ownedScript = std::make_unique<engine::ScriptedInput>();
  engine::ScriptedInput& script = *ownedScript;
  if (!options.script.empty() && !script.LoadFile(options.script, error)) return Fail(error);
  // Declared before the engine, so it is destroyed after it when main() returns: the private
  // preferences folder outlasts the engine that opened it.
  app::ReplayRun replay;
  const bool replaying = !options.replay.empty();
  // Must come before the options are used below, because it overwrites the size, the preferences
  // folder and perhaps the frame limit.
  if (replaying && !replay.Prepare(options, error)) return Fail(error);

  auto ownedEngine = std::make_unique<engine::Engine>();
  engine::Engine& engine = *ownedEngine;
  const char* verbose = std::getenv("PINDRAKE_LOG");
  engine.log.SetEcho(true, verbose && std::string(verbose) == "all" ? engine::LogType::Log : engine::LogType::Warning);
  engine.screen.width = options.width;
  engine.screen.height = options.height;
  engine.assets.UseDefaultRoots(ExecutablePath(argv[0]));
  engine.prefs.Open(options.prefsDir.empty() ? engine::Prefs::DefaultFolder() : std::filesystem::path(options.prefsDir));
  // Needs the preferences opened just above, and leaves before any scene is registered.
  if (!options.exportHistory.empty()) return ExportHistory(engine, options.exportHistory);
  // Without --seed each run gets its own clock value, headless runs too; the default seed in
  // Options is not used.
  engine.random.Seed(options.seedGiven ? options.seed
                                       : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // An unknown name is only a warning, and the run goes on with that name as the device language.
  if (!options.language.empty() && !KnownLanguage(options.language)) {
    std::string names;
    for (const auto& name : Pindrake::LanguageNames()) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "pindrake: no language named \"%s\"; the game shows English (it knows %s)\n",
                 engine::Printable(options.language).c_str(), names.c_str());
  }
  engine.device.language = options.language.empty() ? Pindrake::DeviceLanguageFromEnvironment() : options.language;
#ifdef __EMSCRIPTEN__
  app::PrepareBrowser(engine);
#endif

  if (!options.frameRates.empty()) engine.System<Pindrake::ForcedFrameRate>().readings = options.frameRates;

  app::RegisterDemoScene(engine);
  app::RegisterRenderDemoScene(engine);
  app::RegisterPhysicsDemoScene(engine);
  Pindrake::RegisterGameScenes(engine);
  // Has to come before the scene loads, as the game scene picks up the record.
  if (replaying) replay.Start(engine, options);
  // A replay skips the menu; --scene cannot be set here, since the parser refuses it beside
  // --replay.
  std::string first = replaying ? std::string("main") : options.scene;
  if (first.empty()) first = engine.HasScene("MainMenu") ? "MainMenu" : "engine-demo";
  if (!engine.HasScene(first)) return Fail("no scene named \"" + engine::Printable(first) + "\"");
  engine.LoadSceneImmediately(first);

#ifdef __EMSCRIPTEN__
  // The browser loop takes a non-null script as the sign to use simulated time and leave pads
  // closed, so an unused one must become null.
  if (options.script.empty()) ownedScript.reset();
  app::RunBrowser(std::move(ownedEngine), options, std::move(ownedScript));
  // Reached only if the window could not be opened; otherwise RunBrowser does not come back.
  return 0;
#endif
  // Null means no script: a headless run then ends after its default frame count instead of
  // waiting for a script's end.
  engine::ScriptedInput* scriptPtr = options.script.empty() ? nullptr : &script;
  // A headless screenshot still goes through RunWindowed, because the picture is read back from a
  // GL context.
  const bool windowed = !options.headless || !options.screenshot.empty();
  const int code = windowed ? app::RunWindowed(engine, options, scriptPtr) : app::RunHeadless(engine, options, scriptPtr);
  engine.Shutdown();
  // A stop signal outranks the replay's verdict, so an interrupted replay is not reported as one
  // that ended too soon.
  if (const int signal = engine::StopSignal()) return engine::ExitStatusForSignal(signal);
  return replaying ? replay.Finish(engine, options, code) : code;
}
