#pragma once

namespace engine { class Engine; }

namespace Pindrake {

// "GameOver": the one-bowler result page.
void BuildGameOverScene(engine::Engine& engine);
// "PassGameOver": the result page of two to four bowlers.
void BuildPassGameOverScene(engine::Engine& engine);
// "MainMenu": the menu root on the title page.
void BuildMainMenuScene(engine::Engine& engine);

}  // namespace Pindrake
