#pragma once
// Sound assets for audio tests. The generated clips are used where the build
// made them; a private root behind them supplies small WAVs for the rest.
#include <filesystem>
#include <string>

#include "support/TestEngine.h"

namespace testing_support {

// A 16-bit mono PCM tone.
void WriteToneWav(const std::filesystem::path& file, float seconds);

class AudioTestEngine : public TestEngine {
 public:
  AudioTestEngine();
  ~AudioTestEngine();
  // Adds `assetPath` + ".wav" to the private root.
  void AddClip(const std::string& assetPath, float seconds = 0.5f);
  std::filesystem::path root;
};

}  // namespace testing_support
