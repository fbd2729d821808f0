#include "engine/Prefs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/PrefsSalvage.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path Prefs::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pindrake";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pindrake";
  return fs::current_path() / ".pindrake";
}

Prefs::~Prefs() { ReleaseFolder(); }

void Prefs::Open(const fs::path& folder) {
  ReleaseFolder();
  _values.clear();
  _dirty = false;
  std::error_code ec;
  // A folder made here is this user's alone; one that exists is left as it is.
  if (fs::create_directories(folder, ec) && !ec)
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) _log.Error("preferences: cannot create " + folder.string() + ": " + ec.message());
  _file = folder / "prefs.json";
  TakeFolder(folder);
  Load();
}

void Prefs::TakeFolder(const fs::path& folder) {
  const fs::path lockFile = folder / "prefs.lock";
  // The lock goes with the descriptor: a game that dies, however it dies, lets go.
  _lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (_lock < 0) {
    _log.Warning("preferences: cannot open " + lockFile.string() + "; saving without a lock");
    return;
  }
  if (::flock(_lock, LOCK_EX | LOCK_NB) == 0) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(_lock, 0) != 0 || ::pwrite(_lock, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
      _log.Warning("preferences: cannot note this game in " + lockFile.string());
    RemoveTornSaves(folder);
    return;
  }
  char holder[32] = {};
  const ssize_t n = ::pread(_lock, holder, sizeof holder - 1, 0);
  std::string who = n > 0 ? std::string(holder, size_t(n)) : std::string();
  who.erase(std::find_if(who.begin(), who.end(), [](char c) { return c < '0' || c > '9'; }), who.end());
  ::close(_lock);
  _lock = -1;
  _readOnly = true;
  SayFolderTaken(folder, who.empty() ? std::string() : "process " + who);
}

void Prefs::HeldElsewhere(const std::string& holder) {
  ReleaseFolder();
  _readOnly = true;
  SayFolderTaken(_file.parent_path(), holder);
}

void Prefs::SayFolderTaken(const fs::path& folder, const std::string& holder) {
  _log.Error("preferences: " + folder.string() + " is in use by another running game" +
             (holder.empty() ? std::string() : " (" + holder + ")") + "; this game reads it but saves nothing");
}

// A game killed inside a save leaves its temporary behind. Holding the lock, no save
// of anyone else's is under way, so every temporary in the folder is torn.
void Prefs::RemoveTornSaves(const fs::path& /*folder*/) { engine::RemoveTornSaves(_file, _log, "preferences"); }

void Prefs::ReleaseFolder() {
  if (_lock >= 0) ::close(_lock);
  _lock = -1;
  _readOnly = false;
}

void Prefs::MoveAside(const std::string& why, const std::string& outcome) {
  if (_readOnly) {
    // The folder is another game's: its file is left to that game.
    _log.Error("preferences: " + _file.string() + " " + why + "; " + outcome);
    _values.clear();
    return;
  }
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path aside = _file;
  aside += ".unreadable-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(_file, aside, ec);
  _log.Error("preferences: " + _file.string() + " " + why + "; kept it as " + aside.string() +
             (ec ? " (move failed: " + ec.message() + ")" : "") + " and " + outcome);
  _values.clear();
}

void Prefs::Load() {
  std::error_code ec;
  if (!fs::exists(_file, ec)) return;
  std::string why;
  const auto text = ReadBoundedFile(_file, kPrefsFileCap, why);
  if (!text) {
    MoveAside(why.rfind("is ", 0) == 0 ? why : "cannot be opened (" + why + ")");
    return;
  }
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    SalvagedPrefs salvaged = SalvagePrefsText(*text);
    if (salvaged.values.empty()) {
      MoveAside("is not a valid preferences file");
      return;
    }
    MoveAside("is damaged", "read every value that could be read");
    for (const auto& key : salvaged.damagedKeys)
      _log.Warning("preferences: \"" + key + "\" is damaged; it reads as its default");
    if (salvaged.cutShort) _log.Warning("preferences: the file breaks off; keys after the break read as their defaults");
    ReadValues(salvaged.values);
    // The next save writes what was kept over the damage.
    _dirty = true;
    return;
  }
  ReadValues(doc);
}

