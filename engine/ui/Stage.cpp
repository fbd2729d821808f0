/*
 * Maps pixel touches to centred points, routes them to nodes and runs the tree's per-frame
 * handlers. Each touch goes first to the listeners; a beginning one is then offered to the tree,
 * and the node that accepts it is kept in _captured under the finger's id for the later phases.
 * SetScreen must come before touches, since the conversion uses the sizes it sets. _captured and
 * _listeners hold plain pointers, so ForgetNode has to run before a registered node dies.
 */
#include "engine/ui/Stage.h"

#include <algorithm>

namespace engine::ui {

Stage::Stage() {
  _stageRoot = this;
  _level = {480, 1, 1, "_Scale1"};
  _pixelsPerPoint = _level.displayScale;
}

// The children go here and not in Node's destructor, which runs after this class's members are
// gone: a leaving node that calls ForgetNode still needs both containers.
Stage::~Stage() {
  _captured.clear();
  _listeners.clear();
  RemoveAllChildren();
}

void Stage::SetScreen(int w, int h, const std::vector<ResolutionLevel>& levels, glm::vec2 minimumPoints) {
  _level = PickResolutionLevel(levels, w, h);
  _widthPixels = w;
  _heightPixels = h;
  _pixelsPerPoint = _level.displayScale;
  // 960 pixels with a minimum of 640 points cap the scale at 1.5, even where the level says 2. The
  // w > 0 test keeps the scale from becoming zero, which the divisions below could not take.
  if (minimumPoints.x > 0.0f && w > 0) _pixelsPerPoint = std::min(_pixelsPerPoint, static_cast<float>(w) / minimumPoints.x);
  if (minimumPoints.y > 0.0f && h > 0) _pixelsPerPoint = std::min(_pixelsPerPoint, static_cast<float>(h) / minimumPoints.y);
  _widthPoints = static_cast<float>(w) / _pixelsPerPoint;
  _heightPoints = static_cast<float>(h) / _pixelsPerPoint;
}

void Stage::Resize(int w, int h, const std::vector<ResolutionLevel>& levels, glm::vec2 minimumPoints) {
  const ResolutionLevel assets = _level;
  const glm::vec2 before{_widthPoints, _heightPoints};
  SetScreen(w, h, levels, minimumPoints);
  _level.resourceScale = assets.resourceScale;
  _level.suffix = assets.suffix;
  if (before != glm::vec2(_widthPoints, _heightPoints)) ++_layoutVersion;
}

glm::vec2 Stage::ScreenToStage(glm::vec2 pixels) const {
  return (pixels - glm::vec2(_widthPixels, _heightPixels) * 0.5f) / _pixelsPerPoint;
}

void Stage::AddTouchListener(Node* node) {
  if (std::find(_listeners.begin(), _listeners.end(), node) == _listeners.end()) _listeners.push_back(node);
}

void Stage::RemoveTouchListener(Node* node) { std::erase(_listeners, node); }

void Stage::ForgetNode(Node* node) {
  std::erase_if(_captured, [node](auto& entry) { return entry.second == node; });
  RemoveTouchListener(node);
}

// Asking is OnTouchBegan itself, so a node that declines has already run its handler. Children
// come before their parent, and an invisible node shuts out its whole subtree.
Node* Stage::HitTest(Node& node, const StageTouch& touch) {
  if (!node.visible) return nullptr;
  // Later children are drawn on top, so they are asked first.
  for (auto it = node._children.rbegin(); it != node._children.rend(); ++it)
    if (Node* hit = HitTest(**it, touch)) return hit;
  if (&node != this && node.OnTouchBegan(touch)) return &node;
  return nullptr;
}

void Stage::HandleTouches(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    StageTouch st{t.fingerId, ScreenToStage(t.position), t.phase};
    // Listeners may remove themselves or others while handling.
    auto listeners = _listeners;
    for (Node* l : listeners) {
      if (std::find(_listeners.begin(), _listeners.end(), l) == _listeners.end()) continue;
      switch (t.phase) {
        case TouchPhase::Began: l->OnTouchBegan(st); break;
        case TouchPhase::Moved: l->OnTouchMoved(st); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended: l->OnTouchEnded(st); break;
        case TouchPhase::Canceled: l->OnTouchCanceled(st); break;
      }
    }
    if (t.phase == TouchPhase::Began) {
      if (Node* hit = HitTest(*this, st)) _captured[t.fingerId] = hit;
      continue;
    }
    auto it = _captured.find(t.fingerId);
    if (it == _captured.end()) continue;
    Node* owner = it->second;
    if (t.phase == TouchPhase::Moved) {
      owner->OnTouchMoved(st);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Erased before the call, because the handler may lead to ForgetNode, which would leave `it`
      // dangling.
      _captured.erase(it);
      if (t.phase == TouchPhase::Ended) owner->OnTouchEnded(st); else owner->OnTouchCanceled(st);
    }
  }
}

void Stage::Update(float dt) {
  // Walk a snapshot of tokens: handlers may change the tree. The buffers are
  // borrowed, so an update started by a handler gets fresh ones.
  auto nodes = std::move(_updateNodes);
  auto stack = std::move(_updateStack);
  nodes.clear();
  stack.clear();
  stack.push_back(this);
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    nodes.emplace_back(n, n->aliveToken());
    // A parent precedes its children, and a later sibling's subtree comes before an earlier one's.
    for (auto& c : n->_children) stack.push_back(c.get());
  }
  for (auto& [node, token] : nodes)
    if (!token.expired()) node->RunUpdateHandlers(dt);
  nodes.clear();
  _updateNodes = std::move(nodes);
  _updateStack = std::move(stack);
}

}  // namespace engine::ui
