#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ui/Node.h"
#include "game/menus/ZorPageType.h"

namespace engine { class Engine; }

namespace Pindrake {

class MenuMain;

// A page of the 2D page framework. The constructor does only cheap set-up
// (loading the atlases the page needs); the page builds itself in Start(),
// which the menu root calls when it puts the page on the stage.
class ZorPage : public engine::ui::Node {
 public:
  explicit ZorPage(MenuMain& root) : _root(root) {}
  virtual void Start() {}
  // The device's back key while this page is on the stage. Pages with their
  // own back action override it; the default goes back one page.
  virtual void BackKeyPressed();
  // An operation sent to the menu root that the scene asked it to pass on
  // (MenuMain::ForwardToPage). Pages that care override it.
  virtual void OnOperation(const std::string& /*name*/, const engine::MessageArg& /*arg*/) {}
  // Whether the menu root may build this page afresh when the window changes
  // shape. Pages whose Start() records something, or that hold what the player
  // chose on them, keep their first layout instead.
  virtual bool RebuildsOnResize() const { return true; }

 protected:
  MenuMain& root() const { return _root; }
  engine::Engine& engine() const;

 private:
  MenuMain& _root;
};

}  // namespace Pindrake
