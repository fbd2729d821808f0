#pragma once
// What the throw components need from their neighbours outside this folder.
// The ball controller and the menu root implement these next to their
// engine::Component base, so the throw code finds them with GetComponent /
// FindObjectOfType without depending on their headers.

namespace Pindrake {

// The ball controller, as the swipe, the drag and the path see it.
class ThrowableBall {
 public:
  virtual ~ThrowableBall() = default;
  virtual bool ForcesApplied() const = 0;
  // Marks the ball thrown (and the aim line with it); a second call does nothing.
  virtual void ThrowBall() = 0;
  virtual bool isRotating() const = 0;  // the aim line is being turned
  virtual bool isDragged() const = 0;
  virtual void SetIsDragged(bool dragged) = 0;
  virtual void PlayLaunch() = 0;  // the rolling sounds
};

// The menu root's current page (the in-game page during play).
class CurrentPageHost {
 public:
  virtual ~CurrentPageHost() = default;
  virtual bool IsCurrentPageVisible() const = 0;
  virtual void SetPageVisible(bool visible) = 0;
};

}  // namespace Pindrake
