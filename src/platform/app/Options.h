#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

struct NamedVector {
  std::string name;
  Vector3 value{0};
};

// Everything the command line can ask for.
struct Options {
  bool headless = false;
  float dt = 1.0f / 60;
  bool fixedDt = false;  // --dt given: a window steps by it too, whatever the real time
  std::string scene;  // empty: the start-up scene
  std::optional<float> seconds;
  std::optional<long> frames;
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string inputFile;
  bool autoplay = false;
  std::vector<std::string> sets;
  std::vector<NamedVector> places, pushes;
  std::string ads = "fill";
  bool quickHalf = false;
  std::string clock;
  std::string dumpFile;
  std::string traceFile;
  int traceEvery = 30;
  std::string screenshotFile;
  float screenshotAt = 0;
  bool help = false;
};

// Parses argv; on a bad option returns false with one line in `error`.
bool ParseOptions(int argc, char** argv, Options* out, std::string* error);
std::string UsageText();

}  // namespace platform
