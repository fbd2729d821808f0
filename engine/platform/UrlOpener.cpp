#include "engine/platform/UrlOpener.h"

#include <SDL2/SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/Engine.h"

namespace engine {

namespace {

// A reverse search from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Characters a shell or a URL handler could read as more than part of the address.
bool IsSuspicious(unsigned char c) {
  // The unsigned parameter puts bytes from 0x80 up above the 0x20 test, so UTF-8 text passes; as
  // negative chars they would be refused.
  static constexpr std::string_view kMeta = "`$;|&<>\\\"'(){}[]*!^";
  return c <= 0x20 || c == 0x7F || kMeta.find(static_cast<char>(c)) != std::string_view::npos;
}

// An executable called `name` in one of the PATH's folders.
bool OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string candidate = std::string(folder) + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

bool UrlOpener::HasHandler() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // SDL hands the address to xdg-open in a child process and cannot tell
  // whether it started, so look for it first.
  return OnPath("xdg-open");
#else
  return true;
#endif
}

bool UrlOpener::IsAcceptable(const std::string& url) {
  const bool https = StartsWith(url, "https://") && url.size() > 8;
  const bool mail = StartsWith(url, "mailto:") && url.size() > 7;
  if (!https && !mail) return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return IsSuspicious(static_cast<unsigned char>(c)); });
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAcceptable(url)) {
    _engine.log.Warning("UrlOpener: refused \"" + url + "\" (only plain https: and mailto: addresses open)");
    return false;
  }
  if (!_launch) {
    _opened.push_back(url);
    _engine.log.Info("UrlOpener: would open " + url);
    return true;
  }
  if (!HasHandler()) {
    _engine.log.Warning("UrlOpener: no program on this system opens addresses; not opened: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    _engine.log.Warning("UrlOpener: the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  _opened.push_back(url);
  return true;
}

}  // namespace engine