void Prefs::ReadValues(const json& doc) {
  for (auto& [key, value] : doc.items()) {
    // A number the store cannot hold reads as the key's default rather than
    // as some other number (4294967396 would wrap round to 100).
    if (value.is_number_integer()) {
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits) _values[key] = static_cast<int>(value.get<std::int64_t>());
      else _log.Warning("preferences: \"" + key + "\" is out of range; it reads as its default");
    } else if (value.is_number_float()) {
      const double d = value.get<double>();
      if (std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<float>::max())) _values[key] = float(d);
      else _log.Warning("preferences: \"" + key + "\" is out of range; it reads as its default");
    } else if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else {
      _log.Warning("preferences: ignoring key \"" + key + "\" of unexpected type");
    }
  }
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void Prefs::Set(const std::string& key, Value value) {
  _values[key] = std::move(value);
  _dirty = true;
}

void Prefs::DeleteKey(const std::string& key) { _dirty |= _values.erase(key) > 0; }

void Prefs::DeleteAll() {
  _values.clear();
  _dirty = true;
}

bool Prefs::Save() {
  if (_file.empty() || _readOnly) return false;
  json doc = json::object();
  for (const auto& entry : _values) {
    std::visit([&doc, &entry](auto&& v) { doc[entry.first] = v; }, entry.second);
  }
  // Floats are written with a decimal point so they read back as floats; text
  // that is not UTF-8 is saved with replacement marks rather than not at all.
  const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
  std::string why;
  const bool stop = std::exchange(_failBeforeRename, false);
  if (!WriteFileAtomically(_file, text, why, stop)) {
    _log.Error("preferences: " + why);
    return false;
  }
  _dirty = false;
  if (_afterSave) _afterSave();
  return true;
}

namespace ArrayPrefs {

bool GetBool(const Prefs& prefs, const std::string& key) { return prefs.GetInt(key) == 1; }
void SetBool(Prefs& prefs, const std::string& key, bool value) { prefs.SetInt(key, value ? 1 : 0); }

namespace {
// Stored arrays are flat: a nested value is refused before it is parsed, as
// copying or freeing one recurses once per level and a crafted value of a few
// hundred thousand levels would overflow the stack.
bool IsFlatArrayText(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[') {
      if (++depth > 1) return false;
    } else if (c == ']') {
      --depth;
    } else if (c == '{') {
      return false;
    }
  }
  return true;
}

// The stored array when it is a flat array whose every element passes `isElement`;
// anything else reads as empty, with a warning.
template <class IsElement> json ReadArray(const Prefs& prefs, const std::string& key, IsElement isElement) {
  if (!prefs.HasKey(key)) return json::array();
  const std::string text = prefs.GetString(key);
  json doc = IsFlatArrayText(text) ? json::parse(text, nullptr, false) : json();
  const bool valid = doc.is_array() && std::all_of(doc.begin(), doc.end(), isElement);
  if (valid) return doc;
  if (!text.empty()) prefs.log().Warning("Prefs: \"" + key + "\" is not a flat array of the kind stored there; read as empty");
  return json::array();
}
}  // namespace

std::vector<int> GetIntArray(const Prefs& prefs, const std::string& key) {
  std::vector<int> out;
  const auto fits = [](const json& v) {
    return v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
           v.get<long long>() <= std::numeric_limits<int>::max();
  };
  for (auto& v : ReadArray(prefs, key, fits)) out.push_back(v.get<int>());
  return out;
}

void SetIntArray(Prefs& prefs, const std::string& key, const std::vector<int>& values) {
  prefs.SetString(key, json(values).dump());
}

std::vector<std::string> GetStringArray(const Prefs& prefs, const std::string& key) {
  std::vector<std::string> out;
  for (auto& v : ReadArray(prefs, key, [](const json& e) { return e.is_string(); })) out.push_back(v.get<std::string>());
  return out;
}

void SetStringArray(Prefs& prefs, const std::string& key, const std::vector<std::string>& values) {
  prefs.SetString(key, json(values).dump());
}

}  // namespace ArrayPrefs

bool GetTextBool(const Prefs& prefs, const std::string& key) { return prefs.GetString(key) == "true"; }
void SetTextBool(Prefs& prefs, const std::string& key, bool value) { prefs.SetString(key, value ? "true" : "false"); }

}  // namespace engine
