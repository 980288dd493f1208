// The sound service: its switches, their first-run rule and what they gate.
#include <gtest/gtest.h>

#include <optional>

#include "SoundServiceFixture.h"
#include "menus/SavedKeys.h"

namespace {
using platform::AudioSource;
using platform::Ref;

// Pairs a play method with the source it should start, both as member pointers, so that one loop
// can run the same check on every effect.
struct Effect {
  const char* name;
  void (AudioManager::*play)();
  Ref<AudioSource> AudioManager::*source;
};
// Eight of the nine sources are here. The background music is left out because isMusicOn governs
// it, not isSFXOn.
const Effect kEffects[] = {
    {"PlayKickSound", &AudioManager::PlayKickSound, &AudioManager::footballKicked},
    {"PlayButtonClickSound", &AudioManager::PlayButtonClickSound, &AudioManager::onButtonClick},
    {"PlayResumeWhistle", &AudioManager::PlayResumeWhistle, &AudioManager::resumeWhistle},
    {"PlayRestartWhistle", &AudioManager::PlayRestartWhistle, &AudioManager::restartWhistle},
    {"PlayPauseWhistle", &AudioManager::PlayPauseWhistle, &AudioManager::pauseWhistle},
    {"PlayOnGoalRoar", &AudioManager::PlayOnGoalRoar, &AudioManager::onGoal},
    {"PlayAudienceSound", &AudioManager::PlayAudienceSound, &AudioManager::onMatchStart},
    {"PlayOnMissRoar", &AudioManager::PlayOnMissRoar, &AudioManager::onMiss},
};

// Gives the object names of the sources now playing, in kSourceSlots order. It dereferences each
// source, so the service must have them all assigned, as MakeService does.
std::vector<std::string> Playing(const AudioManager& service) {
  std::vector<std::string> out;
  for (const SourceSlot& slot : kSourceSlots)
    if ((service.*slot.member)->isPlaying()) out.push_back(slot.object);
  return out;
}

class AudioManagerTest : public SoundServiceFixture {};

TEST_F(AudioManagerTest, FirstLaunchStoresTheThreeKeysFlushedAndSwitchesBothOn) {
  AudioManager* service = MakeService();
  Frames();
  EXPECT_TRUE(service->isMusicOn);
  EXPECT_TRUE(service->isSFXOn);
  // StoredInts reads the file on disk, so this proves the keys were flushed and not merely set in
  // memory.
  EXPECT_EQ(StoredInts(), nlohmann::json({{"jtsounds", 1}, {"isMusicOn", 1}, {"isSFXOn", 1}}));
  EXPECT_FALSE(Store().dirty());
}

// One state of the store before launch and the switches expected from it. An empty optional means
// the key is not written at all, which is different from a stored 0.
struct StoredCase {
  const char* name;
  std::optional<int> jtsounds, music, sfx;
  bool musicOn, sfxOn;
  bool firstRun;  // the keys are written afresh
};
class StoredSwitches : public SoundServiceFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSwitches, AreReadOnTheFirstFrame) {
  const StoredCase& c = GetParam();
  // The keys must be in the store before the service's first frame, when it reads them. They are
  // only set here, not flushed.
  if (c.jtsounds) Store().SetInt("jtsounds", *c.jtsounds);
  if (c.music) Store().SetInt("isMusicOn", *c.music);
  if (c.sfx) Store().SetInt("isSFXOn", *c.sfx);
  AudioManager* service = MakeService();
  Frames();
  EXPECT_EQ(service->isMusicOn, c.musicOn);
  EXPECT_EQ(service->isSFXOn, c.sfxOn);
  if (c.firstRun) {
    EXPECT_EQ(StoredInts(), nlohmann::json({{"jtsounds", 1}, {"isMusicOn", 1}, {"isSFXOn", 1}}));
  } else {
    // Since the test's own SetInt calls never reached the disk, an empty result shows that the
    // service did not flush either.
    EXPECT_EQ(StoredInts(), nlohmann::json::object()) << "nothing flushed";
    EXPECT_EQ(Store().GetInt("jtsounds"), 1);
  }
}
// A switch is on only when its key is exactly 1, so 2 and -1 both read as off. A marker other than
// 1 makes the stored switches count for nothing: with marker 2 and both switches 0, both end up on
// and all three keys are rewritten as 1. The names become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sound, StoredSwitches,
    ::testing::Values(StoredCase{"MusicKeyAbsentMeansMusicOff", 1, std::nullopt, 1, false, true, false},
                      StoredCase{"BothOff", 1, 0, 0, false, false, false},
                      StoredCase{"EffectsOff", 1, 1, 0, true, false, false},
                      StoredCase{"OnlyOneCountsAsOn", 1, 2, -1, false, false, false},
                      StoredCase{"MarkerOtherThanOneIsAFirstRun", 2, 0, 0, true, true, true},
                      StoredCase{"MarkerZeroIsAFirstRun", 0, 0, 1, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, EachEffectStartsOnlyItsOwnSound) {
  AudioManager* service = MakeService();
  Frames();
  for (const Effect& e : kEffects) {
    (service->*e.play)();
    AudioSource* source = (service->*e.source).get();
    EXPECT_EQ(Playing(*service), std::vector<std::string>{source->gameObject()->name}) << e.name;
    // Stopped before the next effect, or the next list would hold two names.
    source->Stop();
  }
}

TEST_F(AudioManagerTest, WithEffectsOffNoEffectStartsButStopsStillStop) {
  AudioManager* service = MakeService();
  Frames();
  // Both sounds are started while effects are on, so that there is something to stop once the
  // switch is off.
  service->PlayOnGoalRoar();
  service->PlayAudienceSound();
  ASSERT_TRUE(service->onGoal->isPlaying());
  ASSERT_TRUE(service->onMatchStart->isPlaying());
  service->isSFXOn = false;
  service->StopOnGoalRoar();
  service->StopAudienceSound();
  EXPECT_TRUE(Playing(*service).empty());

  // The switch is still off here, so none of the play methods may start its source.
  for (const Effect& e : kEffects) (service->*e.play)();
  EXPECT_TRUE(Playing(*service).empty());
}

// The values given to the two switches; the four instances below cover every combination.
struct SwitchCase {
  bool music, sfx;
};
class Switches : public SoundServiceFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, MusicFollowsOnlyItsOwnSwitchAndEffectsTheirs) {
  AudioManager* service = MakeService();
  Frames();
  service->isMusicOn = GetParam().music;
  service->isSFXOn = GetParam().sfx;
  service->PlayBackgroundMusic();
  service->PlayKickSound();
  EXPECT_EQ(service->backgroundMusic->isPlaying(), GetParam().music);
  EXPECT_EQ(service->footballKicked->isPlaying(), GetParam().sfx);
  // Turned off before the stop, so that the music which was playing in the first and third cases
  // must stop even with its switch off.
  service->isMusicOn = false;
  service->StopBackgroundMusic();  // no switch test
  EXPECT_FALSE(service->backgroundMusic->isPlaying());
}
INSTANTIATE_TEST_SUITE_P(Sound, Switches,
                         ::testing::Values(SwitchCase{true, false}, SwitchCase{false, true}, SwitchCase{true, true},
                                           SwitchCase{false, false}));

