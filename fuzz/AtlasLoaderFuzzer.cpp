// Atlas descriptors: a malformed one is refused, a loaded one answers look-ups.
#include <cstddef>
#include <cstdint>

#include "engine/ui/Atlas.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::AssetInput input("Atlases/Fuzzed.json", data, size);
  engine::ui::AtlasLibrary atlases(input.assets, input.log);
  if (!atlases.Load("Atlases/Fuzzed", "_Scale2")) return 0;
  for (const char* name : {"PlayButton", "", "x"})
    if (const auto element = atlases.Find(name)) (void)element->uvMax();
  return 0;
}
