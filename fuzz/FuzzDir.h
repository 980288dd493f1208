#pragma once
// A scratch folder per fuzzer process, in memory where the machine has one
// (file-backed saves run thousands of times a second).
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzzdir {
inline std::filesystem::path Make(const std::string& what) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::filesystem::path dir = base / ("pitchside-fuzz-" + what + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace fuzzdir
