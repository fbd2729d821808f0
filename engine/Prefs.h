#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Log;

// The persistent key-value store: ints, floats and strings under case-sensitive
// keys. Missing keys read 0, 0.0 and "". Kept as one JSON file; saving writes a
// temporary file, flushes it and renames it over the old one.
//
// One store at a time owns a folder: it holds a lock on `folder`/prefs.lock
// while open. A second game opened on the same folder reads what is there,
// says the folder is taken, and saves nothing, so neither overwrites the
// other's progress with an older copy.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;
  explicit Prefs(Log& log) : _log(log) {}
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Uses `folder`/prefs.json; loads it if present. A file that cannot be read is
  // moved aside and the store starts empty.
  void Open(const std::filesystem::path& folder);
  // Another running game holds the folder: this store never writes to it.
  bool readOnly() const { return _readOnly; }
  // The platform found another copy of the game holding these saves (in a
  // browser, another tab): as with a held folder, read what is there and save nothing.
  void HeldElsewhere(const std::string& holder);
  // Runs after every save that reached the file (a browser writes its file
  // store through to lasting storage there).
  void SetAfterSave(std::function<void()> afterSave) { _afterSave = std::move(afterSave); }
  static std::filesystem::path DefaultFolder();
  const std::filesystem::path& file() const { return _file; }
  Log& log() const { return _log; }
  bool isOpen() const { return !_file.empty(); }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
  // The stored value as it is, or nullptr.
  const Value* Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
  }
  void SetValue(const std::string& key, const Value& value) { Set(key, value); }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Returns false (and logs) when the file could not be written, or at once when
  // the folder is another game's; the store keeps its values.
  bool Save();
  bool dirty() const { return _dirty; }

  // Test hook: stop a save after the temporary file is written, before the rename.
  void FailNextSaveBeforeRename() { _failBeforeRename = true; }

 private:
  void Set(const std::string& key, Value value);
  void Load();
  // Keeps the file aside under another name; `outcome` says what the game reads instead.
  void MoveAside(const std::string& why, const std::string& outcome = "started with defaults");
  void ReadValues(const nlohmann::json& doc);
  void TakeFolder(const std::filesystem::path& folder);
  void RemoveTornSaves(const std::filesystem::path& folder);
  void ReleaseFolder();
  void SayFolderTaken(const std::filesystem::path& folder, const std::string& holder);

  Log& _log;
  std::filesystem::path _file;
  std::map<std::string, Value> _values;
  bool _dirty = false;
  bool _failBeforeRename = false;
  int _lock = -1;  // descriptor of the held lock file
  bool _readOnly = false;
  std::function<void()> _afterSave;
};

// Booleans as 1/0 and whole arrays under one key. Arrays are stored as JSON text
// in a string value.
namespace ArrayPrefs {
bool GetBool(const Prefs& prefs, const std::string& key);
void SetBool(Prefs& prefs, const std::string& key, bool value);
std::vector<int> GetIntArray(const Prefs& prefs, const std::string& key);
void SetIntArray(Prefs& prefs, const std::string& key, const std::vector<int>& values);
std::vector<std::string> GetStringArray(const Prefs& prefs, const std::string& key);
void SetStringArray(Prefs& prefs, const std::string& key, const std::vector<std::string>& values);
}  // namespace ArrayPrefs

// The "text bool" convention: true exactly when the stored string is "true".
bool GetTextBool(const Prefs& prefs, const std::string& key);
void SetTextBool(Prefs& prefs, const std::string& key, bool value);

}  // namespace engine
