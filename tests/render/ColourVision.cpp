/*
 * Works out how bright parts of an image look under typical or reduced colour vision. Seen turns
 * an sRGB pixel into linear light and applies the matrix for the vision, RelativeLuminance weighs
 * that into one number, and MeanLuminance averages it over a disc. ContrastRatio then compares two
 * such numbers. The weights are meant for linear colour, so raw pixels have to pass through Seen
 * first.
 */
#include "render/ColourVision.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

namespace render_test {

namespace {

float ToLinear(float srgb) { return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f); }

// Machado, Oliveira and Fernandes (2009), full severity, rows as printed
// (glm is column-major, so each is built transposed).
glm::mat3 Rows(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
  return glm::transpose(glm::mat3(a, b, c, d, e, f, g, h, i));
}

// Each row adds up to 1 within rounding, so greys stay as they are.
const glm::mat3& Matrix(Vision vision) {
  static const glm::mat3 typical(1.0f);
  static const glm::mat3 protanopia =
      Rows(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f);
  static const glm::mat3 deuteranopia =
      Rows(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f);
  static const glm::mat3 tritanopia =
      Rows(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f);
  switch (vision) {
    case Vision::Protanopia: return protanopia;
    case Vision::Deuteranopia: return deuteranopia;
    case Vision::Tritanopia: return tritanopia;
    case Vision::Typical: break;
  }
  return typical;
}

}  // namespace

const char* ToString(Vision vision) {
  switch (vision) {
    case Vision::Typical: return "typical";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "?";
}

glm::vec3 Seen(glm::u8vec4 pixel, Vision vision) {
  const glm::vec3 linear(ToLinear(pixel.r / 255.0f), ToLinear(pixel.g / 255.0f), ToLinear(pixel.b / 255.0f));
  // The matrices can leave the range: pure green under protanopia gives red 1.052583, cut to 1.
  return glm::clamp(Matrix(vision) * linear, glm::vec3(0.0f), glm::vec3(1.0f));
}

float RelativeLuminance(glm::vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The order of the arguments doesn't matter. Black against white gives 1.05 / 0.05 = 21.
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

float MeanLuminance(const engine::Image& image, glm::vec2 centre, float radius, Vision vision) {
  double sum = 0.0;
  int n = 0;
  for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
    for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
      // Pixels off the image count in neither the sum nor n, so they don't darken the mean.
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      if (glm::length(glm::vec2(x, y) - centre) > radius) continue;
      sum += RelativeLuminance(Seen(image.Pixel(x, y), vision));
      ++n;
    }
  return n ? float(sum / n) : 0.0f;
}

}  // namespace render_test
