/*
 * Pairs each output file name with the function that renders it. Only pointers are stored, so
 * listing sounds renders nothing, and the static table keeps the returned span valid.
 */
#include "sounds.h"

namespace sfx {

std::span<const SoundDef> allSounds()
{
    static constexpr SoundDef kSounds[] = {
        {"kick.wav", ballKick},
        {"whistle_end.wav", whistleEnd},
        {"whistle_kickoff.wav", whistleKickoff},
        {"whistle_restart.wav", whistleRestart},
        {"crowd_goal.wav", crowdGoal},
        {"crowd_miss.wav", crowdMiss},
        {"crowd_ambience.wav", crowdAmbience},
        {"click.wav", buttonClick},
        {"horn.wav", timeOverHorn},
        {"menu_music.wav", menuMusic},
    };
    return kSounds;
}

}  // namespace sfx
