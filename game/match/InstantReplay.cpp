#include "game/match/InstantReplay.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/match/LeaveNames.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

namespace {
constexpr const char* kPinCameraName = "PinCamera";
constexpr float kCameraDepth = 50.0f;  // over every camera of the lane
constexpr float kCaptionScale = 0.8f;
constexpr float kHintScale = 0.55f;
constexpr float kCaptionDrop = 40.0f;  // points under the stage's top edge
// The camera looks between the rack and the ball, so a ball far up the lane is in the picture.
constexpr float kLookTowardsBall = 0.45f;
constexpr float kLookLift = 4.0f;

// A stored number outside the enum, such as 7, falls back to StrikesAndSplits, as does a
// preference that was never set.
ReplayWhen StoredWhen(const engine::Prefs& prefs) {
  const int stored = prefs.GetInt(PreferenceKeys::replayWhen, 0);
  return stored == int(ReplayWhen::Always) || stored == int(ReplayWhen::Never) ? ReplayWhen(stored)
                                                                               : ReplayWhen::StrikesAndSplits;
}
}  // namespace

// A spare also leaves no pins, but its fullRack is false, so only Always replays it.
bool InstantReplay::IsDue(ReplayWhen when, unsigned standing, bool fullRack) {
  if (when == ReplayWhen::Always) return true;
  if (when == ReplayWhen::Never || !fullRack) return false;
  const PinRack pins(standing);
  return pins.none() || IsSplit(pins);
}

void InstantReplay::Start() {
  auto& e = engine();
  if (auto* ball = e.FindWithTag(Tags::bowlingBall)) _recorder = ball->GetComponent<PoseRecorder>();
  if (auto* rack = e.FindWithTag(Tags::pinCollection)) _pins = rack->GetComponent<PinManager>();
  if (auto* pinCamera = e.Find(kPinCameraName)) {
    _pinCameraAt = pinCamera->position();
    if (auto* view = pinCamera->GetComponent<engine::Camera>()) _fieldOfView = view->fieldOfView;
  }
  // The camera circles and looks from this spot, which stays at the origin when there is no rack.
  if (_pins && !_pins->initialPositions.empty()) _headPin = _pins->initialPositions.front();
  auto* cameraObject = e.CreateObject("ReplayCamera", &gameObject());
  _camera = cameraObject->AddComponent<engine::Camera>();
  _camera->depth = kCameraDepth;
  _camera->fieldOfView = _fieldOfView;
  _camera->nearClipPlane = 1.0f;
  _camera->farClipPlane = 2000.0f;
  _camera->backgroundColor = {0.04f, 0.05f, 0.08f, 1.0f};
  // Off until Hold(true): at this depth it would otherwise cover the lane during play.
  _camera->SetEnabled(false);
  MakeStandIns();
}

// Slot 0 is the ball and slot i + 1 the pin at index i. A missing real object leaves its slot's
// pointers null, and Hold and Draw skip such a slot.
void InstantReplay::MakeStandIns() {
  auto& e = engine();
  auto make = [&](StandIn& s, engine::GameObject* real, const char* name) {
    if (!real) return;
    s.real = real->GetComponent<engine::MeshRenderer>();
    s.object = e.CreateObject(name, &gameObject());
    s.object->layer = real->layer;
    // Mesh and material stay empty here, since Hold copies them at each replay.
    s.look = s.object->AddComponent<engine::MeshRenderer>(nullptr, nullptr);
    s.object->SetActive(false);
  };
  make(_standIns[0], e.FindWithTag(Tags::bowlingBall), "ReplayBall");
  if (!_pins) return;
  for (size_t i = 0; i < _pins->pins.size() && i + 1 < _standIns.size(); ++i)
    make(_standIns[i + 1], _pins->pins[i], "ReplayPin");
}

// Without a menu root nothing is made and _caption stays null, so the next Play tries again.
void InstantReplay::MakeCaption() {
  auto* root = MenuMain::instance(engine());
  if (_caption || !root) return;
  auto caption = std::make_unique<engine::ui::Node>();
  caption->name = "ReplayCaption";
  auto title = PageWidgets::MakeLabel(*root, root->GetString("LabelReplay"));
  title->scale = glm::vec2(kCaptionScale);
  title->outlineColour = {0.0f, 0.0f, 0.0f, 0.85f};
  auto hint = PageWidgets::MakeLabel(*root, root->GetString("ReplaySkip"));
  hint->scale = glm::vec2(kHintScale);
  hint->outlineColour = {0.0f, 0.0f, 0.0f, 0.85f};
  // Half of each height plus a gap of 2: heights of 30 and 20 put the hint at y = -27.
  hint->position.y = -0.5f * (title->height() + hint->height()) - 2.0f;
  caption->AddChild(std::move(title));
  caption->AddChild(std::move(hint));
  auto& stage = root->stage();
  caption->SetPosition(0.0f, 0.5f * stage.heightPoints() - kCaptionDrop);
  caption->visible = false;
  // The stage owns the node from here on; _caption is only a borrowed pointer.
  _caption = stage.AddChild(std::move(caption));
}

bool InstantReplay::StartIfDue(bool fullRack) {
  if (!_pins) return false;
  unsigned standing = 0;
  const std::vector<int> up = _pins->StandingIfScannedNow();
  // Pin numbers count from 1 and bits from 0: pins 7 and 10 set bits 6 and 9, giving 0x240.
  for (int pin : up) standing |= 1u << unsigned(pin - 1);
  return IsDue(StoredWhen(engine().prefs), standing, fullRack) && Play();
}

