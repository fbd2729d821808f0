#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// RGBA8 pixels read back from the GPU, bottom row first (origin bottom left).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  glm::u8vec4 Pixel(int x, int y) const;
  // Writes a PNG (top row first, as viewers expect); false with `error` set on failure.
  bool SavePng(const std::string& path, std::string& error) const;
  static std::optional<Image> LoadPng(const std::string& path);
};

}  // namespace engine
