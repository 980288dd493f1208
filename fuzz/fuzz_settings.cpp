// The settings store: any bytes as settings.json. A start either loads the
// values or sets the file aside as settings.json.bad and starts empty; what
// it then flushes comes back the same on the next start.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "FuzzDir.h"
#include "platform/core/Debug.h"
#include "platform/store/SettingsStore.h"

namespace {
namespace fs = std::filesystem;

struct Folder {
  fs::path dir = fuzzdir::Make("settings");
  Folder() { platform::Debug::SetEcho(false); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  const fs::path file = folder.dir / platform::SettingsStore::kFileName;
  const fs::path bad = folder.dir / "settings.json.bad";
  std::error_code ec;
  fs::remove(bad, ec);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::Debug::Clear();

  platform::SettingsStore store = platform::SettingsStore::Open(folder.dir);
  const bool setAside = fs::exists(bad);
  Check(setAside != fs::exists(file));                      // kept, or moved aside: never both, never neither
  Check(setAside == (platform::Debug::Entries().size() == 1));  // one error line exactly when set aside
  if (setAside) Check(!store.HasKey("Level") && store.ToJson()["int"].empty() && store.ToJson()["string"].empty());
  for (const platform::LogEntry& e : platform::Debug::Entries()) (void)nlohmann::json(e.text).dump();  // printable

  store.SetInt("Level", store.GetInt("Level") == 7 ? 8 : 7);
  store.SetString("Team", "fuzz");
  Check(store.Flush());
  const nlohmann::json saved = store.ToJson();
  platform::SettingsStore again = platform::SettingsStore::Open(folder.dir);
  Check(again.ToJson() == saved);
  Check(!fs::exists(folder.dir / "settings.json.tmp"));
  return 0;
}
