#pragma once
// How a picture looks to a player with one of the three common colour-vision
// deficiencies, and how far apart two colours are in luminance.
#include <glm/vec3.hpp>

#include "engine/render/Image.h"

namespace render_test {

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision kEveryVision[] = {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                          Vision::Tritanopia};
const char* ToString(Vision vision);

// A screen colour (sRGB, 0..255) as the vision sees it, in linear RGB 0..1.
glm::vec3 Seen(glm::u8vec4 pixel, Vision vision);
// Relative luminance of a linear colour.
float RelativeLuminance(glm::vec3 linear);
// The contrast ratio of two luminances, 1 to 21.
float ContrastRatio(float a, float b);
// The mean relative luminance of the pixels within `radius` of a point, as the vision sees them.
float MeanLuminance(const engine::Image& image, glm::vec2 centre, float radius, Vision vision);

}  // namespace render_test
