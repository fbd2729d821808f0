// Font descriptors: a malformed one is refused, a loaded one lays out text.
#include <cstddef>
#include <cstdint>

#include "engine/text/BitmapFont.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::AssetInput input("FontAtlases/Fuzzed.json", data, size);
  const auto font = engine::BitmapFont::Load(input.assets, input.log, "Fuzzed");
  if (!font) return 0;
  glm::vec2 bounds;
  (void)font->Layout("Strike! 300\nÄÖÜ ストライク ?\xff", 0.5f, bounds);
  (void)font->RecolourFor(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
  return 0;
}
