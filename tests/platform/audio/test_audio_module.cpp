// The app module: the windowed game opens the device, the headless runner
// never does, and a missing device costs one warning, not the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <thread>

#include "AppModuleStub.h"
#include "AudioFixture.h"
#include "DiskRecording.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"

namespace platform::testing {
namespace {

// Switches headless mode off, as for the windowed game. TearDown stops the module first, so that
// the device is closed before the base class deletes the folder that holds its output, and then
// restores headless mode for later tests in the same process. As stop() runs after each test, it
// has to cope with a device that never opened or is already closed.
class AudioModuleTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    Application::SetHeadless(false);
  }
  void TearDown() override {
    module().stop();
    Application::SetHeadless(true);
    AudioFixture::TearDown();
  }
  static const AppModule& module() {
    auto& all = RegisteredAppModules();
    auto it = std::find_if(all.begin(), all.end(), [](const AppModule& m) { return m.name == "audio"; });
    EXPECT_NE(it, all.end());
    return *it;
  }
  bool start() {
    std::string error;
    bool ok = module().start(Options{}, &error);
    // The error must stay empty even when no device can be opened, because that case is a warning
    // and not a failed start.
    EXPECT_EQ(error, "");
    return ok;
  }
};

TEST_F(AudioModuleTest, HeadlessRunsStaySilentWithoutAWord) {
  // Names a driver that works, so a closed device at the end shows that the module did not try,
  // rather than that it tried and failed.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (root_ / "out.raw").c_str(), 1);
  Application::SetHeadless(true);
  Debug::SetEcho(true);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(start());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST_F(AudioModuleTest, WindowedGameOpensTheDeviceAndStopClosesIt) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (root_ / "out.raw").c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  EXPECT_TRUE(start());
  EXPECT_TRUE(AudioDevice::IsOpen());
  module().stop();
  EXPECT_FALSE(AudioDevice::IsOpen());
}

// The app runs the module's prepared work (loading the mixer) on its worker
// while the modules start: the device opens whichever comes first.
TEST_F(AudioModuleTest, TheMixerLoadedOnAWorkerMeanwhileStillOpensTheDevice) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (root_ / "out.raw").c_str(), 1);
  ASSERT_TRUE(module().prepare);
  AppModule::Work work = module().prepare(Options{});
  ASSERT_TRUE(work);
  // The thread starts running at once, so loading and start() overlap in no fixed order. Joining
  // before the last check makes sure that the finished load has not disturbed the open device.
  std::jthread worker(work);
  EXPECT_TRUE(start());
  worker.join();
  EXPECT_TRUE(AudioDevice::IsOpen());
}

TEST_F(AudioModuleTest, NoDeviceIsOneWarningAndTheGameGoesOn) {
  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  // The fixture turns echo off; without it the warning would not reach the captured stderr.
  Debug::SetEcho(true);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(start());
  AudioSource* s = AddSource("Source");
  s->Play();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(AudioDevice::IsOpen());
  // Each message ends in one newline, so a count of 1 also shows that Play added no second
  // warning.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("warning: audio: no sound device"), std::string::npos) << err;
  EXPECT_TRUE(s->isPlaying());
  Advance(0.5f);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace platform::testing
