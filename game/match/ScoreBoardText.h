#pragma once
#include <string>

namespace engine { class GameObject; }

namespace Pindrake {

// Writes or reads the 3D text shown by a scoreboard text object.
void SetScoreBoardText(engine::GameObject& object, const std::string& text);
std::string GetScoreBoardText(const engine::GameObject& object);

}  // namespace Pindrake
