/*
 * Plays a kept game again and judges whether it went as recorded. Prepare parses the file and
 * rewrites the options, so it has to run before the engine takes its size and preferences folder
 * from them. Start then hands the record to the engine's GameRecorder ahead of the first scene,
 * and Finish asks that recorder after the run what the exit code should be. The temporary
 * preferences folder belongs to this object and goes when it is destroyed.
 */
#include "app/ReplayRun.h"

#include <cstdio>
#include <cstdlib>

#include "engine/BoundedFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/ScriptedInput.h"
#include "game/replay/GameRecorder.h"

namespace app {

namespace {
// How long a replay may run on past its last input (the computer's last balls,
// the closing messages) before it counts as a game that never ended.
constexpr float kTailSeconds = 180.0f;
constexpr float kFramesPerSecond = 60.0f;
// A replay that no longer matches, or that ends before its game does.
constexpr int kNotAsRecorded = 3;
}  // namespace

ReplayRun::~ReplayRun() {
  std::error_code ec;
  // The path stays empty until mkdtemp has succeeded, so a failed Prepare removes nothing. The
  // error code keeps a failed removal from throwing out of the destructor.
  if (!_prefsDir.empty()) std::filesystem::remove_all(_prefsDir, ec);
}

bool ReplayRun::Prepare(Options& options, std::string& error) {
  const std::string name = engine::Printable(options.replay);
  std::error_code ec;
  if (std::filesystem::is_directory(options.replay, ec)) {
    error = name + ": is a folder, not a replay";
    return false;
  }
  std::string why;
  const auto text = engine::ReadBoundedFile(options.replay, engine::kReplayFileCap, why);
  if (!text) {
    error = name + ": cannot be read (" + why + ")";
    return false;
  }
  auto record = Pindrake::ParseRecord(*text, why);
  if (!record) {
    error = name + ": not a replay this game can play (" + why + ")";
    return false;
  }
  _record = std::move(*record);
  // Only a size asked for with --size can clash; the default size is simply replaced by the
  // recorded one.
  if (options.sizeGiven && (options.width != _record.width || options.height != _record.height)) {
    error = name + ": was bowled at " + std::to_string(_record.width) + "x" + std::to_string(_record.height) +
            " and plays at that size only";
    return false;
  }
  options.width = _record.width;
  options.height = _record.height;
  options.sizeGiven = true;
  std::string folder = (std::filesystem::temp_directory_path() / "pindrake-replay-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so `folder` holds the real path
  // afterwards.
  if (!::mkdtemp(folder.data())) {
    error = "cannot make a private folder for the replay's preferences";
    return false;
  }
  _prefsDir = folder;
  options.prefsDir = folder;
  // Without --frames the run gets a limit from the recorded inputs: if the last comes at 60 s, it
  // is (60 + 180) * 60 = 14400 frames. With --frames, _quitAtEnd stays false, so Finish does not
  // call a run cut short on request a failure.
  if (options.frames < 0) {
    engine::ScriptedInput inputs;
    inputs.Parse(Pindrake::RecordInputs(_record));
    options.frames = static_cast<long>((inputs.endTime() + kTailSeconds) * kFramesPerSecond);
    _quitAtEnd = options.headless && options.screenshot.empty();
  }
  return true;
}

void ReplayRun::Start(engine::Engine& engine, const Options&) {
  using Ending = Pindrake::GameRecorder::Ending;
  Pindrake::GameRecorder::Of(engine).Watch(_record, _quitAtEnd ? Ending::QuitAtEnd : Ending::QuitOnLeave);
}

int ReplayRun::Finish(engine::Engine& engine, const Options& options, int code) const {
  const auto& recorder = Pindrake::GameRecorder::Of(engine);
  const std::string name = engine::Printable(options.replay);
  // Checked first, since a mismatch can also be why the run ended early, and the ball number says
  // more.
  if (const auto& m = recorder.mismatch()) {
    std::fprintf(stderr, "pindrake: %s no longer matches this game: the pins first differ at ball %d\n", name.c_str(),
                 m->ball);
    return kNotAsRecorded;
  }
  if (_quitAtEnd && !recorder.watchedToTheEnd()) {
    std::fprintf(stderr, "pindrake: %s ended before its game did (%d of %zu balls)\n", name.c_str(),
                 recorder.ballsSeen(), _record.balls.size());
    return kNotAsRecorded;
  }
  return code;
}

}  // namespace app
