#pragma once
// Build-time asset generation. Each generator file registers itself with
// PINDRAKE_ASSET_GENERATOR and writes its files under the output root; the
// assetgen program runs every registered generator (or the ones named).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Context {
  std::filesystem::path outputRoot;  // build/<preset>/generated-assets
  std::filesystem::path sourceAssets;  // committed text assets (string tables...)

  // Creates parent folders; `relative` is an asset path with extension,
  // e.g. "Sound/InGame/pin_hit_3.wav".
  std::filesystem::path Prepare(const std::string& relative) const;
};

using GeneratorFn = std::function<void(const Context&)>;

struct Registration {
  Registration(const char* name, GeneratorFn fn);
};

std::vector<std::pair<std::string, GeneratorFn>>& Registry();

// Writers shared by generators.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
void WriteWav(const std::filesystem::path& file, int sampleRate, int channels, const std::vector<float>& samples);

}  // namespace assetgen

#define PINDRAKE_ASSET_GENERATOR_CAT2(a, b) a##b
#define PINDRAKE_ASSET_GENERATOR_CAT(a, b) PINDRAKE_ASSET_GENERATOR_CAT2(a, b)
#define PINDRAKE_ASSET_GENERATOR(name, fn) \
  static ::assetgen::Registration PINDRAKE_ASSET_GENERATOR_CAT(assetgenReg_, __LINE__)(name, fn)
