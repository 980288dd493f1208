// The half lengths of the settings: 2700 ticks, 45:00 on the clock, in 2,
// 4.5 or 9 minutes of play. The clock still ticks at most once a frame.
#include <gtest/gtest.h>

#include "match/InitGame.h"
#include "match/MatchSettings.h"
#include "menus/SavedKeys.h"
#include "test_clock_fixture.h"

namespace {

struct HalfCase {
  const char* name;
  int storedSeconds;
  float dt;
  float playSeconds;  // how long the clock must take to reach 45:00
};
std::ostream& operator<<(std::ostream& os, const HalfCase& c) { return os << c.name; }

class HalfLengthClock : public MatchFlowTest, public ::testing::WithParamInterface<HalfCase> {
 protected:
  InitGame* MakeController() { return platform::CreateObject("Main Camera")->AddComponent<InitGame>(); }
  // Frames of play, with `stopAt` ticks a stop of `stopSeconds` the clock must not count.
  float PlaySecondsTo(int ticks, float dt, int stopAt = -1, float stopSeconds = 0) {
    gm->IsGameReady = true;
    float played = 0;
    while (gm->GameTime < ticks) {
      if (gm->GameTime == stopAt) {
        gm->IsGameReady = false;
        for (float t = 0; t < stopSeconds; t += dt) Frames(1, dt);
        gm->IsGameReady = true;
        stopAt = -1;
      }
      Frames(1, dt);
      played += dt;
    }
    return played;
  }
};

TEST_P(HalfLengthClock, ReachesFortyFiveMinutesInItsLength) {
  const HalfCase& c = GetParam();
  SavedKeys::halfSeconds.Set(c.storedSeconds);
  MakeController();
  const int before = gm->GameTime;
  Frames(1, c.dt);
  EXPECT_EQ(gm->GameTime, before) << "the clock stands until play runs";
  // A goal's stop halfway through does not count.
  const float played = PlaySecondsTo(InitGame::kHalfLength, c.dt, InitGame::kHalfLength / 2, 9);
  EXPECT_NEAR(played, c.playSeconds, 1.0f);
  EXPECT_EQ(gm->GameTime, InitGame::kHalfLength);  // 45:00
  EXPECT_FALSE(InitGame::matchcomplete);
  PlaySecondsTo(InitGame::kHalfLength + 1, c.dt);
  Frames(1, c.dt);
  EXPECT_TRUE(InitGame::matchcomplete) << "the half ends on the tick after 45:00";
}

// A frame of 0.023 s fits no interval evenly: what is left of each is kept.
INSTANTIATE_TEST_SUITE_P(Lengths, HalfLengthClock,
                         ::testing::Values(HalfCase{"TwoMinutes", 120, 1.0f / 60, 120},
                                           HalfCase{"TwoMinutesUnevenFrames", 120, 0.023f, 120},
                                           HalfCase{"FourAndAHalfMinutes", 270, 1.0f / 60, 270},
                                           HalfCase{"NeverWrittenIsFourAndAHalf", 0, 1.0f / 60, 270},
                                           HalfCase{"NineMinutes", 540, 1.0f / 60, 540},
                                           HalfCase{"NineMinutesUnevenFrames", 540, 0.023f, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

// 4.5 minutes is the clock as it always was: 0.1 s a tick, the rest of an
// interval dropped (so an uneven frame makes the half longer).
TEST_F(HalfLengthClock, FourAndAHalfMinutesDropsTheRemainder) {
  InitGame* controller = MakeController();
  EXPECT_FLOAT_EQ(controller->matchTimeStep, InitGame::kTimeStep);
  EXPECT_FALSE(controller->keepsRemainder);
  EXPECT_NEAR(PlaySecondsTo(100, 0.023f), 100 * 0.115f, 0.05f);
}

// With at most one tick a frame, frames slower than a tick's interval make the half longer.
TEST_F(HalfLengthClock, TicksAtMostOnceAFrame) {
  SavedKeys::halfSeconds.Set(120);
  MakeController();
  gm->IsGameReady = true;
  Frames(1, 0.2f);
  EXPECT_EQ(gm->GameTime, 1);
  Frames(1, 0.2f);
  EXPECT_EQ(gm->GameTime, 2);
}

TEST_F(HalfLengthClock, TheCommandLineLengthWinsOverTheStoredOne) {
  SavedKeys::halfSeconds.Set(540);
  match_settings::SetOverrides("", "2");
  InitGame* controller = MakeController();
  EXPECT_FLOAT_EQ(controller->matchTimeStep, 120.0f / InitGame::kHalfLength);
  match_settings::SetOverrides("", "");
}

}  // namespace
