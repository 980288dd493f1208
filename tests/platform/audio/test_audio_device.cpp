// What the mixer outputs, recorded through SDL's disk driver. The ramp clip
// tells which part of a clip was heard, so a restart, a resume or a run on in
// silence shows in the file; marks taken between calls bound each stretch to
// within one mixing block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "AudioFixture.h"
#include "DiskRecording.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Runtime.h"

namespace platform::testing {
namespace {

// Opens the recording after the base fixture has made root_, since the output file lies in that
// folder. A device that fails to open ends the test before its body runs.
class AudioDeviceTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    recording_ = std::make_unique<DiskRecording>(root_ / "out.raw");
    ASSERT_TRUE(recording_->open()) << recording_->error();
  }
  void TearDown() override {
    // Closes the device while the folder still exists; the base TearDown then deletes the
    // recording with it.
    recording_.reset();
    AudioFixture::TearDown();
  }
  // The ramp indices heard, in order, silence left out.
  static std::vector<long> Heard(const std::vector<float>& samples) {
    std::vector<long> out;
    for (float s : samples)
      if (s != 0) out.push_back(RampIndex(s));
    return out;
  }
  // Allows one mixing block either way, 1024 frames or about 23 ms at 44100 Hz, because a call can
  // take effect anywhere within the block around its mark.
  static void ExpectNear(long long actual, long long expected, const char* what) {
    EXPECT_LE(std::llabs(actual - expected), kBufferFrames) << what << ": " << actual << " frames, expected " << expected;
  }
  std::unique_ptr<DiskRecording> recording_;
};

struct StopCase {
  const char* name;
  void (*stop)(AudioSource*);
};
const StopCase kStops[] = {
    {"Stop", [](AudioSource* s) { s->Stop(); }},
    {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
    {"component disabled", [](AudioSource* s) { s->setEnabled(false); }},
    {"object destroyed", [](AudioSource* s) {
       // Destroy is followed by one frame so that the removal has been carried out before the test
       // takes its mark.
       Destroy(s->gameObject());
       Runtime::Get().Frame(1.0f / 64);
     }},
};

class AudioStopTest : public AudioDeviceTest, public ::testing::WithParamInterface<StopCase> {};

// The clip loops, so only the stop under test can end the sound. Because the ramp holds no zero
// sample, uninterrupted play shows up as exactly one signal run, and its length can be compared
// with the distance between the two marks.
TEST_P(AudioStopTest, PlayingSourceSoundsAndAStoppedOneIsSilent) {
  AudioSource* s = AddSource("Source", {"ramp", true});
  recording_->waitBlocks(2);
  s->Play();
  long long played = recording_->mark();
  recording_->waitBlocks(8);
  GetParam().stop(s);
  long long stopped = recording_->mark();
  recording_->waitBlocks(8);
  auto runs = SignalRuns(Runs(recording_->finish()));
  ASSERT_EQ(runs.size(), 1u);
  ExpectNear(static_cast<long long>(runs[0].length), stopped - played, "sound between play and stop");
}
INSTANTIATE_TEST_SUITE_P(Ways, AudioStopTest, ::testing::ValuesIn(kStops), [](const auto& info) {
  std::string n = info.param.name;
  // Test names in GoogleTest may hold only letters, digits and underscores, so "object destroyed"
  // becomes "object_destroyed".
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
});

TEST_F(AudioDeviceTest, PlayTwiceRestartsTheClip) {
  AudioSource* s = AddSource("Source", {"ramp"});
  s->Play();
  long long first = recording_->mark();
  recording_->waitBlocks(8);
  s->Play();
  long long second = recording_->mark();
  recording_->waitBlocks(8);
  s->Stop();
  auto heard = Heard(recording_->finish());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), 0);
  // Collects the positions where an index does not follow the one before. For 0, 1, 2, 0, 1 that
  // is position 3, which is also the number of frames heard before the restart.
  std::vector<size_t> restarts;
  for (size_t i = 1; i < heard.size(); ++i)
    if (heard[i] != heard[i - 1] + 1) restarts.push_back(i);
  ASSERT_EQ(restarts.size(), 1u) << "one jump back, and the clip runs on from there";
  EXPECT_EQ(heard[restarts[0]], 0);
  ExpectNear(static_cast<long long>(restarts[0]), second - first, "first play");
}

TEST_F(AudioDeviceTest, ListenerVolumeZeroSilencesWhileTheClipRunsOn) {
  AudioSource* s = AddSource("Source", {"ramp"});
  s->Play();
  recording_->waitBlocks(8);
  AudioListener::setVolume(0);
  long long muted = recording_->mark();
  recording_->waitBlocks(8);
  AudioListener::setVolume(1);
  long long unmuted = recording_->mark();
  recording_->waitBlocks(8);
  s->Stop();
  auto samples = recording_->finish();
  auto runs = SignalRuns(Runs(samples));
  ASSERT_EQ(runs.size(), 2u);
  // Silent frames between the two sounds: a first run at 1000 of length 8000 and a second at 17192
  // leave a gap of 8192.
  size_t gap = runs[1].begin - (runs[0].begin + runs[0].length);
  ExpectNear(static_cast<long long>(gap), unmuted - muted, "silence at volume 0");
  // The sample at begin - gap - 1 is the last one heard before the silence. If its index is 8191
  // and the gap is 8192 frames, the sound must come back at 16384; a clip held during the mute
  // would come back at 8192.
  EXPECT_EQ(RampIndex(samples[runs[1].begin]), RampIndex(samples[runs[1].begin - gap - 1]) + static_cast<long>(gap) + 1)
      << "the clip played on, unheard";
}

