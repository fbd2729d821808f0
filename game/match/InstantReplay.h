#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/throw/PoseRecorder.h"

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
namespace ui {
class Label;
class Node;
}  // namespace ui
}  // namespace engine

namespace Pindrake {

class PinManager;

// When the replay plays by itself (a stored int, PreferenceKeys::replayWhen).
enum class ReplayWhen { StrikesAndSplits = 0, Always = 1, Never = 2 };

// Plays the last ball again from the pin end at half speed, the camera turning
// slowly round the rack, from the poses the ball's recorder kept: stand-ins
// for the ball and pins are drawn there while the real ones, and the whole
// game, stand still under it (time stopped, controls and the page off). A
// touch or a key ends it early. Nothing of the match changes, so the game goes on
// exactly as it would have without it.
class InstantReplay : public engine::Component {
 public:
  static constexpr float kSpeed = 0.5f;          // of real time
  static constexpr float kSweepDegrees = 24.0f;  // the camera's turn round the head pin over the replay

  // Whether a ball that leaves `standing` (bit n-1 pin n) from a full rack or
  // not is replayed by itself.
  static bool IsDue(ReplayWhen when, unsigned standing, bool fullRack);

  void Start() override;
  void Update() override;

  // Starts the replay of the last ball when the settings want one for how it
  // ended; false when none starts.
  bool StartIfDue(bool fullRack);
  // Starts it whatever the settings say (the replay button); false without a recorded ball.
  bool Play();
  bool playing() const { return _playing; }
  bool hasBall() const { return _recorder && _recorder->frameCount() > 1; }
  // The poses drawn this frame.
  const PoseFrame& drawn() const { return _drawn; }
  float progress() const { return _t; }

 private:
  struct StandIn {
    engine::GameObject* object = nullptr;
    engine::MeshRenderer* look = nullptr;
    engine::MeshRenderer* real = nullptr;
    bool realWasOn = false;
  };
  void MakeStandIns();
  void MakeCaption();
  bool SkipAsked() const;
  void Draw();
  void End();
  void Hold(bool hold);

  PoseRecorder* _recorder = nullptr;
  PinManager* _pins = nullptr;
  std::array<StandIn, 11> _standIns{};  // the ball, then pins 1-10
  engine::Camera* _camera = nullptr;
  std::vector<engine::Camera*> _heldCameras;
  engine::ui::Node* _caption = nullptr;
  glm::vec3 _pinCameraAt{0.0f}, _headPin{0.0f};
  float _fieldOfView = 40.0f;
  PoseFrame _drawn;
  float _t = 0.0f;
  bool _playing = false;
  bool _atEnd = false;
  float _savedTimeScale = 1.0f;
  bool _controlsWereOn = true;
  bool _pageWasVisible = true;
};

}  // namespace Pindrake
