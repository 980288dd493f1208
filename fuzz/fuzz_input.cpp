// The --input file: any bytes as a list of timed events. A file either loads
// or names the event that is wrong; loaded events all apply.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/InputScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    platform::Debug::SetEcho(false);
    platform::InputFeed::SetScreenSize(1280, 720);
    platform::CreateObject("Ball");  // something to place
    return true;
  }();
  (void)ready;
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  platform::InputScript script;
  std::string error;
  if (!script.parse(doc, "fuzz.json", &error)) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  script.applyDue(1e30f);
  platform::InputFeed::BeginFrame(1.0f / 60);
  platform::InputFeed::Reset();
  platform::Debug::Clear();
  return 0;
}
