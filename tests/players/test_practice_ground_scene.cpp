// The practice ground as shipped: K is the kicker's key there, and K sends
// the ball at the goal.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "GameRuntime.h"
#include "content/ArtCatalog.h"
#include "content/MatchArt.h"
#include "content/TeamData.h"
#include "content/TeamsFixture.h"
#include "match/BallScript.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "players/getplayer.h"
#include "players/kik.h"
#include "util/CaptureScreenshot.h"

namespace {
namespace fs = std::filesystem;

// Loads the shipped practice scene with the repository's teams and art, then plays it through the
// whole runtime, so the links between kicker, ball and marker come from the scene's data and not
// from the test. A fatal failure while loading skips the test body, but TearDown still runs and
// puts back the asset root and the teams, which outlive a single test.
class PracticeGroundSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gametest::FreshRuntime(1.0f / 60, 1280, 720, false);
    content::SetTeamsForTesting(content::testing::RepoTeams());
    content::RegisterContentArt(content::CurrentSides());
    platform::Runtime& rt = platform::Runtime::Get();
    // Saved before the load can fail, because TearDown restores it either way.
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = (fs::path(PITCHSIDE_SOURCE_DIR) / "assets").string();
    std::string error;
    ASSERT_TRUE(rt.LoadSceneNow("PracticeGround", &error)) << error;
  }
  void TearDown() override {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
    rt.assetRoot = savedRoot_;
    content::SetTeamsForTesting(std::nullopt);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Runtime::Get().Frame(1.0f / 60);
  }
  std::string savedRoot_;
};

TEST_F(PracticeGroundSceneTest, KShootsAtTheGoalAndTheMarkerStaysWithTheKicker) {
  EXPECT_EQ(platform::FindObjectOfType<CaptureScreenshot>(), nullptr);  // K is the kicker's here
  kik* kicker = platform::FindObjectOfType<kik>();
  getplayer* marker = platform::FindObjectOfType<getplayer>();
  ASSERT_NE(kicker, nullptr);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->player.get(), kicker->transform());
  // The kicker must have found its ball script before K goes down; the assertion below also guards
  // the later dereferences.
  Frames(2);
  ASSERT_TRUE(kicker->theBallScript);
  platform::GameObject* ball = kicker->theBall.get();
  platform::InputFeed::KeyDown("k");
  Frames(1);
  platform::InputFeed::KeyUp("k");
  // 40 frames are about 0.67 s, which leaves time for the wind-up before the ball is struck.
  Frames(40);
  EXPECT_TRUE(kicker->theBallScript->isKicked);
  // No physics steps here: the velocity shows the kick, 1500 on the ball's 100.
  const platform::Vector3 v = ball->GetComponent<platform::Rigidbody>()->velocity();
  // 1500 / 100 = 15, and the lift leaves about 14.95 of it along x; no z means a straight shot.
  EXPECT_NEAR(v.x, 15 * std::cos(4.5f * platform::kDeg2Rad), 0.05f);
  EXPECT_NEAR(v.z, 0, 0.05f);
  EXPECT_FLOAT_EQ(marker->transform()->position().x, kicker->transform()->position().x);
  for (const platform::LogEntry& e : platform::Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

}  // namespace
