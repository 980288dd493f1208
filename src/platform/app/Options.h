#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

struct NamedVector {
  std::string name;
  Vector3 value{0};
};

// `--screenshot FILE --at T`, as many as wanted: each --at times the
// --screenshot before it, or the next one when that one is timed already.
struct Screenshot {
  std::string file;
  float at = 0;
  bool timed = false;
};

// Everything the command line can ask for.
struct Options {
  bool headless = false;
  float dt = 1.0f / 60;
  bool fixedDt = false;  // --dt given: a window steps by it too, whatever the real time
  std::string scene;  // empty: the start-up scene
  std::optional<double> seconds;
  std::optional<long> frames;
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string inputFile;
  std::vector<std::string> sets;
  std::vector<NamedVector> places, pushes;
  std::string clock;
  std::string dumpFile;
  std::string traceFile;
  int traceEvery = 30;
  std::vector<Screenshot> screenshots;  // in the order given
  std::optional<float> pendingAt;      // an --at given before its --screenshot
  std::string recordFile;
  std::optional<std::pair<int, int>> size;  // --size WxH: the window (or the headless screen)
  bool help = false;

  // Options the game's modules registered, by name ("--autoplay"): a flag
  // holds "", a valued option its text. Absent when not given.
  std::map<std::string, std::string> added;
  bool has(const std::string& name) const { return added.count(name) > 0; }
  std::string value(const std::string& name, const std::string& fallback = "") const {
    auto it = added.find(name);
    return it == added.end() ? fallback : it->second;
  }
};

// An option a module outside the engine adds. The module reads it back from
// `Options::added` when its app module starts.
struct AddedOption {
  std::string name;        // "--ads"
  std::string valueName;   // shown in --help ("fill|nofill|fail"); empty: a flag without a value
  std::string help;        // one line
  // Refuses a value with the reason (one line, naming the option); empty: any value.
  std::function<bool(const std::string& value, std::string* error)> check;
};
void AddOption(AddedOption option);

// Parses argv; on a bad option returns false with one line in `error`.
bool ParseOptions(int argc, char** argv, Options* out, std::string* error);
std::string UsageText();

}  // namespace platform
