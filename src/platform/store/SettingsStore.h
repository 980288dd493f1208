#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Integer and string settings by key, kept in DATA_DIR/settings.json as
// {"int": {...}, "string": {...}}. Changes live in memory until Flush(), which
// replaces the file atomically: a crash at any moment leaves the last flushed
// state whole on disk, and nothing set since then.
//
// A key holds one kind of value: setting it as an int drops its string value
// and the other way round. Absent keys read as 0 and "".
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.json";
  // A larger file is set aside like a corrupt one.
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;

  // In memory only: nothing is read or written, Flush() just marks it clean.
  SettingsStore();
  // Loads DATA_DIR/settings.json; a missing file means no values. A file that
  // cannot be read, holds anything but valid settings or is larger than
  // kMaxFileBytes is moved to settings.json.bad with one logged error, and
  // the store starts empty. A settings.json.tmp left by a killed save is removed.
  explicit SettingsStore(const std::filesystem::path& dataDir);
  static SettingsStore Open(const std::filesystem::path& dataDir);

  ~SettingsStore();
  SettingsStore(SettingsStore&& other) noexcept;
  SettingsStore& operator=(SettingsStore&& other) noexcept;
  SettingsStore(const SettingsStore&) = delete;  // two writers of one file
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;

  // Writes every value durably. On failure logs one error naming the file and
  // the OS reason, returns false and keeps the values in memory and dirty, so
  // a later flush can still save them. Never throws.
  bool Flush();
  bool dirty() const { return dirty_; }

  // The backing file, or none for an in-memory store.
  const std::optional<std::filesystem::path>& file() const { return file_; }
  // {"int": {...}, "string": {...}}, as written to the file (the state dump uses it).
  nlohmann::json ToJson() const;

  // The store game code reads and writes. Until the app sets one it is an
  // in-memory store, so tests and tools work without a data directory.
  // A store that is destroyed while current stops being current.
  static SettingsStore& Current();
  static void SetCurrent(SettingsStore* store);
  // Back to process defaults: no current store and an empty in-memory one.
  static void ResetCurrent();

 private:
  void Load();

  std::optional<std::filesystem::path> file_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
  bool dirty_ = false;
};

}  // namespace platform
