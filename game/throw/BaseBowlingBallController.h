#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/throw/LaneLines.h"
#include "game/throw/ThrowLinks.h"

namespace engine {
class Rigidbody;
}

namespace Pindrake {

class LaneSurface;
class PinManager;
class SwipeDirectionLine;
class SplineInterpolator;
class BowlingBallSplineController;

// The ball's physical state from the foul line until it leaves play: the thrown
// flag, the gutter, pin-zone and pit checks every physics step, the pin-deck
// trigger, and putting the ball back at its start between balls. Scenes derive
// from it to say what the sounds and the end of a ball mean for them.
class BaseBowlingBallController : public engine::Component, public ThrowableBall {
 public:
  static constexpr float kGutterImpulse = 5500.0f;  // along -z, rolls the ball down its gutter
  static constexpr const char* kPinSoundTriggerName = "PinSoundTrigger";
  // A thrown ball at rest this long before it has left the pin deck (stuck in
  // a gutter, or among fallen pins) ends the ball as if it had left: the game
  // would otherwise wait for it for ever.
  static constexpr float kStallSeconds = 3.0f;
  static constexpr float kStallSpeed = 1.0f;  // units per second

  // Whether a ball at `position` has dropped into a gutter: beyond either lane
  // edge, and still short of the pin zone.
  static bool IsGutterPosition(const glm::vec3& position, float gutterPosition = LaneLines::kGutterEdgeX,
                               float beforeThePins = LaneLines::kPinZoneZ);

  float _waitBeforeReset = 1.5f;
  // Scene setting: |x| of the gutters' channels. A ball that leaves the lane is
  // set down in its channel there (it could not fall in with x frozen); 0 leaves it where it is.
  float gutterChannelX = 0.0f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // ThrowableBall.
  bool ForcesApplied() const override { return _forcesApplied; }
  void ThrowBall() override;
  bool isRotating() const override;
  bool isDragged() const override { return _isDragged; }
  void SetIsDragged(bool dragged) override;
  void PlayLaunch() override {}

  bool isMultiplayerThrow() const { return _isMultiplayerThrow; }
  void SetIsMultiplayerThrow(bool multiplayer);

  void ResetBall();

  virtual void DisablePinManager();
  virtual void EndTurn() {}
  virtual void PinSound() {}
  virtual void StopSound() {}
  virtual void PlayGutter() {}
  virtual void CustomStart() {}

  bool isInGutter() const { return _isInGutter; }
  bool beforePins() const { return _beforePins; }
  bool hasEnteredPit() const { return _hasEnteredPit; }
  const glm::vec3& resetPosition() const { return _resetBowlingBallPosition; }

 protected:
  // Whether a gutter ball goes into the gutter counters of the statistics.
  virtual bool CountsGutters() const { return true; }
  PinManager* _pinManager = nullptr;

 private:
  void CheckGutter(const glm::vec3& position);
  void CheckStall();
  void DropIntoGutter(const glm::vec3& position);
  void ReleaseRotation();

  bool _forcesApplied = false;
  bool _isDragged = false;
  bool _isMultiplayerThrow = false;
  SwipeDirectionLine* _swipeDirectionLine = nullptr;
  glm::vec3 _resetBowlingBallPosition{0.0f};
  engine::Rigidbody* _body = nullptr;
  LaneSurface* _laneSurface = nullptr;
  SplineInterpolator* _splineInterpolator = nullptr;
  BowlingBallSplineController* _splineController = nullptr;
  float _gutterPosition = LaneLines::kGutterEdgeX;
  bool _isInGutter = false;
  bool _beforePins = false;
  bool _hasEnteredPit = false;
  // A ball that bounces back out of the pit can pass the trigger again; only
  // its first pass sounds the pins and ends the ball, or it would be scored twice.
  bool _enteredPinDeck = false;
  bool _leftPinDeck = false;
  float _stillFor = 0.0f;
  float _beforeThePins = LaneLines::kPinZoneZ;
  float _inThePit = LaneLines::kPitZ;
};

}  // namespace Pindrake
