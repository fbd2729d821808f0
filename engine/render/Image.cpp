/*
 * Reads single pixels and moves pictures to and from PNG files. Rows in `rgba` run bottom to top,
 * four bytes a pixel, while stb works top to bottom, so saving and loading each turn the rows
 * over.
 */
#include "engine/render/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

glm::u8vec4 Image::Pixel(int x, int y) const {
  // Outside the picture reads as transparent black.
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  // In a picture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36. Widening before multiplying
  // keeps large pictures from overflowing int.
  const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::SavePng(const std::string& path, std::string& error) const {
  // The row copies below rely on `rgba` holding at least width * height * 4 bytes.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
    error = "no picture to write";
    return false;
  }
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> topDown(rgba.size());
  // With height 3, row 0 goes to row 2 and row 1 stays.
  for (int y = 0; y < height; ++y) std::memcpy(&topDown[size_t(height - 1 - y) * row], &rgba[size_t(y) * row], row);
  // Encoded in memory and written here, so that a write the disk refuses (a
  // full disk) is an error and not a truncated picture reported as saved.
  std::vector<uint8_t> png;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, topDown.data(), int(row))) {
    error = "cannot encode " + path;
    return false;
  }
  // Cleared so that an older error is not reported as the reason for this one.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Forces buffered bytes out, so a refused write shows up here. Each result has its own variable,
  // so the file is closed even after a failure.
  const bool flushed = std::fflush(file) == 0;
  // Saved before fclose, which may overwrite it.
  const int why = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    error = "cannot write " + path + (why || errno ? std::string(": ") + std::strerror(why ? why : errno) : std::string());
    // No half picture left behind (but never unlink what is not a plain file).
    std::error_code ec;
    // The error_code forms do not throw on file system errors; a failed removal is ignored, as the
    // write error is already set.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
  }
  return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds; `n` receives the file's own channel count
  // and is not used.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::memcpy(&image.rgba[size_t(h - 1 - y) * row], data + size_t(y) * row, row);
  stbi_image_free(data);
  return image;
}

}  // namespace engine
