// How named clips play: one table of scripts, each run on a fresh object
// with timing-only clips, then checked for what plays and where each clip is.
#include <sstream>

#include "AnimFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

using namespace platform;

namespace animtest {
namespace {

struct ClipCase {
  const char* name;
  // "play X", "queue X", "stop", "stop X", "speed X 2", "scale 0" (time scale),
  // "run S" (S seconds in frames of 1/8 s), "add X" (X made again: the new
// one replaces it, stopped), "hold X N S" (set X's
  // normalizedTime to N on every frame while running S seconds).
  std::vector<std::string> script;
  std::string playing;  // what plays at the end, in clip order, "," between; "" none
  std::vector<std::pair<std::string, float>> times;  // expected time() of clips
  // The clip the pose shows at the end, when not the last one playing ("" none).
  const char* shown = nullptr;
};

// idle: loop 1 s; run: loop 0.5 s; shot: once 1 s; cheer: once 0.5 s; hold: clamp 1 s.
const ClipCase kCases[] = {
    {"PlayStopsTheOthers", {"play idle", "run 0.25", "play run", "run 0.125"}, "run", {{"idle", 0}, {"run", 0.125f}}},
    {"PlayingAgainDoesNotRewind", {"play shot", "run 0.5", "play shot", "run 0.25"}, "shot", {{"shot", 0.75f}}},
    {"PlayAfterStopStartsOver", {"play shot", "run 0.5", "stop", "play shot"}, "shot", {{"shot", 0}}},
    {"OnceEndsAndReportsNotPlaying", {"play shot", "run 1.0"}, "", {{"shot", 0}}, "shot"},
    {"OnceEndedShowsNothingAFrameLater", {"play shot", "run 1.125"}, "", {{"shot", 0}}},
    {"OnceEndingWhileQueuedShowsTheNext", {"play cheer", "queue shot", "run 0.5"}, "shot", {{"shot", 0}}},
    {"OnceStillPlaysJustBeforeItsEnd", {"play shot", "run 0.875"}, "shot", {{"shot", 0.875f}}},
    {"QueuedWaitsForTheCurrentClip", {"play shot", "queue cheer", "run 0.5"}, "shot", {{"shot", 0.5f}, {"cheer", 0}}},
    {"QueuedStartsWhenTheCurrentEnds", {"play shot", "queue cheer", "run 1.25"}, "cheer", {{"cheer", 0.25f}}},
    {"QueuedPlaysAtOnceWhenNothingPlays", {"queue cheer", "run 0.125"}, "cheer", {{"cheer", 0.125f}}},
    {"QueueRunsInOrder", {"play cheer", "queue shot", "queue idle", "run 0.5"}, "shot", {}},
    {"QueueRunsInOrderToTheLast", {"play cheer", "queue shot", "queue idle", "run 1.75"}, "idle", {{"idle", 0.25f}}},
    {"QueuedAfterALoopNeverStarts", {"play idle", "queue cheer", "run 3"}, "idle", {}},
    {"PlayDropsTheQueue", {"play shot", "queue cheer", "play idle", "run 2"}, "idle", {}},
    {"StopDropsTheQueue", {"play shot", "queue cheer", "stop", "run 1"}, "", {}},
    {"StopOneClipTakesItOffTheQueue", {"play shot", "queue cheer", "stop cheer", "run 1.5"}, "", {}},
    {"StopThePlayingClipByName", {"play idle", "run 0.25", "stop idle", "run 0.25"}, "", {{"idle", 0}}},
    {"StopAnotherClipLeavesThePlayingOne", {"play idle", "stop run", "run 0.25"}, "idle", {{"idle", 0.25f}}},
    {"ReplacingThePlayingClipLeavesNothingPlaying", {"play run", "run 0.25", "add run", "run 0.25"}, "", {{"run", 0}}},
    {"ReplacingAnotherClipLeavesThePlayingOne", {"play shot", "add idle", "run 0.25"}, "shot", {{"shot", 0.25f}}},
    {"PlayAfterReplacingPlaysTheNewClip", {"play run", "add run", "play run", "run 0.25"}, "run", {{"run", 0.25f}}},
    {"LoopWrapsAndKeepsCounting", {"play run", "run 1.25"}, "run", {{"run", 1.25f}}},
    {"ClampHoldsItsEndAndKeepsPlaying", {"play hold", "run 2"}, "hold", {{"hold", 1}}},
    {"NormalizedTimeWriteHoldsThePose", {"play shot", "hold shot 0 2"}, "shot", {{"shot", 0}}},
    {"NormalizedTimeWriteMovesTheClip", {"play shot", "hold shot 0.5 0.125", "run 0.25"}, "shot", {{"shot", 0.75f}}},
    {"SpeedTwoHalvesTheTimeToTheEnd", {"speed shot 2", "play shot", "run 0.5"}, "", {}, "shot"},
    {"SpeedTwoRunsTwiceAsFast", {"speed shot 2", "play shot", "run 0.375"}, "shot", {{"shot", 0.75f}}},
    {"TimeScaleZeroFreezesClips", {"play shot", "run 0.25", "scale 0", "run 1"}, "shot", {{"shot", 0.25f}}},
    {"MissingClipPlaysNothingAndKeepsTheCurrent", {"play idle", "play nope", "run 0.25"}, "idle", {{"idle", 0.25f}}},
};

class ClipPlayback : public AnimTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipPlayback, Script) {
  const ClipCase& c = GetParam();
  GameObject* go = CreateObject("Runner");
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip("idle", 1, WrapMode::Loop);
  anim->AddClip("run", 0.5f, WrapMode::Loop);
  anim->AddClip("shot", 1, WrapMode::Once);
  anim->AddClip("cheer", 0.5f, WrapMode::Once);
  anim->AddClip("hold", 1, WrapMode::Clamp);
  const char* order[] = {"idle", "run", "shot", "cheer", "hold"};
  std::vector<std::string> made(std::begin(order), std::end(order));  // the clips' indices, as shownClip counts

