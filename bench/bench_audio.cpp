// What mixing costs: CPU time per second of audio while sources play, on the
// real mixer. SDL's disk driver writes to /dev/null with no pacing, so the
// mixer runs flat out and the process's CPU time is the price of the audio
// (mixing plus the driver's copy, which the 0-source case shows alone).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {
using namespace platform;

double CpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The game's sounds, all looping so every source plays the whole time.
const char* const kClips[] = {"menu_music", "crowd_ambience", "crowd_goal", "crowd_miss",
                              "whistle_end", "horn",          "kick",       "click"};

void BM_MixSecondOfAudio(benchmark::State& state) {
  Debug::SetEcho(false);
  Runtime::Get().Reset();
  Runtime::Get().assetRoot = PITCHSIDE_BINARY_DIR "/assets";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  std::string error;
  if (!AudioDevice::Open(&error)) {
    state.SkipWithError(("no audio device: " + error).c_str());
    return;
  }
  const int sources = static_cast<int>(state.range(0));
  for (int i = 0; i < sources; ++i) {
    auto* s = CreateObject("Source")->AddComponent<AudioSource>();
    s->clip.id = kClips[i % std::size(kClips)];
    s->loop = true;
    s->volume = 0.1f;
    s->Play();
  }
  const long long second = AudioDevice::OpenSpec().frequency;
  double cpu = 0;
  for (auto _ : state) {
    const long long target = AudioDevice::MixedFrames() + second;
    const double start = CpuSeconds();
    while (AudioDevice::MixedFrames() < target) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double spent = CpuSeconds() - start;
    state.SetIterationTime(spent);
    cpu += spent;
  }
  // Share of one core that playing in real time would take.
  state.counters["core_%"] = 100.0 * cpu / static_cast<double>(state.iterations());
  Runtime::Get().Reset();
  AudioDevice::Close();
}
// Time is CPU seconds spent per second of audio mixed.
BENCHMARK(BM_MixSecondOfAudio)->Arg(0)->Arg(1)->Arg(8)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game-side price of a sound: restarting a source and asking whether it
// plays, without a device (the headless runner's whole audio cost).
void BM_PlayAndQueryWithoutDevice(benchmark::State& state) {
  Debug::SetEcho(false);
  Runtime::Get().Reset();
  Runtime::Get().assetRoot = PITCHSIDE_BINARY_DIR "/assets";
  auto* s = CreateObject("Source")->AddComponent<AudioSource>();
  s->clip.id = "kick";
  for (auto _ : state) {
    s->Play();
    benchmark::DoNotOptimize(s->isPlaying());
  }
  Runtime::Get().Reset();
}
BENCHMARK(BM_PlayAndQueryWithoutDevice);

}  // namespace
