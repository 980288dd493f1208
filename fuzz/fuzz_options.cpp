// The command line: any bytes, split at NUL into arguments. Parsing either
// succeeds or gives one line naming the option; --set values then apply or
// say why not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Options.h"
#include "platform/core/Statics.h"

namespace {
// One class-wide flag of each kind for --set to reach.
struct Flags {
  static inline bool on = false;
  static inline int count = 0;
  static inline float speed = 0;
  static inline std::string name;
};
const bool kRegistered = [] {
  platform::Statics::AddFlag("Flags.on", &Flags::on);
  platform::Statics::AddFlag("Flags.count", &Flags::count);
  platform::Statics::AddFlag("Flags.speed", &Flags::speed);
  platform::Statics::AddFlag("Flags.name", &Flags::name);
  return true;
}();
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)kRegistered;
  std::vector<std::string> words = {"pitchside"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  platform::Options options;
  std::string error;
  if (!platform::ParseOptions(static_cast<int>(words.size()), argv.data(), &options, &error)) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  if (options.dt <= 0 || options.dt > 1 || options.traceEvery < 1) __builtin_trap();
  for (const std::string& s : options.sets) {
    std::string why;
    if (!platform::Statics::Apply(s, &why) && why.empty()) __builtin_trap();
  }
  platform::Statics::ResetAll();
  return 0;
}
