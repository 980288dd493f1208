/*
 * Records the mixer's output to a file and splits samples into stretches of sound and silence. The
 * constructor sets SDL's environment variables before it opens the device, as the driver is chosen
 * at opening. Tests then wait on the count of mixed frames, and finish() closes the device before
 * it reads the file back.
 */
#include "DiskRecording.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/audio/AudioDevice.h"

namespace platform::testing {

// The samples 0, 0, 0.5 give a silent run of length 2 at 0 and a signal run of length 1 at 2. A
// single zero inside a sound splits it, and empty input gives no runs.
std::vector<Run> Runs(const std::vector<float>& samples) {
  std::vector<Run> runs;
  for (size_t i = 0; i < samples.size(); ++i) {
    bool signal = samples[i] != 0;
    if (runs.empty() || runs.back().signal != signal) runs.push_back({signal, i, 0});
    runs.back().length++;
  }
  return runs;
}

std::vector<Run> SignalRuns(const std::vector<Run>& runs) {
  std::vector<Run> out;
  for (const Run& r : runs)
    if (r.signal) out.push_back(r);
  return out;
}

DiskRecording::DiskRecording(const std::filesystem::path& file) : file_(file) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // About ten times faster than real time.
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  AudioDeviceSpec spec;
  spec.bufferFrames = static_cast<int>(kBufferFrames);
  open_ = AudioDevice::Open(&error_, spec);
}

DiskRecording::~DiskRecording() { AudioDevice::Close(); }

long long DiskRecording::mark() const { return AudioDevice::MixedFrames(); }

void DiskRecording::wait(long long frames) {
  const long long target = mark() + frames;
  // A guard against a stalled mixer, not a measure: the driver is far faster.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (mark() < target) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "the mixer stopped producing frames";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::vector<float> DiskRecording::finish() {
  AudioDevice::Close();
  std::ifstream in(file_, std::ios::binary);
  std::vector<float> left;
  // Frames are interleaved stereo floats; an incomplete frame at the end of the file is dropped.
  float frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
  return left;
}

}  // namespace platform::testing
