// Flushes the settings store in DATA_DIR until it is killed. At the start it
// writes "start N ok|bad" (the counter it found, and whether the file loaded
// cleanly); after each flush that returned, the counter it saved.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/Debug.h"
#include "platform/store/SettingsStore.h"
#include "settings_payload.h"

namespace {
void Say(const std::string& line) {
  std::string text = line + "\n";
  if (::write(1, text.data(), text.size()) < 0) _exit(3);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  platform::Debug::SetEcho(false);
  platform::SettingsStore store = platform::SettingsStore::Open(argv[1]);
  int n = store.GetInt("counter");
  bool whole = platform::Debug::Entries().empty() && store.GetString("payload") == killtest::Payload(n);
  Say("start " + std::to_string(n) + (whole ? " ok" : " bad"));
  for (;;) {
    ++n;
    store.SetInt("counter", n);
    store.SetString("payload", killtest::Payload(n));
    if (!store.Flush()) return 4;
    Say(std::to_string(n));
  }
}
