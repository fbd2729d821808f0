/*
 * Holds the list of named asset generators and the file writers they share. A Registration object
 * adds its generator to the list as it is constructed, and Prepare yields an output path whose
 * folder exists. The writers throw on failure.
 */
#include "Generator.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assetgen {

std::vector<std::pair<std::string, GeneratorFn>>& Registry() {
  // Built on first use, so registrations made during static initialisation find it ready whatever
  // their order across source files.
  static std::vector<std::pair<std::string, GeneratorFn>> registry;
  return registry;
}

Registration::Registration(const char* name, GeneratorFn fn) { Registry().emplace_back(name, std::move(fn)); }

std::filesystem::path Context::Prepare(const std::string& relative) const {
  auto file = outputRoot / relative;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
  // Casting the width first makes the whole product size_t, which avoids int overflow on large
  // images.
  if (rgba.size() != static_cast<size_t>(width) * height * 4) throw std::runtime_error("WritePng: size mismatch for " + file.string());
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot write " + file.string());
}

namespace {
// Low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)); out.put(char(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) { Put16(out, uint16_t(v & 0xffff)); Put16(out, uint16_t(v >> 16)); }
}  // namespace

void WriteWav(const std::filesystem::path& file, int sampleRate, int channels, const std::vector<float>& samples) {
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
  out.write("RIFF", 4); Put32(out, 36 + dataBytes); out.write("WAVE", 4);
  out.write("fmt ", 4); Put32(out, 16); Put16(out, 1); Put16(out, uint16_t(channels));
  Put32(out, uint32_t(sampleRate)); Put32(out, uint32_t(sampleRate * channels * 2));
  Put16(out, uint16_t(channels * 2)); Put16(out, 16);
  out.write("data", 4); Put32(out, dataBytes);
  for (float s : samples) {
    // Without the clamp, a sample above 1 would exceed the 16-bit range.
    const float c = std::clamp(s, -1.0f, 1.0f);
    Put16(out, uint16_t(int16_t(c * 32767.0f)));
  }
  if (!out) throw std::runtime_error("write failed: " + file.string());
}

}  // namespace assetgen
