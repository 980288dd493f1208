// Sources without a sound device: the headless runner's mode. isPlaying must
// behave as it would with sound, so game logic does not depend on the device.
#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform::testing {
namespace {

using AudioSourceTest = AudioFixture;

struct LengthCase {
  const char* clip;
  bool loop;
  float after;  // seconds of real time since Play
  bool playing;
};

// The times sit on both sides of each clip's end: 31 and 32 frames for the half-second clips, 255
// and 256 for the ramp. Looped clips go on past any multiple of their length.
TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLength) {
  // With a device open the test would no longer cover the mode it is meant for.
  ASSERT_FALSE(AudioDevice::IsOpen());
  const LengthCase cases[] = {
      {"half", false, 0, true},     {"half", false, 0.484375f, true}, {"half", false, 0.5f, false},
      {"half", true, 0.5f, true},   {"half", true, 30, true},         {"tone", false, 0.484375f, true},
      {"tone", false, 0.5f, false}, {"ramp", false, 3.984375f, true}, {"ramp", false, 4, false},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.loop ? " looped" : "") + " after " + std::to_string(c.after));
    AudioSource* s = AddSource("Source", {c.clip, c.loop});
    s->Play();
    Advance(c.after);
    EXPECT_EQ(s->isPlaying(), c.playing);
    Destroy(s->gameObject());
    // Runs a frame so that the destroyed source is gone before the next case adds one of the same
    // name.
    Advance(1.0f / 64);
  }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotHoldSounds) {
  AudioSource* s = AddSource("Source");
  s->Play();
  // Scaled time stands still from here on, but sounds follow real time, so 32 frames still finish
  // the half-second clip.
  Time::setTimeScale(0);
  Advance(0.5f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
  AudioSource* s = AddSource("Source");
  s->Play();
  Advance(0.375f);
  EXPECT_FLOAT_EQ(s->time(), 0.375f);
  s->Play();
  EXPECT_EQ(s->time(), 0);
  // By now 48 frames have passed since the first Play, more than the clip's 32, but only 24 since
  // the second. The 8 frames after that complete the restarted clip.
  Advance(0.375f);
  EXPECT_TRUE(s->isPlaying()) << "a restarted clip runs its whole length again";
  Advance(0.125f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndLoopsWrapTheirTime) {
  AudioSource* s = AddSource("Source", {"half", true});
  s->Play();
  // 72 frames are two full rounds of 32 and 8 more, so the time reads 0.125 s and not 1.125 s.
  Advance(1.125f);
  EXPECT_FLOAT_EQ(s->time(), 0.125f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
}

// An empty id means that no clip is set, which is allowed and logs nothing, unlike an id that
// cannot be found.
TEST_F(AudioSourceTest, EmptyClipPlaysNothing) {
  AudioSource* s = AddSource("Source", {""});
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Debug::Entries().empty());
}

// Play may be called often for the same missing clip, so the second call must not log again. The
// one entry has to name both the id and the folder that was searched.
TEST_F(AudioSourceTest, MissingClipPlaysNothingAndIsReportedOnce) {
  AudioSource* s = AddSource("Source", {"nosuch"});
  s->Play();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  ASSERT_EQ(Debug::Entries().size(), 1u);
  EXPECT_TRUE(Debug::Entries()[0].error);
  EXPECT_NE(Debug::Entries()[0].text.find("\"nosuch\""), std::string::npos) << Debug::Entries()[0].text;
  EXPECT_NE(Debug::Entries()[0].text.find(root_.string() + "/audio"), std::string::npos) << Debug::Entries()[0].text;
}

// AddSource activates the object only after setting the fields, so the source is already playing
// when it is returned, with no frame run in between.
TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectFirstActivates) {
  AudioSource* awake = AddSource("Awake", {"half", false, true});
  AudioSource* quiet = AddSource("Quiet");
  EXPECT_TRUE(awake->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
}

// The ways a source stops: by hand, with its object, with its own switch.
struct StopCase {
  const char* name;
  void (*stop)(AudioSource*);
  // Undoes what stop did, through the same switch.
  void (*restart)(AudioSource*);
};
// Stop and restart are called once per source, but in the parent case both sources share one
// parent. The second call then finds the parent already switched, and must change nothing.
const StopCase kStops[] = {
    {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); },
     [](AudioSource* s) { s->gameObject()->SetActive(true); }},
    {"parent deactivated", [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(false); },
     [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(true); }},
    {"component disabled", [](AudioSource* s) { s->setEnabled(false); }, [](AudioSource* s) { s->setEnabled(true); }},
};