TEST_F(AudioDeviceTest, PauseAndReleaseResumesWhereItWas) {
  AudioSource* s = AddSource("Source", {"ramp"});
  s->Play();
  recording_->waitBlocks(8);
  AudioListener::setPause(true);
  long long paused = recording_->mark();
  recording_->waitBlocks(8);
  AudioListener::setPause(false);
  long long released = recording_->mark();
  // Waits for a full clip length plus two blocks, so whatever was left at the pause has played out
  // before the file is read.
  recording_->wait(kRampFrames + 2 * kBufferFrames);
  auto samples = recording_->finish();
  auto runs = SignalRuns(Runs(samples));
  ASSERT_EQ(runs.size(), 2u) << "the clip ended before the pause: too slow a machine for this test";
  size_t gap = runs[1].begin - (runs[0].begin + runs[0].length);
  ExpectNear(static_cast<long long>(gap), released - paused, "silence while paused");
  auto heard = Heard(samples);
  ASSERT_EQ(heard.size(), static_cast<size_t>(kRampFrames)) << "the whole clip, once";
  // Indices running from 0 without a jump rule out both a restart and frames lost to the pause.
  // The assertion stops at the first mismatch, which keeps one shift from being reported for each
  // later frame.
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<long>(i)) << "at frame " << i;
}

TEST_F(AudioDeviceTest, SourceStartedWhilePausedWaitsForTheRelease) {
  // Looped, so the sound lasts until Stop and its length depends on the release and stop marks
  // alone.
  AudioSource* s = AddSource("Source", {"ramp", true});
  AudioListener::setPause(true);
  s->Play();
  recording_->waitBlocks(8);
  AudioListener::setPause(false);
  long long released = recording_->mark();
  recording_->waitBlocks(8);
  s->Stop();
  long long stopped = recording_->mark();
  auto samples = recording_->finish();
  auto runs = SignalRuns(Runs(samples));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(RampIndex(samples[runs[0].begin]), 0) << "from the beginning";
  ExpectNear(static_cast<long long>(runs[0].length), stopped - released, "sound after the release");
}

using AudioClipSoundTest = AudioFixture;

// Built on the plain fixture because each case opens and closes a recording of its own. The cases
// cover float WAV, Ogg, a WAV from the built assets, and a one-shot that is played without calling
// Play on the source.
TEST_F(AudioClipSoundTest, EveryKindOfClipSounds) {
  std::filesystem::copy_file(PITCHSIDE_BINARY_DIR "/assets/audio/kick.wav", root_ / "audio" / "kick.wav");
  const struct {
    const char* name;
    void (*play)(AudioSource*);
  } cases[] = {
      {"half", [](AudioSource* s) { s->Play(); }},
      {"tone", [](AudioSource* s) { s->Play(); }},
      {"kick", [](AudioSource* s) { s->Play(); }},
      {"half", [](AudioSource* s) { PlayClipAtPoint(s->clip, s->transform()->position()); }},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    DiskRecording recording(root_ / (std::string(c.name) + ".raw"));
    ASSERT_TRUE(recording.open()) << recording.error();
    AudioSource* s = AddSource(c.name, {c.name});
    c.play(s);
    recording.waitBlocks(8);
    auto samples = recording.finish();
    // Asks for more than one block of non-zero samples in the eight waited for. An exact count
    // would not suit each clip, since a sine also passes through zero.
    EXPECT_GT(std::count_if(samples.begin(), samples.end(), [](float x) { return x != 0; }), kBufferFrames);
    Runtime::Get().Reset();
  }
}

TEST_F(AudioDeviceTest, OneShotsFollowTheListener) {
  // No source is returned to the test, so the listener's pause and volume are the only controls it
  // has over this sound.
  PlayClipAtPoint({"ramp"}, Vector3(1, 2, 3));
  recording_->waitBlocks(8);
  AudioListener::setPause(true);
  recording_->waitBlocks(8);
  AudioListener::setPause(false);
  recording_->waitBlocks(8);
  AudioListener::setVolume(0);
  long long muted = recording_->mark();
  recording_->waitBlocks(8);
  long long end = recording_->mark();
  auto samples = recording_->finish();
  auto runs = Runs(samples);
  auto signal = SignalRuns(runs);
  ASSERT_EQ(signal.size(), 2u) << "paused once, then muted to the end";
  auto heard = Heard(samples);
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], static_cast<long>(i)) << "at frame " << i;
  // Only a lower bound holds here: the mixer may add more silent blocks between the last mark and
  // the closing of the device.
  EXPECT_GE(static_cast<long long>(runs.back().length), end - muted - kBufferFrames);
}

// A device is open, yet the answer goes by frame time: still playing after 31 frames of 1/64 s,
// ended with the 32nd.
TEST_F(AudioDeviceTest, IsPlayingKeepsTheSameTimeAsWithoutADevice) {
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(0.484375f);
  EXPECT_TRUE(s->isPlaying());
  Advance(0.015625f);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace platform::testing
