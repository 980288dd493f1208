// The global listener without a sound device: volume and pause as the game
// and the dump see them, and the pause holding every source's time.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"

namespace platform::testing {
namespace {

using AudioListenerTest = AudioFixture;

TEST_F(AudioListenerTest, PauseHoldsPlayingSourcesWhereTheyWere) {
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(0.25f);
  AudioListener::setPause(true);
  Advance(2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  AudioListener::setPause(false);
  // 16 frames were heard before the pause, and these 15 make 31 of the clip's 32. The 128 frames
  // run while paused must not count, or the clip would have ended long ago.
  Advance(0.234375f);
  EXPECT_TRUE(s->isPlaying());
  Advance(0.015625f);
  EXPECT_FALSE(s->isPlaying()) << "the rest of the clip, and no more, after the release";
}

// The app away (an ad over it, a minimised window) holds every sound and
// gives back the listener exactly as it found it, paused or not.
TEST_F(AudioListenerTest, AnAppPauseHoldsSoundsAndLeavesTheListenersOwnPauseAlone) {
  for (bool listenerPaused : {false, true}) {
    // Each pass needs a listener with default settings and no source left from the pass before.
    Runtime::Get().Reset();
    AudioSource* s = AddSource("Source");
    s->Play();
    Advance(0.25f);
    AudioListener::setPause(listenerPaused);
    Application::SetAway(Application::Away::Overlay, true);
    Advance(1);
    // The pause reaches the sound at the start of the next frame.
    const float held = listenerPaused ? 0.25f : 0.25f + 1.0f / 64;
    EXPECT_FLOAT_EQ(s->time(), held);
    EXPECT_EQ(AudioListener::pause(), listenerPaused);
    Application::SetAway(Application::Away::Overlay, false);
    Advance(0.125f);
    EXPECT_EQ(AudioListener::pause(), listenerPaused);
    // The release also takes a frame to arrive, so only 7 of these 8 frames count. Without a
    // listener pause the time goes from 17/64 to 24/64, which is 0.375 s.
    EXPECT_FLOAT_EQ(s->time(), listenerPaused ? held : held + 0.125f - 1.0f / 64);
  }
}

// Play under a pause counts as playing, with the time fixed at exactly 0. After the release the
// clip still has its whole length to run: 31 frames leave it playing and the 32nd ends it.
TEST_F(AudioListenerTest, SourceStartedWhilePausedWaitsAtItsBeginning) {
  AudioListener::setPause(true);
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  AudioListener::setPause(false);
  Advance(0.484375f);
  EXPECT_TRUE(s->isPlaying());
  Advance(0.015625f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioListenerTest, StopWhilePausedStaysStoppedAfterTheRelease) {
  AudioListener::setPause(true);
  AudioSource* s = AddSource("Source");
  s->Play();
  // Stopping must also drop the pending start, or the release would set the sound going.
  s->Stop();
  AudioListener::setPause(false);
  EXPECT_FALSE(s->isPlaying());
}

// The second setPause(true) arrives in the middle of a hold and must not begin a new one, which
// could let the first 0.25 s of it count as played. Only the 8 frames before the pause remain,
// 0.125 s.
TEST_F(AudioListenerTest, RepeatedPauseOrReleaseChangesNothing) {
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(0.125f);
  AudioListener::setPause(false);
  AudioListener::setPause(true);
  Advance(0.25f);
  AudioListener::setPause(true);
  Advance(0.25f);
  AudioListener::setPause(false);
  AudioListener::setPause(false);
  EXPECT_FLOAT_EQ(s->time(), 0.125f);
}

TEST_F(AudioListenerTest, VolumeKeepsToItsRange) {
  const struct {
    float set, read;
  } cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {-1, 0}, {2, 1}, {NAN, 1}};
  for (auto c : cases) {
    // Starts each case from full volume. Values outside the range are clamped, -1 to 0 and 2 to 1,
    // and setting NaN leaves 1 to be read back.
    AudioListener::setVolume(1);
    AudioListener::setVolume(c.set);
    EXPECT_EQ(AudioListener::volume(), c.read) << "set " << c.set;
  }
}

TEST_F(AudioListenerTest, VolumeZeroSilencesButSourcesPlayOn) {
  AudioSource* s = AddSource("Source");
  s->Play();
  AudioListener::setVolume(0);
  Advance(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
}

TEST_F(AudioListenerTest, DumpSectionShowsVolumeAndPause) {
  AudioListener::setVolume(0.25f);
  AudioListener::setPause(true);
  nlohmann::json j = DumpSections::Write("listener");
  // Compares the whole object, so an additional key fails too. The volume 0.25 is exact in binary
  // and survives the step from float to double.
  EXPECT_EQ(j, (nlohmann::json{{"volume", 0.25}, {"paused", true}}));
}

TEST_F(AudioListenerTest, ResetBringsBackTheDefaults) {
  AudioListener::setVolume(0);
  AudioListener::setPause(true);
  Runtime::Get().Reset();
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_FALSE(AudioListener::pause());
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.25f) << "no pause left over in the clock";
}

}  // namespace
}  // namespace platform::testing
