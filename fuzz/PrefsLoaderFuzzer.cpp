// The preferences file as a hostile editor or a torn disk might leave it:
// loading never crashes, every key reads as any kind, and what is saved reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "fuzz/FuzzFolder.h"

namespace {

std::vector<std::string> KeysOf(const uint8_t* data, size_t size) {
  std::vector<std::string> keys;
  const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_object())
    for (const auto& item : doc.items()) keys.push_back(item.key());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::FuzzFolder folder;
  folder.Empty();
  folder.Write("prefs.json", data, size);
  engine::Log log;
  engine::Prefs prefs(log);
  prefs.Open(folder.path());
  const std::vector<std::string> keys = KeysOf(data, size);
  for (const std::string& key : keys) {
    (void)engine::ArrayPrefs::GetIntArray(prefs, key);
    (void)engine::ArrayPrefs::GetStringArray(prefs, key);
    (void)engine::GetTextBool(prefs, key);
  }
  if (!prefs.Save()) fuzzing::Finding("a loaded store could not be saved");
  engine::Prefs reread(log);
  reread.Open(folder.path());
  for (const std::string& key : keys) {
    if (prefs.HasKey(key) != reread.HasKey(key)) fuzzing::Finding("a key changed on saving: " + key);
    if (prefs.GetInt(key, 7) != reread.GetInt(key, 7) || prefs.GetString(key, "-") != reread.GetString(key, "-"))
      fuzzing::Finding("a value changed on saving: " + key);
    const float before = prefs.GetFloat(key, 7.0f), after = reread.GetFloat(key, 7.0f);
    if (before != after) fuzzing::Finding("a float changed on saving: " + key);
  }
  return 0;
}
