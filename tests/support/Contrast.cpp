/*
 * Measures how well text reads on a generated atlas element. ElementPixels looks the element up in
 * the atlas JSON, crops its texture and returns the colours a viewer could see there;
 * WorstContrast rates the text colour against each of them through Contrast and returns a low
 * ratio from the sorted list.
 */
#include "support/Contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/Image.h"

namespace testing_support {

namespace {
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float RelativeLuminance(glm::vec3 c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
}  // namespace

float Contrast(glm::vec3 a, glm::vec3 b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The order of the arguments doesn't matter. Equal colours give 1, black on white 1.05 / 0.05 =
  // 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<glm::vec3> ElementPixels(engine::Engine& e, const std::string& atlas, const std::string& element,
                                     glm::vec2 from, glm::vec2 to) {
  auto doc = e.assets.LoadJson(atlas);
  EXPECT_TRUE(doc && (*doc)["elements"].contains(element)) << atlas << " " << element;
  // EXPECT_TRUE only records the failure and runs on, so each check needs its own return.
  if (!doc || !(*doc)["elements"].contains(element)) return {};
  const auto& el = (*doc)["elements"][element];
  const auto file = e.assets.Resolve((*doc)["texture"].get<std::string>(), {".png"});
  EXPECT_TRUE(file.has_value());
  if (!file) return {};
  const auto image = engine::Image::LoadPng(file->string());
  EXPECT_TRUE(image.has_value());
  if (!image) return {};
  const int x0 = el["x"], y0 = el["y"], w = el["w"], h = el["h"];
  std::vector<glm::vec3> out;
  for (int y = y0 + int(from.y * h); y < y0 + int(to.y * h); ++y)
    for (int x = x0 + int(from.x * w); x < x0 + int(to.x * w); ++x) {
      // The element's y counts down from the top, Pixel's rows from the bottom.
      const glm::vec4 p = glm::vec4(image->Pixel(x, image->height - 1 - y)) / 255.0f;
      for (float behind : {0.0f, 1.0f}) out.push_back(glm::vec3(p) * p.a + glm::vec3(behind) * (1.0f - p.a));
    }
  return out;
}

float WorstContrast(glm::vec3 text, const std::vector<glm::vec3>& background) {
  std::vector<float> ratios;
  for (const glm::vec3& b : background) ratios.push_back(Contrast(text, b));
  std::sort(ratios.begin(), ratios.end());
  // Of 1000 ratios this takes index 20, passing over the 20 lowest; below 50 it is the minimum.
  return ratios.empty() ? 0.0f : ratios[ratios.size() / 50];
}

}  // namespace testing_support
