// String tables: any text parses to some table without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/localisation/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)Pindrake::LanguageManager::ParseTable(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
