#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {
namespace {
// A long match logs a few lines a second; keep the buffer bounded.
constexpr size_t kCapacity = 20000;
std::vector<LogEntry> gEntries;
size_t gDropped = 0;
bool gEcho = true;
bool gEchoToStderr = false;

void Add(bool error, const std::string& text) {
  if (gEcho) std::fprintf(error || gEchoToStderr ? stderr : stdout, "%s%s\n", error ? "error: " : "", text.c_str());
  if (gEntries.size() >= kCapacity) {
    ++gDropped;
    return;
  }
  gEntries.push_back({error, text});
}
}  // namespace

namespace Debug {
void Log(const std::string& text) { Add(false, text); }
void LogError(const std::string& text) { Add(true, text); }
void LogWarning(const std::string& text) {
  if (gEcho) std::fprintf(stderr, "warning: %s\n", text.c_str());
}
const std::vector<LogEntry>& Entries() { return gEntries; }
size_t DroppedCount() { return gDropped; }
void Clear() {
  gEntries.clear();
  gDropped = 0;
}
void SetEcho(bool echo) { gEcho = echo; }
void SetEchoToStderr(bool on) { gEchoToStderr = on; }
}  // namespace Debug

}  // namespace platform
