#pragma once
// A fresh engine with its own asset folder of small, exactly known clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace platform::testing {

constexpr int kRate = 44100;
// The ramp clip's frame i holds (i + 1) * kRampStep on both channels, so a
// recording shows which part of the clip was heard, in which order.
constexpr float kRampStep = 1.0f / (1 << 20);
constexpr int kRampFrames = 4 * kRate;
long RampIndex(float sample);  // -1 for silence

// 32-bit float stereo WAV.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& left, int rate = kRate);

struct SourceSetup {
  std::string clip = "half";
  bool loop = false;
  bool playOnAwake = false;
};

class AudioFixture : public ::testing::Test {
 protected:
  // Clips: "half" (0.5 s), "ramp" (4 s ramp), "tone" (0.5 s Ogg).
  void SetUp() override;
  void TearDown() override;

  // An object with a source set up before it first awakes.
  AudioSource* AddSource(const std::string& name, const SourceSetup& setup = {});
  // Frames of 1/64 s, an exact binary fraction, so clip ends fall on a frame.
  void Advance(float seconds);

  std::filesystem::path root_;
};

}  // namespace platform::testing
