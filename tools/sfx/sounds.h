// The game's sound set, one function per sound. Each returns mono samples
// at kSampleRate, normalised to kTargetPeak.
#pragma once

#include <span>

#include "synth.h"

namespace sfx {

Buffer ballKick();
Buffer whistleEnd();
Buffer whistleKickoff();
Buffer whistleRestart();
Buffer crowdGoal();
Buffer crowdMiss();
Buffer crowdAmbience();  // loops
Buffer buttonClick();
Buffer timeOverHorn();
Buffer menuMusic();  // loops

constexpr float kMusicBpm = 120.0f;
constexpr int kMusicBeatsPerBar = 4;
constexpr int kMusicBars = 16;

struct SoundDef {
    const char* file;  // name under assets/audio/
    Buffer (*make)();
};

std::span<const SoundDef> allSounds();

}  // namespace sfx
