/*
 * Keeps the tree of stage nodes: ownership, stage notices, inherited transforms, hit tests and
 * drawing. A parent owns its children, while a child only points back, and walking those pointers
 * up gives the stage, position, scale, opacity and visibility. Updates and drawing work down from
 * the node they are called on.
 */
#include "engine/ui/Node.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/Stage.h"

namespace engine::ui {

Node::~Node() {
  *_alive = false;
  _children.clear();
}

void Node::AttachChild(std::unique_ptr<Node> child) {
  if (!child) return;
  // The parent link must be in place before the notice, so that the child's hooks can reach the
  // stage.
  child->_parent = this;
  Node* raw = child.get();
  _children.push_back(std::move(child));
  if (stage()) raw->NotifyStage(true);
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  _children.erase(it);
  // The parent link is cleared only after this, because NotifyStage climbs it to find the stage
  // that must forget the node.
  if (stage()) out->NotifyStage(false);
  out->_parent = nullptr;
  return out;
}

void Node::RemoveFromParent() {
  if (_parent) _parent->RemoveChild(this);  // the returned pointer dies here: the node is discarded
}

void Node::RemoveAllChildren() {
  while (!_children.empty()) RemoveChild(_children.back().get());
}

Stage* Node::stage() const {
  const Node* n = this;
  while (n->_parent) n = n->_parent;
  return n->_stageRoot;
}

void Node::NotifyStage(bool added) {
  if (added) OnAddedToStage(); else OnRemovedFromStage();
  for (auto& c : _children) c->NotifyStage(added);
  if (!added)
    if (Stage* s = stage()) s->ForgetNode(this);
}

void Node::Transform(glm::vec2& offset, glm::vec2& sc) const {
  // Parent first: world = parentOffset + parentScale * local.
  if (_parent) {
    _parent->Transform(offset, sc);
  } else {
    offset = {0.0f, 0.0f};
    sc = {1.0f, 1.0f};
  }
  // The position is scaled by the parents alone: a parent at 100 with scale 2 puts a child at 10
  // on 120.
  offset += sc * position;
  sc *= scale;
}

glm::vec2 Node::LocalToStage(glm::vec2 local) const {
  glm::vec2 offset, sc;
  Transform(offset, sc);
  return offset + sc * local;
}

glm::vec2 Node::StageToLocal(glm::vec2 p) const {
  glm::vec2 offset, sc;
  Transform(offset, sc);
  // The floor prevents division by zero and the sign restores mirroring: offset 10 and scale -2
  // take 4 back to 3.
  return (p - offset) / glm::max(glm::abs(sc), glm::vec2(1e-6f)) * glm::sign(sc);
}

glm::vec2 Node::worldScale() const {
  glm::vec2 offset, sc;
  Transform(offset, sc);
  return sc;
}

float Node::worldAlpha() const { return _parent ? _parent->worldAlpha() * alpha : alpha; }

bool Node::visibleInTree() const {
  for (const Node* n = this; n; n = n->_parent)
    if (!n->visible) return false;
  return true;
}

bool Node::ContainsStagePoint(glm::vec2 p) const {
  const glm::vec2 size = contentSize();
  if (size.x <= 0.0f || size.y <= 0.0f) return false;
  const glm::vec2 local = StageToLocal(p) - contentCentre();
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void Node::RunUpdateHandlers(float dt) {
  auto token = aliveToken();
  for (size_t i = 0; i < _updateHandlers.size(); ++i) {
    // Runs a copy, since a handler may add handlers and move the vector's storage, or destroy this
    // node while it is running.
    auto handler = _updateHandlers[i];
    handler(dt);
    if (token.expired()) return;  // the handler removed this node
  }
}

void Node::DrawTree(DrawList& list) const {
  // A hidden or fully transparent node takes its whole subtree with it; otherwise children are
  // drawn over their parent, later ones on top.
  if (!visible || alpha <= 0.0f) return;
  Draw(list);
  for (auto& c : _children) c->DrawTree(list);
}

}  // namespace engine::ui
