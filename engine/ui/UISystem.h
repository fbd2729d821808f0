#pragma once
#include <memory>

#include "engine/EngineSystem.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/PadFocus.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Tween.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// The 2D layer of the running scene: its stage, tweens and atlases. Each frame
// after the routines it delivers touches, runs per-frame handlers and tweens;
// the stage is emptied when a scene unloads.
class UISystem : public EngineSystem {
 public:
  explicit UISystem(Engine& engine);
  ~UISystem() override;

  Stage& stage() { return *_stage; }
  Tweener& tweens() { return _tweens; }
  AtlasLibrary& atlases() { return _atlases; }
  // The game controller's ring on the stage's buttons.
  PadFocus& padFocus() { return _padFocus; }
  // Screen size and levels; call when the scene's menu root starts or the window
  // changes. The stage keeps at least `minimumPoints` on screen (see Stage::SetScreen).
  void Setup(const std::vector<ResolutionLevel>& levels, glm::vec2 minimumPoints = {0.0f, 0.0f});
  const std::vector<ResolutionLevel>& levels() const { return _levels; }

  void AfterRoutines(float dt) override;
  // Hooks the stage into the renderer's overlay pass once there is one.
  void Render() override;
  void SceneUnloading() override;
  // Everything the stage shows this frame, for the 2D overlay renderer.
  const DrawList& drawList();
  // The GL draws the overlay took last frame.
  int overlayDrawsLastFrame() const;

  // Whether the stage takes touches. A scene may switch it off; every new
  // scene starts with it on.
  bool inputEnabled() const { return _inputEnabled; }
  void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }

 private:
  void HookIntoRenderer();
  Engine& _engine;
  std::unique_ptr<Stage> _stage;
  Tweener _tweens;
  AtlasLibrary _atlases;
  std::vector<ResolutionLevel> _levels;
  glm::vec2 _minimumPoints{0.0f};
  DrawList _drawList;
  PadFocus _padFocus;
  std::unique_ptr<class UIRenderer> _uiRenderer;
  int _overlayHandle = 0;
  bool _inputEnabled = true;
};

}  // namespace engine::ui
