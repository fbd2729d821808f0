#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/DrawList.h"

namespace engine::ui {

class Stage;
struct StageTouch;

// A 2D node: position in points relative to its parent (y up), scale, alpha,
// visibility and children. Containers are plain nodes.
class Node {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  glm::vec2 position{0.0f};
  glm::vec2 scale{1.0f};
  float alpha = 1.0f;
  bool visible = true;
  std::string name;

  float x() const { return position.x; }
  float y() const { return position.y; }
  void SetPosition(float x, float y) { position = {x, y}; }

  // Adds a child and keeps it alive; returns it for chaining.
  template <class T> T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.get();
    AttachChild(std::move(child));
    return raw;
  }
  template <class T, class... Args> T* Add(Args&&... args) { return AddChild(std::make_unique<T>(std::forward<Args>(args)...)); }
  // Removes and returns the child (so a caller may keep or drop it).
  std::unique_ptr<Node> RemoveChild(Node* child);
  void RemoveFromParent();
  void RemoveAllChildren();
  Node* parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  Stage* stage() const;

  // Position of a local point on the stage, and back.
  glm::vec2 LocalToStage(glm::vec2 local) const;
  glm::vec2 StageToLocal(glm::vec2 stagePoint) const;
  glm::vec2 worldScale() const;
  float worldAlpha() const;
  bool visibleInTree() const;

  // Size of the node's own content in local points (sprites, labels, buttons).
  virtual glm::vec2 contentSize() const { return {0.0f, 0.0f}; }
  // Offset of the content's centre from the node's origin (anchors move it).
  virtual glm::vec2 contentCentre() const { return {0.0f, 0.0f}; }
  float width() const { return contentSize().x * scale.x; }
  float height() const { return contentSize().y * scale.y; }
  bool ContainsStagePoint(glm::vec2 stagePoint) const;

  // Touch handling: return true to take the touch (it then goes to this node only).
  virtual bool OnTouchBegan(const StageTouch&) { return false; }
  virtual void OnTouchMoved(const StageTouch&) {}
  virtual void OnTouchEnded(const StageTouch&) {}
  virtual void OnTouchCanceled(const StageTouch&) {}

  // Per-frame handlers run while the node is on a stage.
  void AddUpdateHandler(std::function<void(float)> handler) { _updateHandlers.push_back(std::move(handler)); }
  void RunUpdateHandlers(float dt);

  // Drawing: subclasses append their quads; the stage walks the tree.
  virtual void Draw(DrawList&) const {}
  void DrawTree(DrawList& list) const;

 protected:
  virtual void OnAddedToStage() {}
  virtual void OnRemovedFromStage() {}

 private:
  friend class Stage;
  void AttachChild(std::unique_ptr<Node> child);
  void NotifyStage(bool added);
  void Transform(glm::vec2& offset, glm::vec2& scale) const;
  Node* _parent = nullptr;
  Stage* _stageRoot = nullptr;  // set on the stage's own root only
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::function<void(float)>> _updateHandlers;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  // Tweens and handlers hold this to know the node still exists.
  std::weak_ptr<bool> aliveToken() const { return _alive; }
};

}  // namespace engine::ui
