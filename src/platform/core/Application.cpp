#include "platform/core/Application.h"

#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform::Application {
namespace {
constexpr const char* kDefaultDataDir = ".";
bool gQuit = false;
bool gHeadless = true;
std::string gDataDir = kDefaultDataDir;
unsigned gAway = 0;
bool gDelivered = false;  // the paused state components last heard
bool gModal = false;
std::vector<std::function<void(bool)>>& Listeners() {
  static std::vector<std::function<void(bool)>> l;
  return l;
}
}  // namespace
void Quit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void ClearQuit() { gQuit = false; }
bool headless() { return gHeadless; }
void SetHeadless(bool on) { gHeadless = on; }
const std::string& dataDir() { return gDataDir; }
void SetDataDir(const std::string& dir) { gDataDir = dir; }

void SetAway(Away reason, bool away) {
  unsigned bit = static_cast<unsigned>(reason);
  gAway = away ? (gAway | bit) : (gAway & ~bit);
}
bool paused() { return gAway != 0; }
void SetModal(bool on) { gModal = on; }
bool modal() { return gModal; }
bool framesHeld() { return paused() || gModal; }
void AddPauseListener(std::function<void(bool)> listener) { Listeners().push_back(std::move(listener)); }

void DeliverPause() {
  bool now = paused();
  if (now == gDelivered) return;
  gDelivered = now;
  for (auto& l : Listeners()) l(now);
  Runtime::Get().scene().applicationPause(now);
}

namespace {
const bool kReset = [] {
  // A fresh run has asked for no quit and writes where a run starts writing
  // until it is told otherwise.
  EngineContext::AddReset("application", [] {
    ResetPause();
    gQuit = false;
    gDataDir = std::string(kDefaultDataDir);  // a move: g++ 12 warns falsely on assigning the literal
  });
  return true;
}();
}  // namespace

void ResetPause() {
  gAway = 0;
  gModal = false;
  if (gDelivered)
    for (auto& l : Listeners()) l(false);
  gDelivered = false;
}
}  // namespace platform::Application
