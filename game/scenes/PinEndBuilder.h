#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// The faces of the pin end the theme dresses: a curtain over the back panel,
// panels on the kickbacks' inner sides and the pit floor. Looks only: the
// walls, panel and pit behind them keep their bodies.
void BuildPinEndDressing(engine::Engine& engine, engine::GameObject& alley);

}  // namespace Pindrake
