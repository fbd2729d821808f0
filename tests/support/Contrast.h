#pragma once
// Text contrast as the accessibility guidelines reckon it, against the pixels
// of the generated atlas elements text sits on.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace testing_support {

float Contrast(glm::vec3 a, glm::vec3 b);
// The pixels of an atlas element inside a part of it (fractions of its width
// and height from its top left), laid over black and over white where they
// are see-through, since pages show over the game.
std::vector<glm::vec3> ElementPixels(engine::Engine& e, const std::string& atlas, const std::string& element,
                                     glm::vec2 from, glm::vec2 to);
// The contrast that all but the most extreme 2 % of the background pixels reach.
float WorstContrast(glm::vec3 text, const std::vector<glm::vec3>& background);

}  // namespace testing_support
