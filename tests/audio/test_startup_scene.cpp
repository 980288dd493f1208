// The start-up scene: the service it holds and the move on to the main menu.
#include <gtest/gtest.h>

#include "SoundServiceFixture.h"
#include "audio/MUSIC.h"
#include "platform/core/Time.h"

namespace {
using platform::Runtime;
using platform::SceneManager::ActiveSceneName;

// Each test loads the real "Startup" scene, or a small one of its own, and steps frames by hand.
// AudioManager::au is how the tests reach the live service.
class StartupSceneTest : public SoundServiceFixture {
 protected:
  // Frames until the scene changes, at most `seconds` of them.
  void RunUntilSceneIs(const std::string& name, float seconds = 2) {
    // The limit counts frames, seconds / kDt of them, and running out is silent. A test that
    // depends on the change must check the scene name afterwards.
    for (int i = 0; i < seconds / kDt && ActiveSceneName() != name; ++i) Frames();
  }
};

TEST_F(StartupSceneTest, HoldsTheServiceWithEverySoundWired) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("Startup"));
  EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), 1);  // after the splash
  AudioManager* service = AudioManager::au.get();
  // An ASSERT, since the loop below reaches into the service through member pointers.
  ASSERT_NE(service, nullptr);
  for (const SourceSlot& slot : kSourceSlots) {
    platform::AudioSource* source = (service->*slot.member).get();
    ASSERT_NE(source, nullptr) << slot.object;
    EXPECT_EQ(source->clip.id, slot.clip) << slot.object;
  }
  EXPECT_TRUE(service->backgroundMusic->loop);
  EXPECT_TRUE(service->onMatchStart->loop);
}

TEST_F(StartupSceneTest, MovesOnToTheMainMenuAfterHalfASecondKeepingTheService) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("Startup"));
  AudioManager* service = AudioManager::au.get();
  RunUntilSceneIs("MainMenu");
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
  // Read before any further frame moves the clock; two frames of slack absorb the stepping.
  EXPECT_NEAR(platform::Time::time(), 0.5f, 2 * kDt);
  EXPECT_EQ(AudioManager::au.get(), service);
  Frames();
  EXPECT_TRUE(service->backgroundMusic->isPlaying()) << "the menu starts the music";
}

TEST_F(StartupSceneTest, ASecondLoadKeepsTheFirstServiceAndStillMovesOn) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("Startup"));
  AudioManager* first = AudioManager::au.get();
  RunUntilSceneIs("MainMenu");
  // Switched away from its starting value, so a replaced or reset service would show at the end.
  first->isSFXOn = false;  // the live service's state must survive

  ASSERT_TRUE(Runtime::Get().LoadSceneNow("Startup"));
  EXPECT_EQ(AudioManager::au.get(), first);
  // The reloaded scene's own AudioManager is still counted right after the load; by the main menu
  // only the first is left.
  EXPECT_EQ(platform::FindObjectsOfType<AudioManager>().size(), 2u);
  Frames();
  EXPECT_EQ(ActiveSceneName(), "Startup");
  RunUntilSceneIs("MainMenu");
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
  EXPECT_EQ(AudioManager::au.get(), first);
  EXPECT_FALSE(first->isSFXOn);
  ASSERT_EQ(platform::FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(platform::FindObjectsOfType<AudioManager>()[0], first);
}

TEST_F(StartupSceneTest, OnlyTheFirstMusicObjectSurvivesLoads) {
  std::filesystem::path scene = dir_ / "WithMusic.json";
  // The stream is a temporary, so the file is flushed and closed before the load reads it.
  std::ofstream(scene) << R"({"objects": [{"name": "MenuMusic", "components": [{"type": "MUSIC"}]}]})";
  ASSERT_TRUE(Runtime::Get().LoadSceneNow(scene.string()));
  Frames();
  std::vector<MUSIC*> kept = platform::FindObjectsOfType<MUSIC>();
  ASSERT_EQ(kept.size(), 1u);
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(Runtime::Get().LoadSceneNow(scene.string()));
    Frames();
    // Comparing the pointers checks identity as well as number: a new object in place of the old
    // one would fail.
    EXPECT_EQ(platform::FindObjectsOfType<MUSIC>(), kept);
  }
}

}  // namespace
