#pragma once
#include <string>

namespace engine {

class Engine;

// What the page around the game answers for it (web/page.js): the file store
// that outlives a reload, the lock that keeps a second tab's hands off it, the
// kind of screen, the end of play.
namespace BrowserPage {

// A second tab saves nothing (the page writes every save through to lasting storage).
void AttachSaves(Engine& engine);
// A touch screen with no keyboard to speak of.
bool TouchOnly();
// The game ended (quit, or a script's end): the page says so instead of a frozen picture.
void Ended(const std::string& why);

}  // namespace BrowserPage
}  // namespace engine
