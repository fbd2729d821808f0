#pragma once
// A page as a player sees it: every shown label with text and every button as
// a box on the stage, checked to be on screen and clear of one another.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Node.h"

namespace Pindrake {
class MenuMain;
}

namespace menu_test {

struct Box {
  std::string what;
  glm::vec2 low, high;  // stage points
  bool panel = false;   // text may lie on it
};

bool Inside(const Box& inner, const Box& outer);
Box BoxOf(const engine::ui::Node& n, const std::string& what);
bool Overlap(const Box& a, const Box& b);
// Every shown label with text and every button; a button's own label goes with it.
void Collect(const engine::ui::Node& n, std::vector<Box>& out);
// Nothing of `shown` leaves the stage or lies over another.
void ExpectTidy(const Pindrake::MenuMain& root, const engine::ui::Node& shown, const std::string& what);

}  // namespace menu_test
