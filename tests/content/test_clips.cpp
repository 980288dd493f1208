/*
 * Checks the animation clips against what the game's timing needs: lengths, looping, key order,
 * bone names, event times and the exported files. The tests look clips up by name and only read
 * them, so they do not depend on each other's order. Some bounds are built from ClipTiming, so
 * changing a constant there changes what a clip must satisfy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/Clips.h"
#include "content/ContentFiles.h"
#include "content/PlayerModel.h"

namespace content {
namespace {

TEST(Clips, EveryNameTheGamePlaysExistsWithALengthThatFitsItsTiming) {
  struct Case {
    const char* name;
    float minLength, maxLength;
    bool loop;
  };
  const float L = ClipTiming::GoalKickLength;
  const Case cases[] = {
      {"corriendo", 0.4f, 1.0f, true},
      {"reposo", 1.0f, 3.0f, true},
      {"tiro", ClipTiming::Strike + 0.2f, 1.0f, false},  // the ball leaves 0.3 s in, mid-clip
      {"pase", ClipTiming::Strike + 0.2f, 1.0f, false},
      {"entrada", 0.5f, 1.5f, false},
      {"saque_banda", ClipTiming::ThrowRelease + 0.2f, 1.5f, false},
      {"pasos_atras", 0.4f, 1.5f, true},
      {"portero_despeje_lateral_izquierdo_raso", 0.6f, 1.5f, false},
      {"portero_despeje_lateral_izquierdo_alto", 0.6f, 1.5f, false},
      {"portero_despeje_lateral_derecho_raso", 0.6f, 1.5f, false},
      {"portero_despeje_lateral_derecho_alto", 0.6f, 1.5f, false},
      {"portero_parada_frontal_rasa", 0.4f, 1.5f, false},
      {"portero_guardia_izquierda", 0.3f, 1.5f, true},
      {"portero_guardia_derecha", 0.3f, 1.5f, true},
      {"portero_guardia_reposo", 0.5f, 3.0f, true},
      {"portero_levanta_balon", 0.5f, 2.0f, false},
      {"saque_esquina", L, L, false},
      {"Soccer_happy_run_and_hand_move", 1.0f, 2.0f, false},
      {"Soccer_happy_after_running", 0.3f, 1.5f, false},
      {"Soccer_happy_after_goal", 0.5f, 2.0f, false},
      // The crowd picks its next clip when the last one ends: none may loop.
      {"idle", 1.0f, 5.0f, false},
      {"applause", 1.0f, 5.0f, false},
      {"applause2", 1.0f, 5.0f, false},
      {"celebration", 1.0f, 5.0f, false},
      {"celebration2", 1.0f, 5.0f, false},
      {"celebration3", 1.0f, 5.0f, false},
  };
  for (const Case& c : cases) {
    const ClipDef* clip = FindClip(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    // The small tolerance absorbs float rounding, which matters most for "saque_esquina", whose
    // minimum and maximum are the same number.
    EXPECT_GE(clip->length, c.minLength - 1e-4f) << c.name;
    EXPECT_LE(clip->length, c.maxLength + 1e-4f) << c.name;
    EXPECT_EQ(clip->loop, c.loop) << c.name;
    for (const BoneTrack& tr : clip->rotations) {
      ASSERT_FALSE(tr.keys.empty()) << c.name << " " << tr.bone;
      for (size_t i = 0; i < tr.keys.size(); ++i) {
        EXPECT_GE(tr.keys[i].t, 0) << c.name;
        EXPECT_LE(tr.keys[i].t, clip->length + 1e-4f) << c.name << " " << tr.bone;
        // The first key has no predecessor. After it times must rise strictly, so two keys at one
        // moment fail.
        if (i) {
          EXPECT_GT(tr.keys[i].t, tr.keys[i - 1].t) << c.name << " " << tr.bone;
        }
      }
      // Bone names are looked up only for the player rig; a negative index means the name is
      // unknown.
      if (clip->rig == Rig::Player) {
        EXPECT_GE(BoneIndex(tr.bone), 0) << c.name << ": no bone " << tr.bone;
      }
    }
  }
}

TEST(Clips, GoalKickRunUpBringsTheKeeperToTheBallAtHalfTime) {
  // The keeper starts 3 behind the ball and runs at 2.2 units/s while the clip is below 0.5.
  const ClipDef* clip = FindClip("saque_esquina");
  ASSERT_NE(clip, nullptr);
  // Half the clip at run speed must cover the run-up: 3 / (2.2 * 0.5) gives a clip of about 2.73
  // s. Changing the speed, the distance or the length alone breaks this.
  EXPECT_NEAR(ClipTiming::GoalKickRunSpeed * clip->length * 0.5f, ClipTiming::GoalKickRunUp, 1e-3f);
}

TEST(Clips, StrikesAndReleasesAreMarkedAtTheGameTimes) {
  struct Case {
    const char* clip;
    const char* event;
    float t;
  };
  // The times are written out rather than taken from ClipTiming, so moving a clip's event together
  // with its constant still fails here.
  const Case cases[] = {{"tiro", "strike", 0.3f}, {"pase", "strike", 0.3f}, {"saque_banda", "release", 0.56f}};
  for (const Case& c : cases) {
    const ClipDef* clip = FindClip(c.clip);
    ASSERT_NE(clip, nullptr);
    bool found = false;
    // Name and time must match on the same event; other events in the clip are ignored.
    for (auto& [n, t] : clip->events) found |= n == c.event && std::abs(t - c.t) < 1e-4f;
    EXPECT_TRUE(found) << c.clip;
  }
  // The throw-in is held at its first frame while the thrower aims: both hands above the head then.
  const ClipDef* throwIn = FindClip("saque_banda");
  // The loop above has already asserted that this clip exists. The prefix takes in every track
  // whose bone name begins with UpperArm.
  for (const BoneTrack& tr : throwIn->rotations)
    if (tr.bone.starts_with("UpperArm")) {
      EXPECT_LT(tr.keys.front().v.x, -140) << tr.bone;
    }
}

TEST(Clips, EverySetNamesOnlyKnownClipsAndTheFilesAreUpToDate) {
  for (const auto& [set, names] : ClipSetNames()) {
    for (const std::string& n : names) EXPECT_NE(FindClip(n), nullptr) << set << ": " << n;
    std::ifstream in(std::string(PITCHSIDE_SOURCE_DIR) + "/assets/anim/" + ClipFileName(set));
    ASSERT_TRUE(in) << "assets/anim/" << ClipFileName(set) << " is missing: run pitchside-artgen anim assets/anim";
    std::stringstream text;
    text << in.rdbuf();
    // The whole text is compared, so any change to a clip or to how it is written out means
    // generating the files again.
    EXPECT_EQ(text.str(), ClipFileText(set)) << "assets/anim/" << ClipFileName(set)
                                              << " is stale: run pitchside-artgen anim assets/anim";
  }
}

}  // namespace
}  // namespace content
