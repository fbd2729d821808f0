#include "engine/render/Image.h"

#include <cerrno>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

glm::u8vec4 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::SavePng(const std::string& path, std::string& error) const {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
    error = "no picture to write";
    return false;
  }
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> topDown(rgba.size());
  for (int y = 0; y < height; ++y) std::memcpy(&topDown[size_t(height - 1 - y) * row], &rgba[size_t(y) * row], row);
  errno = 0;
  if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), int(row))) {
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::memcpy(&image.rgba[size_t(h - 1 - y) * row], data + size_t(y) * row, row);
  stbi_image_free(data);
  return image;
}

}  // namespace engine