TEST_F(AudioManagerTest, PlayingTheMusicAgainDoesNotRestartItButAnEffectRestarts) {
  AudioManager* service = MakeService();
  Frames();
  service->PlayBackgroundMusic();
  service->PlayAudienceSound();
  Frames(30);
  float music = service->backgroundMusic->time();
  // Makes sure the music is well past its start; near zero, a restart could not be told from
  // playing on.
  ASSERT_GT(music, 0.4f);
  service->PlayBackgroundMusic();
  EXPECT_EQ(service->backgroundMusic->time(), music);
  service->PlayAudienceSound();
  // No frame runs between the call and this check, so a restarted source stands at exactly 0.
  EXPECT_EQ(service->onMatchStart->time(), 0);
}

// The two saves turn off a different switch each, so a swapped key or a value left from the first
// save would show on disk.
TEST_F(AudioManagerTest, SaveStoresBothSwitchesAndFlushes) {
  AudioManager* service = MakeService();
  Frames();
  service->isMusicOn = false;
  service->Save();
  EXPECT_EQ(StoredInts(), nlohmann::json({{"jtsounds", 1}, {"isMusicOn", 0}, {"isSFXOn", 1}}));
  service->isMusicOn = true;
  service->isSFXOn = false;
  service->Save();
  EXPECT_EQ(StoredInts(), nlohmann::json({{"jtsounds", 1}, {"isMusicOn", 1}, {"isSFXOn", 0}}));
}

TEST_F(AudioManagerTest, TheFirstServiceIsTheOneEveryCallerReaches) {
  AudioManager* first = MakeService("First");
  MakeService("Second");
  // Checked before any frame and again after one, so neither adding the second service nor its
  // first frame may take the place of the first.
  EXPECT_EQ(AudioManager::au.get(), first);
  Frames();
  EXPECT_EQ(AudioManager::au.get(), first);
}

TEST_F(AudioManagerTest, TheMainMenuLoadsHalfASecondAfterTheFirstFrame) {
  MakeService();
  // The two runs fall on either side of the half second: 0.48 is too early, and 0.53 in total is
  // past it.
  Run(0.48f);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "");
  Run(0.05f);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "MainMenu");
  EXPECT_NE(AudioManager::au.get(), nullptr) << "the service outlives the load";
}

}  // namespace