TEST_F(AudioSourceTest, SwitchingOffStopsAndSwitchingOnReplaysPlayOnAwakeFromTheStart) {
  for (const StopCase& c : kStops) {
    SCOPED_TRACE(c.name);
    GameObject* parent = CreateObject("Parent");
    AudioSource* awake = AddSource("Awake", {"half", false, true});
    AudioSource* played = AddSource("Played");
    awake->transform()->setParent(parent->transform(), false);
    played->transform()->setParent(parent->transform(), false);
    // Started by hand, whereas the other source has been playing since it was added; both are 0.25
    // s into the clip when they are switched off.
    played->Play();
    Advance(0.25f);
    c.stop(awake);
    c.stop(played);
    EXPECT_FALSE(awake->isPlaying());
    EXPECT_FALSE(played->isPlaying());
    // Time passes while both are off, so a source that had merely been held, or had run on, would
    // not read exactly 0 after the restart.
    Advance(0.125f);
    c.restart(awake);
    c.restart(played);
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_EQ(awake->time(), 0);
    EXPECT_FALSE(played->isPlaying()) << "only play-on-awake sources start again";
    // Takes both child sources with it, so the next case starts without them.
    Destroy(parent);
    Advance(1.0f / 64);
  }
}

TEST_F(AudioSourceTest, PlayIsRefusedWhileSwitchedOff) {
  AudioSource* s = AddSource("Source");
  s->gameObject()->SetActive(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  // With the object active again, the component's own switch is the only thing left to refuse the
  // second Play.
  s->gameObject()->SetActive(true);
  s->setEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceIsSafe) {
  AudioSource* s = AddSource("Source", {"half", true});
  s->Play();
  // Ref turns false once its component has been destroyed, so it can be tested afterwards where
  // the raw pointer must not be used.
  Ref<Component> ref(s);
  Destroy(s);
  Advance(1.0f / 64);
  EXPECT_FALSE(ref);
}

class AudioSourceSceneTest : public AudioFixture {
 protected:
  // Writes a scene file from object texts already joined by commas and returns its path. An empty
  // string gives a valid scene without objects.
  std::string WriteScene(const std::string& name, const std::string& objects) {
    std::filesystem::create_directories(root_ / "scenes");
    auto file = root_ / "scenes" / (name + ".json");
    std::ofstream(file) << R"({"objects": [)" << objects << "]}";
    return file.string();
  }
  // The name and clip are put into the JSON as they are, so they must not contain quotes or
  // backslashes. The loop keeps a source playing however many frames a test runs.
  static std::string SourceObject(const std::string& name, const std::string& clip, bool playOnAwake) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "fields": {"clip": ")" + clip +
           R"(", "loop": true, "volume": 0.5, "playOnAwake": )" + (playOnAwake ? "true" : "false") + "}}]}";
  }
};

TEST_F(AudioSourceSceneTest, SceneFilesSetEveryEditorField) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow(WriteScene("One", SourceObject("Music", "half", true))));
  auto* s = Find("Music")->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->clip.id, "half");
  EXPECT_TRUE(s->loop);
  EXPECT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->playOnAwake);
  EXPECT_TRUE(s->isPlaying()) << "play on awake starts with the scene";
}

// A missing clip is caught when the scene loads, not at the first Play; the source here does not
// even play on awake. The error must lead to the spot by naming the file, the object, the field
// and the id.
TEST_F(AudioSourceSceneTest, SceneNamingAMissingClipIsRefused) {
  std::string error;
  EXPECT_FALSE(Runtime::Get().LoadSceneNow(WriteScene("Bad", SourceObject("Music", "nosuch", false)), &error));
  EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
  EXPECT_NE(error.find("\"Music\""), std::string::npos) << error;
  // Matches only the end of the quoted field name, so the message may put something before it
  // inside the quotes.
  EXPECT_NE(error.find("clip\""), std::string::npos) << error;
  EXPECT_NE(error.find("\"nosuch\""), std::string::npos) << error;
}

TEST_F(AudioSourceSceneTest, KeptSourcesPlayOnAcrossALoadAndTheOthersStop) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow(
      WriteScene("One", SourceObject("Kept", "half", true) + "," + SourceObject("Left", "half", true))));
  GameObject* kept = Find("Kept");
  DontDestroyOnLoad(kept);
  // Held through Ref because the load destroys this object, and a plain pointer could not be asked
  // whether it is gone.
  Ref<GameObject> left(Find("Left"));
  Advance(0.25f);
  ASSERT_TRUE(Runtime::Get().LoadSceneNow(WriteScene("Two", "")));
  EXPECT_FALSE(left);
  auto* s = kept->GetComponent<AudioSource>();
  EXPECT_TRUE(s->isPlaying());
  // The 16 frames played before the load still count, and the load itself adds none. A second
  // play-on-awake start would put the time back to 0.
  EXPECT_FLOAT_EQ(s->time(), 0.25f) << "a kept source is not restarted by the load";
}

}  // namespace
}  // namespace platform::testing
