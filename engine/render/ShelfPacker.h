#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Places rectangles in a square of `size` pixels, tallest first, in rows,
// `padding` pixels apart. A rectangle that does not fit gets no place; the
// others are placed all the same.
std::vector<std::optional<glm::ivec2>> PackOnShelves(const std::vector<glm::ivec2>& sizes, int size, int padding);

}  // namespace engine
