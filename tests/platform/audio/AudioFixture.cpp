/*
 * Gives each test a reset runtime and an asset folder of its own with three short clips, and
 * clears both away afterwards. The ramp clip's samples are exact floats, so a recorded sample can
 * be turned back into the clip frame it came from. Sources are set up while their object is
 * inactive, and time moves only in whole frames of 1/64 s.
 */
#include "AudioFixture.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace platform::testing {
namespace fs = std::filesystem;

namespace {
void Put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }
}  // namespace

// Inverts the ramp: a sample of 3 * kRampStep gives index 2. The ramp starts at one step, not at
// zero, so a zero sample can only mean silence.
long RampIndex(float sample) {
  if (sample == 0) return -1;
  return std::lround(sample / kRampStep) - 1;
}

void WriteWav(const fs::path& file, const std::vector<float>& left, int rate) {
  std::ofstream out(file, std::ios::binary);
  // Two channels of four bytes per frame: the 22050 frames of half.wav make 176400 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(left.size() * 2 * sizeof(float));
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 3);  // IEEE float
  Put16(out, 2);
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate) * 8);
  Put16(out, 8);
  Put16(out, 32);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : left) {
    out.write(reinterpret_cast<const char*>(&s), sizeof s);
    out.write(reinterpret_cast<const char*>(&s), sizeof s);
  }
}

void AudioFixture::SetUp() {
  Runtime::Get().Reset();
  Debug::Clear();
  Debug::SetEcho(false);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Names of parameterised tests contain slashes, which would turn into nested folders.
  for (char& c : name)
    if (c == '/') c = '_';
  root_ = fs::temp_directory_path() / ("pitchside-audio-" + std::to_string(getpid())) / name;
  fs::remove_all(root_);
  fs::create_directories(root_ / "audio");
  WriteWav(root_ / "audio" / "half.wav", std::vector<float>(kRate / 2, 0.25f));
  std::vector<float> ramp(kRampFrames);
  for (int i = 0; i < kRampFrames; ++i) ramp[i] = static_cast<float>(i + 1) * kRampStep;
  WriteWav(root_ / "audio" / "ramp.wav", ramp);
  // Made once with: sox -n -r 44100 -c 1 tone.ogg synth 0.5 sine 440 vol 0.5
  fs::copy_file(fs::path(PITCHSIDE_SOURCE_DIR) / "tests/platform/audio/data/tone.ogg", root_ / "audio" / "tone.ogg");
  Runtime::Get().assetRoot = root_.string();
  AudioClips::Forget();
}

void AudioFixture::TearDown() {
  Runtime::Get().Reset();
  AudioClips::Forget();
  std::error_code ec;
  fs::remove_all(root_, ec);
  fs::remove(root_.parent_path(), ec);  // the run's folder, once it is empty
}

AudioSource* AudioFixture::AddSource(const std::string& name, const SourceSetup& setup) {
  GameObject* go = CreateObject(name);
  // Activation has to come after the fields are set, or playOnAwake and the clip would be read too
  // late.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->clip.id = setup.clip;
  source->loop = setup.loop;
  source->playOnAwake = setup.playOnAwake;
  go->SetActive(true);
  return source;
}

void AudioFixture::Advance(float seconds) {
  // Rounds to whole frames: 0.484375 s is 31 frames, 0.5 s is 32.
  for (int i = std::lround(seconds * 64); i > 0; --i) Runtime::Get().Frame(1.0f / 64);
}

}  // namespace platform::testing
