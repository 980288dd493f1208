// Clips by id from the build's assets, and the asset kind scene loading asks.
#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace platform::testing {
namespace {

using AudioClipTest = AudioFixture;

TEST_F(AudioClipTest, LengthsOfWavAndOgg) {
  const struct {
    const char* id;
    const char* file;
    float length;
  } cases[] = {{"half", "half.wav", 0.5f}, {"ramp", "ramp.wav", 4}, {"tone", "tone.ogg", 0.5f}};
  for (auto c : cases) {
    auto clip = AudioClips::Get(c.id);
    ASSERT_NE(clip, nullptr) << c.id;
    EXPECT_EQ(clip->id, c.id);
    EXPECT_EQ(clip->path, root_.string() + "/audio/" + c.file);
    // The tolerance is less than half a frame at 44100 Hz (about 1.13e-5 s), so a length that is
    // one frame off fails.
    EXPECT_NEAR(clip->length, c.length, 1e-5) << c.id;
  }
}

TEST_F(AudioClipTest, IdsAreFileStemsInTheAudioFolder) {
  std::filesystem::create_directories(root_ / "scenes");
  // This file and the hidden one below really exist, so a false answer for their ids comes from
  // the id rules and not from an absent file. Likewise "half.wav" is a real file name, but the id
  // is the stem alone.
  WriteWav(root_ / "scenes" / "outside.wav", std::vector<float>(10, 0.5f));
  WriteWav(root_ / "audio" / ".hidden.wav", std::vector<float>(10, 0.5f));
  const struct {
    const char* id;
    bool exists;
  } cases[] = {{"half", true},   {"tone", true},          {"", false},      {"half.wav", false},
               {"nosuch", false}, {"../scenes/outside", false}, {".hidden", false}, {"sub\\half", false}};
  ASSERT_TRUE(Assets::HasKind("audio"));
  for (auto c : cases) EXPECT_EQ(Assets::Exists("audio", c.id), c.exists) << '"' << c.id << '"';
}

TEST_F(AudioClipTest, UnreadableFileIsReportedWithItsPath) {
  // The unnamed stream is destroyed at the end of the statement, which closes the file, so the
  // text is on disk before Get reads it.
  std::ofstream(root_ / "audio" / "broken.wav") << "not a sound";
  EXPECT_EQ(AudioClips::Get("broken"), nullptr);
  ASSERT_EQ(Debug::Entries().size(), 1u);
  EXPECT_NE(Debug::Entries()[0].text.find("broken.wav"), std::string::npos) << Debug::Entries()[0].text;
}

// The generator's own test judges the sounds; this one that the engine reads them.
TEST_F(AudioClipTest, TheGamesSoundSetLoads) {
  Runtime::Get().assetRoot = PITCHSIDE_BINARY_DIR "/assets";
  // The root has moved from the fixture's folder to the built assets, so clips known from the old
  // root are dropped before the first lookup, in the same order as in SetUp.
  AudioClips::Forget();
  for (const char* id : {"kick", "whistle_end", "whistle_kickoff", "whistle_restart", "crowd_goal", "crowd_miss",
                         "crowd_ambience", "click", "horn", "menu_music"}) {
    auto clip = AudioClips::Get(id);
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->length, 0) << id;
  }
  EXPECT_TRUE(Debug::Entries().empty());
}

}  // namespace
}  // namespace platform::testing