  for (const std::string& line : c.script) {
    std::istringstream in(line);
    std::string op, clip;
    in >> op;
    if (op == "play") in >> clip, anim->Play(clip);
    else if (op == "queue") in >> clip, anim->PlayQueued(clip);
    else if (op == "stop" && (in >> clip)) anim->Stop(clip);
    else if (op == "stop") anim->Stop();
    else if (op == "add") {
      in >> clip;
      const AnimationState* old = anim->state(clip);
      anim->AddClip(clip, old->length(), old->wrapMode);
      std::erase(made, clip);
      made.push_back(clip);
    }
    else if (op == "run") {
      float s;
      in >> s;
      Run(s);
    } else if (op == "speed") {
      float v;
      in >> clip >> v;
      anim->state(clip)->speed = v;
    } else if (op == "scale") {
      float v;
      in >> v;
      Time::setTimeScale(v);
    } else if (op == "hold") {
      float n, s;
      in >> clip >> n >> s;
      for (int i = 0; i < static_cast<int>(s / 0.125f + 0.5f); ++i) {
        anim->state(clip)->setNormalizedTime(n);
        rt().Frame(0.125f);
      }
    } else {
      FAIL() << "bad script line " << line;
    }
  }

  std::string playing;
  for (const char* n : order)
    if (anim->IsPlaying(n)) playing += (playing.empty() ? "" : ",") + std::string(n);
  EXPECT_EQ(playing, c.playing);
  EXPECT_EQ(anim->isPlaying(), !c.playing.empty());
  for (auto& [clip, t] : c.times) EXPECT_FLOAT_EQ(anim->state(clip)->time(), t) << clip;
  // What the pose and a replay take: the last clip playing, or one that ended this frame.
  const std::string shown = c.shown ? c.shown : playing.substr(playing.find_last_of(',') + 1);
  float at = -1;
  const int index = anim->shownClip(&at);
  ASSERT_EQ(index < 0 ? "" : made.at(index), shown);
  if (index >= 0) {
    // A once clip that ended shows its end; a playing clip where it is.
    const AnimationState* s = anim->state(shown);
    EXPECT_FLOAT_EQ(at, s->playing() ? s->clipTime() : s->length());
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipPlayback, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, NormalizedTimeCountsLoopsAndReadsAsAFraction) {
  auto* anim = CreateObject("Runner")->AddComponent<Animation>();
  anim->AddClip("run", 0.5f, WrapMode::Loop);
  anim->AddClip("shot", 2, WrapMode::Once);
  anim->Play("run");
  Run(1.25f);
  EXPECT_FLOAT_EQ(anim->state("run")->normalizedTime(), 2.5f);
  EXPECT_FLOAT_EQ(anim->state("run")->clipTime(), 0.25f);
  anim->Play("shot");
  Run(0.5f);
  EXPECT_FLOAT_EQ(anim->state("shot")->normalizedTime(), 0.25f);
}

TEST_F(AnimTest, MissingClipLogsOneErrorNamingObjectAndClip) {
  auto* anim = CreateObject("Keeper")->AddComponent<Animation>();
  anim->AddClip("reposo", 1, WrapMode::Loop);
  EXPECT_FALSE(anim->Play("portero_salto"));
  EXPECT_FALSE(anim->Play("portero_salto"));
  EXPECT_FALSE(anim->PlayQueued("portero_salto"));
  EXPECT_FALSE(anim->IsPlaying("portero_salto"));
  EXPECT_EQ(anim->state("portero_salto"), nullptr);
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Keeper\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"portero_salto\""), std::string::npos) << errors[0];
}

TEST_F(AnimTest, ClipsStandStillOnAnInactiveObjectOrADisabledComponent) {
  GameObject* a = CreateObject("A");
  GameObject* b = CreateObject("B");
  auto* animA = a->AddComponent<Animation>();
  auto* animB = b->AddComponent<Animation>();
  for (Animation* an : {animA, animB}) {
    an->AddClip("idle", 1, WrapMode::Loop);
    an->Play("idle");
  }
  a->SetActive(false);
  animB->setEnabled(false);
  Run(0.5f);
  EXPECT_FLOAT_EQ(animA->state("idle")->time(), 0);
  EXPECT_FLOAT_EQ(animB->state("idle")->time(), 0);
}

TEST_F(AnimTest, DefaultClipPlaysOnStart) {
  GameObject* go = CreateObject("Fan");
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip("idle", 1, WrapMode::Loop);
  anim->clip = "idle";
  Run(0.25f);
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->state("idle")->time(), 0.25f);
}

}  // namespace
}  // namespace animtest
