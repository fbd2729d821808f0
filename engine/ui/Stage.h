#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Node.h"
#include "engine/ui/ResolutionLevels.h"

namespace engine::ui {

// A touch in stage points (origin at the screen centre, y up).
struct StageTouch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// The root of the 2D tree. Turns screen touches into stage touches: a touch
// that begins goes to the topmost visible node that takes it and stays with it;
// listeners asked for every touch get them all.
class Stage : public Node {
 public:
  Stage();
  ~Stage() override;

  // Screen size in pixels; picks the resolution level and the point size. The
  // level's point size shrinks where the window is too short or too narrow for
  // a stage of `minimumPoints` (a landscape or unusually shaped window), so a
  // page made for that size fits whichever dimension limits it.
  void SetScreen(int widthPixels, int heightPixels, const std::vector<ResolutionLevel>& levels,
                 glm::vec2 minimumPoints = {0.0f, 0.0f});
  // A new window size while a scene runs: the point size follows it, but the
  // level's assets stay, since the scene's atlases and fonts are loaded at them.
  void Resize(int widthPixels, int heightPixels, const std::vector<ResolutionLevel>& levels,
              glm::vec2 minimumPoints = {0.0f, 0.0f});
  bool MatchesScreen(int widthPixels, int heightPixels) const {
    return widthPixels == _widthPixels && heightPixels == _heightPixels;
  }
  // Goes up whenever the stage's size in points changes, so pages laid out
  // for the old size know to lay themselves out again.
  int layoutVersion() const { return _layoutVersion; }
  const ResolutionLevel& level() const { return _level; }
  // Pixels per point.
  float displayScale() const { return _pixelsPerPoint; }
  float widthPoints() const { return _widthPoints; }
  float heightPoints() const { return _heightPoints; }
  glm::vec2 ScreenToStage(glm::vec2 pixels) const;

  void HandleTouches(const std::vector<Touch>& touches);
  void AddTouchListener(Node* node);
  void RemoveTouchListener(Node* node);
  void Update(float dt);
  void BuildDrawList(DrawList& list) const { DrawTree(list); }

  // Called when a node leaves the stage so no touch stays with it.
  void ForgetNode(Node* node);

 private:
  Node* HitTest(Node& node, const StageTouch& touch);
  ResolutionLevel _level;
  float _pixelsPerPoint = 1.0f;
  float _widthPoints = 0.0f, _heightPoints = 0.0f;
  int _widthPixels = 0, _heightPixels = 0;
  int _layoutVersion = 0;
  std::map<int, Node*> _captured;
  std::vector<Node*> _listeners;
  // Update's walk, kept between frames so a steady frame allocates nothing.
  std::vector<std::pair<Node*, std::weak_ptr<bool>>> _updateNodes;
  std::vector<Node*> _updateStack;
};

}  // namespace engine::ui
