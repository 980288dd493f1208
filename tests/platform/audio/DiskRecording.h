#pragma once
// The sound device on SDL's disk driver: everything the mixer outputs goes
// to a file, which the test reads once the device is closed. The driver
// paces itself, so tests wait on frames mixed, never on the clock, and judge
// the file's content by durations between marks.
#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

constexpr long kBufferFrames = 1024;  // the device's mixing block; marks are good to one block

// A stretch of the recording that is all signal or all silence.
struct Run {
  bool signal;
  size_t begin, length;
};
std::vector<Run> SignalRuns(const std::vector<Run>& runs);
std::vector<Run> Runs(const std::vector<float>& samples);

class DiskRecording {
 public:
  explicit DiskRecording(const std::filesystem::path& file);
  ~DiskRecording();
  bool open() const { return open_; }
  const std::string& error() const { return error_; }

  long long mark() const;
  // Lets the mixer produce `frames` more frames.
  void wait(long long frames);
  void waitBlocks(int blocks) { wait(blocks * kBufferFrames); }
  // Closes the device; the left channel of everything it played.
  std::vector<float> finish();

 private:
  std::filesystem::path file_;
  bool open_ = false;
  std::string error_;
};

}  // namespace platform::testing
