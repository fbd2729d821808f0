/*
 * Gives an audio test engine its own temporary asset root filled with short generated tones, and
 * deletes that folder when the engine goes.
 */
#include "audio/AudioTestAssets.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace testing_support {

namespace {
// Low byte first, as WAV fields need on any host: 22050 (0x5622) in 4 bytes goes out as 22 56 00
// 00.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

void WriteToneWav(const std::filesystem::path& file, float seconds) {
  constexpr uint32_t kRate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  const uint32_t dataBytes = frames * 2;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The RIFF size counts what follows it, 36 header bytes plus the samples: 0.5 s is 11025 frames,
  // 22050 data bytes and 22086 here.
  out.write("RIFF", 4); Put(out, 36 + dataBytes, 4); out.write("WAVE", 4);
  out.write("fmt ", 4); Put(out, 16, 4); Put(out, 1, 2); Put(out, 1, 2);
  Put(out, kRate, 4); Put(out, kRate * 2, 4); Put(out, 2, 2); Put(out, 16, 2);
  out.write("data", 4); Put(out, dataBytes, 4);
  for (uint32_t i = 0; i < frames; ++i)
    Put(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))), 2);
}

AudioTestEngine::AudioTestEngine() : root(MakeTempDir("pindrake-audio")) {
  engine.assets.AddRoot(root);
  for (const char* clip : {"Music/MenuMusic", "Music/GameMusic", "Sound/Menu/button_menu_22k",
                           "Sound/InGame/pin_hit_3", "Sound/InGame/bowling_ball_roll"})
    AddClip(clip);
}

AudioTestEngine::~AudioTestEngine() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

void AudioTestEngine::AddClip(const std::string& assetPath, float seconds) {
  WriteToneWav(root / (assetPath + ".wav"), seconds);
}

}  // namespace testing_support
