/*
 * Ties the stage to the engine's screen, input and renderer. AfterRoutines fits the stage to the
 * window, then passes on touches, runs node handlers and advances tweens, so what a touch starts
 * is updated in the same frame. Drawing comes later, when the overlay callback asks for a draw
 * list built from the stage as it then stands.
 */
#include "engine/ui/UISystem.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRenderer.h"

namespace engine::ui {

UISystem::UISystem(Engine& engine)
    : _engine(engine), _stage(std::make_unique<Stage>()), _atlases(engine.assets, engine.log) {
  _levels = {{480, 1, 1, "_Scale1"}, {960, 2, 2, "_Scale2"}, {2048, 3.6f, 4, "_Scale4"}};
  _stage->SetScreen(engine.screen.width, engine.screen.height, _levels);
  HookIntoRenderer();
}

// The overlay callback captures `this`, so it must not outlive this object. The renderer is looked
// up again since it may already be gone.
UISystem::~UISystem() {
  if (auto* renderer = _engine.FindSystem<Renderer>(); renderer && _overlayHandle) renderer->RemoveOverlayPass(_overlayHandle);
}

void UISystem::Render() { HookIntoRenderer(); }

void UISystem::HookIntoRenderer() {
  // Zero means not hooked yet; Render tries again until an active renderer exists, and later calls
  // end here.
  if (_overlayHandle) return;
  auto* renderer = _engine.FindSystem<Renderer>();
  if (!renderer || !renderer->active()) return;
  _uiRenderer = std::make_unique<UIRenderer>(_engine, renderer->device());
  // The renderer draws its overlays after the cameras, in this same frame.
  _overlayHandle = renderer->AddOverlayPass([this] {
    _uiRenderer->Draw(drawList(), _stage->widthPoints(), _stage->heightPoints());
  });
}

void UISystem::Setup(const std::vector<ResolutionLevel>& levels, glm::vec2 minimumPoints) {
  if (!levels.empty()) _levels = levels;
  _minimumPoints = minimumPoints;
  _stage->SetScreen(_engine.screen.width, _engine.screen.height, _levels, _minimumPoints);
}

void UISystem::AfterRoutines(float dt) {
  // The window may have changed since the scene set the stage up; touches are
  // read and the page drawn at the size the window has now.
  if (!_stage->MatchesScreen(_engine.screen.width, _engine.screen.height))
    _stage->Resize(_engine.screen.width, _engine.screen.height, _levels, _minimumPoints);
  if (_inputEnabled) {
    _stage->HandleTouches(_engine.input.touches());
    _padFocus.Update(*_stage, _engine.input);
  }
  _stage->Update(dt);
  _tweens.Update(dt);
}

void UISystem::SceneUnloading() {
  _inputEnabled = true;
  // Tweens hold plain node pointers, so they are dropped before the assignment below destroys the
  // old stage.
  _tweens.Clear();
  _padFocus.Forget();
  _stage = std::make_unique<Stage>();
  _stage->SetScreen(_engine.screen.width, _engine.screen.height, _levels, _minimumPoints);
}

int UISystem::overlayDrawsLastFrame() const { return _uiRenderer ? _uiRenderer->drawsLastFrame() : 0; }

const DrawList& UISystem::drawList() {
  _drawList.Clear();
  _stage->BuildDrawList(_drawList);
  // Appended last, so the ring lies over the stage's own quads.
  _padFocus.AppendRing(*_stage, _drawList);
  return _drawList;
}

}  // namespace engine::ui
