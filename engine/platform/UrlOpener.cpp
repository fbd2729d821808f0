/*
 * Checks an address by scheme and characters, records it when it passes and, with launching on,
 * hands it to SDL. A refused address reaches neither the record nor SDL.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL2/SDL.h>

#include <algorithm>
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

}  // namespace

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
  // Recorded before the launch, so the list also holds addresses the system then failed to open.
  _opened.push_back(url);
  if (!_launch) {
    _engine.log.Info("UrlOpener: would open " + url);
    return true;
  }
  // A failed launch is only logged; the result still says the address was accepted.
  if (SDL_OpenURL(url.c_str()) != 0)
    _engine.log.Warning("UrlOpener: the system could not open " + url + ": " + SDL_GetError());
  return true;
}

}  // namespace engine
