#pragma once
#include <deque>
#include <string>

#include "engine/Component.h"

namespace engine {
struct LogEntry;
class TextMesh;
}  // namespace engine

namespace Pindrake {

// Debug builds only: the latest log lines at the top left of the screen, over
// whichever camera is drawing.
class DebugUI : public engine::Component {
 public:
  static constexpr size_t kLines = 5;
  static constexpr float kPointSize = 24.0f;
  static constexpr float kDistance = 5.0f;  // in front of the camera, nearer than anything in the scene
  static constexpr int kSortingOrder = 1000;  // drawn after every other see-through thing
#ifdef NDEBUG
  static constexpr bool kEnabledInBuild = false;
#else
  static constexpr bool kEnabledInBuild = true;
#endif

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // One log entry as the screen shows it: "\n [Type] : text".
  static std::string FormatEntry(const engine::LogEntry& entry);
  // `text` broken at spaces (or mid-word when a word is longer) into lines of
  // at most `width` characters.
  static std::string WordWrap(const std::string& text, size_t width);

  const std::string& myLog() const { return _myLog; }
  const std::deque<std::string>& myLogQueue() const { return _myLogQueue; }

 private:
  void HandleLog(const engine::LogEntry& entry);

  std::string _myLog;
  std::deque<std::string> _myLogQueue;
  int _listener = 0;  // the log's handle while enabled
  engine::TextMesh* _text = nullptr;
};

}  // namespace Pindrake