// Refused while a replay runs, because a second Hold(true) would save the stopped time and
// disabled controls as the state to return to.
bool InstantReplay::Play() {
  if (_playing || !hasBall() || !_camera) return false;
  _playing = true;
  _atEnd = false;
  _t = 0.0f;
  MakeCaption();  // once, with the page root's fonts set up by now
  Hold(true);
  engine().log.Info("Replay: start");
  Draw();
  return true;
}

void InstantReplay::Hold(bool hold) {
  auto& e = engine();
  auto* state = GameState::instance(e);
  auto* root = MenuMain::instance(e);
  if (hold) {
    _savedTimeScale = e.time.timeScale;
    e.time.timeScale = 0.0f;
    _controlsWereOn = !state || state->ControlsEnabled();
    if (state) state->SetControlsEnabled(false);
    // Remembered so that a page already hidden before the replay stays hidden after it.
    _pageWasVisible = root && root->IsCurrentPageVisible();
    if (root) root->SetPageVisible(false);
    _heldCameras.clear();
    // Only cameras found on are switched off and listed, so the release does not wake one that was
    // off before. Cameras that render into a texture keep running.
    for (auto* camera : e.FindObjectsOfType<engine::Camera>())
      if (camera != _camera && camera->enabled() && !camera->targetTexture) {
        camera->SetEnabled(false);
        _heldCameras.push_back(camera);
      }
  } else {
    e.time.timeScale = _savedTimeScale;
    if (state) state->SetControlsEnabled(_controlsWereOn);
    if (root && _pageWasVisible) root->SetPageVisible(true);
    for (auto* camera : _heldCameras) camera->SetEnabled(true);
    _heldCameras.clear();
  }
  for (auto& s : _standIns) {
    if (!s.object || !s.real) continue;
    if (hold) {
      // The real ones' looks at this moment: a ball or rack the theme has dressed since.
      s.look->mesh = s.real->mesh;
      s.look->lowDetailMesh = s.real->lowDetailMesh;
      s.look->sharedMaterial = s.real->sharedMaterial;
      // A renderer that was already off must not come back on at the end.
      s.realWasOn = s.real->enabled();
      s.real->SetEnabled(false);
    } else {
      s.real->SetEnabled(s.realWasOn);
    }
    s.object->SetActive(hold);
  }
  _camera->SetEnabled(hold);
  if (_caption) _caption->visible = hold;
}

void InstantReplay::Update() {
  if (!_playing) return;
  if (_atEnd) {
    End();
    return;
  }
  if (SkipAsked()) {
    End();
    return;
  }
  // Unscaled time, because Hold has set the time scale to 0. At half speed a 3-second recording
  // takes 6 seconds to play.
  _t += kSpeed * engine().time.unscaledDeltaTime;
  if (_t >= _recorder->duration()) {
    _t = _recorder->duration();
    _atEnd = true;  // the last poses are drawn this frame; the game goes on with the next
  }
  Draw();
}

// Only a touch that begins in this frame counts, so a finger already resting on the screen does
// not end the replay.
bool InstantReplay::SkipAsked() const {
  const auto& input = engine().input;
  for (int i = 0; i < input.touchCount(); ++i)
    if (input.GetTouch(i).phase == engine::TouchPhase::Began) return true;
  // Any key but the full-screen one, for a player at the keyboard.
  for (int k = 0; k < int(engine::Key::Count); ++k)
    if (engine::Key(k) != engine::Key::F11 && input.GetKeyDown(engine::Key(k))) return true;
  return false;
}

void InstantReplay::Draw() {
  _recorder->Sample(_t, _drawn);
  auto place = [](StandIn& s, const Pose& pose, bool shown) {
    if (!s.object) return;
    s.object->SetActive(shown);
    s.object->SetPosition(pose.position);
    s.object->SetRotation(pose.rotation);
  };
  place(_standIns[0], _drawn.ball, true);
  for (size_t i = 0; i + 1 < _standIns.size(); ++i)
    place(_standIns[i + 1], _drawn.pins[i], (_drawn.pinsShown >> i) & 1u);
  // Round the head pin, from one side to the other over the replay.
  const float duration = _recorder->duration();
  // A recording of zero length would divide by zero, so its share is 0.
  const float share = duration > 0.0f ? _t / duration : 0.0f;
  // With a sweep of 24 degrees the turn runs from -12 at the start through 0 halfway to +12 at the
  // end.
  const float turn = glm::radians(kSweepDegrees * (share - 0.5f));
  const glm::vec3 from = _pinCameraAt - _headPin;
  // Turns the pin camera's offset about the vertical axis, so height and distance from the head
  // pin stay the same; at turn 0 this is exactly the pin camera's place.
  const glm::vec3 at = _headPin + glm::vec3(std::cos(turn) * from.x + std::sin(turn) * from.z, from.y,
                                            -std::sin(turn) * from.x + std::cos(turn) * from.z);
  auto& view = _camera->gameObject();
  view.SetPosition(at);
  const glm::vec3 rack = _headPin + glm::vec3(0.0f, kLookLift, 0.0f);
  view.LookAt(rack + kLookTowardsBall * (_drawn.ball.position - rack));
}

// _t and _drawn keep their last values until the next Play.
void InstantReplay::End() {
  _playing = false;
  _atEnd = false;
  Hold(false);
  engine().log.Info("Replay: end");
}

}  // namespace Pindrake
