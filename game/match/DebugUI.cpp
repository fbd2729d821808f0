/*
 * Log entries arrive through a listener that exists only while the component is enabled, and the
 * latest five are joined into _myLog. LateUpdate then places the text before the main camera,
 * sizes it for the screen's density and wraps it to the screen's width. With kEnabledInBuild
 * false, neither the text nor the listener is created.
 */
#include "game/match/DebugUI.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace Pindrake {

namespace {
const char* TypeName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Error: return "Error";
    case engine::LogType::Exception: return "Exception";
    case engine::LogType::Log: break;
  }
  return "Log";
}
}  // namespace

std::string DebugUI::FormatEntry(const engine::LogEntry& entry) {
  return std::string("\n [") + TypeName(entry.type) + "] : " + entry.text;
}

// Existing newlines are kept and each line between them is wrapped separately. With width 5, "abc
// defgh" becomes "abc" and "defgh". A width of 0 returns the text unwrapped, since cutting zero
// characters would never end.
std::string DebugUI::WordWrap(const std::string& text, size_t width) {
  if (width == 0) return text;
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t newline = text.find('\n', start);
    std::string line = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
    while (line.size() > width) {
      // Searching from index width, not width - 1, lets a word that fills the line exactly stay
      // whole.
      const size_t cut = line.rfind(' ', width);
      if (cut == std::string::npos || cut == 0) {  // no space to break at: cut the word
        out += line.substr(0, width) + '\n';
        line.erase(0, width);
      } else {
        out += line.substr(0, cut) + '\n';
        // The extra character removed is the space itself, so the next line does not begin with
        // it.
        line.erase(0, cut + 1);
      }
    }
    out += line;
    if (newline == std::string::npos) return out;
    out += '\n';
    start = newline + 1;
  }
}

void DebugUI::Awake() {
  if (!kEnabledInBuild) {
    SetEnabled(false);
    return;
  }
  _text = gameObject().AddComponent<engine::TextMesh>("Scoreboard", "");
  _text->SetAnchor(engine::TextAnchor::UpperLeft);
  _text->SetAlignment(engine::TextAlignment::Left);
  _text->SetColor({1.0f, 1.0f, 0.6f, 1.0f});
  _text->SetOutline({0.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
  // Over every see-through thing in the scene, whatever its own order.
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = kSortingOrder;
}

void DebugUI::OnEnable() {
  if (!kEnabledInBuild) return;
  // Zero means not registered, which keeps a repeated enable from adding a second listener and
  // lets OnDisable run twice, as it can through OnDestroy.
  if (_listener == 0) _listener = engine().log.AddListener([this](const engine::LogEntry& entry) { HandleLog(entry); });
}

void DebugUI::OnDisable() {
  if (_listener != 0) engine().log.RemoveListener(_listener);
  _listener = 0;
}

// The engine going down destroys components without switching them off first.
void DebugUI::OnDestroy() { OnDisable(); }

void DebugUI::HandleLog(const engine::LogEntry& entry) {
  _myLogQueue.push_back(FormatEntry(entry));
  while (_myLogQueue.size() > kLines) _myLogQueue.pop_front();
  _myLog.clear();
  for (const auto& line : _myLogQueue) _myLog += line;
}

void DebugUI::LateUpdate() {
  if (!_text) return;
  auto* camera = engine::Camera::Main(engine());
  if (!camera || camera->pixelHeight() <= 0) return;
  // 24 points on a 160 dpi screen are 24 pixels; scale them to world units at kDistance.
  const float pixelsPerPoint = engine().screen.dpi / 160.0f;
  // The visible height at kDistance is 2 x 5 x tan(fov / 2). At 40 degrees that is about 3.64
  // units, shared among the pixel rows.
  const float worldPerPixel =
      2.0f * kDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) / float(camera->pixelHeight());
  const float margin = 8.0f * pixelsPerPoint;
  auto& o = gameObject();
  o.SetPosition(camera->ScreenToWorldPoint({margin, float(camera->pixelHeight()) - margin, kDistance}));
  o.SetRotation(camera->gameObject().rotation());
  // A font pixel is 0.1 units at character size 1, so the em asked for is in tenths of a unit.
  const float em = kPointSize * pixelsPerPoint * worldPerPixel * 10.0f;
  // The tolerance is relative, so rounding noise does not set the font size again every frame.
  if (std::abs(_text->fontSize() - em) > em * 1e-4f) _text->SetFontSize(em);
  // A character is taken as 0.6 em wide: 1080 pixels at 320 dpi give 1080 / 28.8, cut to 37
  // columns. Very narrow screens still get 10.
  const size_t columns = size_t(std::max(10.0f, float(camera->pixelWidth()) / (kPointSize * pixelsPerPoint * 0.6f)));
  std::string shown = WordWrap(_myLog, columns);
  if (shown != _text->text()) _text->SetText(shown);
}

}  // namespace Pindrake
