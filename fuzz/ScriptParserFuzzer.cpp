// Input scripts: parsing never crashes, an accepted script is a bounded,
// ordered list of events, and feeding them to the input never shows more
// touches than there are fingers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::ScriptedInput;
  ScriptedInput script;
  const auto error = script.Parse(std::string(reinterpret_cast<const char*>(data), size));
  // The same bytes as a file, through the bounded reader --script uses, fare the same.
  static fuzzing::FuzzFolder folder;
  folder.Empty();
  folder.Write("script.txt", data, size);
  ScriptedInput fromFile;
  std::string fileError;
  const bool fileLoaded = fromFile.LoadFile((folder.path() / "script.txt").string(), fileError);
  if (fileLoaded != !error.has_value() || (fileLoaded && fromFile.events().size() != script.events().size()))
    fuzzing::Finding("a script file read otherwise than its text");
  if (error) {
    if (error->line < 1) fuzzing::Finding("an error names no line");
    return 0;
  }
  float last = 0.0f;
  for (const auto& timed : script.events()) {
    if (!std::isfinite(timed.time) || timed.time < last) fuzzing::Finding("events out of order");
    if (timed.time > ScriptedInput::kLatestTime + ScriptedInput::kLongestGesture) fuzzing::Finding("an event beyond the bound");
    last = timed.time;
  }
  // A frame at each event's time, then a few to let queued phases drain.
  engine::Input input;
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr int kFingers = 10, kDrainFrames = 8;
  auto frame = [&input] {
    input.BeginFrame(kFrame);
    if (input.touchCount() > kFingers) fuzzing::Finding("more touches than fingers");
  };
  for (const auto& timed : script.events()) {
    script.Pump(input, timed.time);
    frame();
  }
  for (int i = 0; i < kDrainFrames; ++i) frame();
  return 0;
}
