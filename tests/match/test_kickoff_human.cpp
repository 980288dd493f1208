// The human kick-off: the taker on its spot, the button once it stands at
// the ball, the opening pass and play 0.25 s after it.
#include <gtest/gtest.h>

#include <cmath>

#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class HumanKickOff : public MatchFlowTest {
 protected:
  void SetUp() override {
    MatchFlowTest::SetUp();
    gm->IsGameReady = false;  // as the match scene leaves it
    MakeBall();
  }
  Vector3 Taker() const { return taker->transform()->position(); }
};

TEST_F(HumanKickOff, TakerStandsOnItsSpotForItsKickOffAndAsideForTheComputers) {
  const std::pair<bool, Vector3> cases[] = {{true, {-0.5f, 0, 0}}, {false, {-9.8f, 0, 0}}};
  for (auto [turn, spot] : cases) {
    SCOPED_TRACE(turn ? "human's kick-off" : "computer's kick-off");
    platform::Runtime::Get().scene().clear();
    MakeBall();
    PlayerPosition::PlayerTurn = turn;
    MakeTaker();
    Frames();
    ExpectNear(Taker(), spot);
    ExpectNear(taker->InitialPosition, {-0.5f, 0, 0});
    ExpectNear(taker->SecondaryPosition, {-9.8f, 0, 0});
    EXPECT_EQ(taker->ball.get(), ballObject);
  }
}

TEST_F(HumanKickOff, ButtonAtThePassButtonsPlaceWithTheStyle) {
  MakeTaker();
  Frames();
  ASSERT_EQ(KickOffButtons(), 1);
  const float s = 720.0f / 640;
  const platform::Rect expected{1280 - 150 * s, 720 - 150 * s - 130 * s, 110 * s, 110 * s};
  EXPECT_EQ(PlayerPosition::ButtonRect(), expected);
  for (const auto& r : platform::GuiPass::Records())
    if (r.kind == "Button") {
      EXPECT_EQ(r.texture, "ui/kickoff");
      EXPECT_EQ(r.text, "");
    }
}

struct ShownCase {
  const char* name;
  float distance;  // from the ball
  bool turn, ready, paused, hudPaused;
  int buttons;
};
class ButtonShown : public HumanKickOff, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ButtonShown, OnlyAtTheBallOnItsTurnWhilePlayWaits) {
  const ShownCase& c = GetParam();
  MakeTaker();
  Frames();
  PlayerPosition::PlayerTurn = c.turn;
  // On the ground beside the ball, `distance` from its centre.
  taker->transform()->setPosition({-std::sqrt(c.distance * c.distance - kCentreSpot.y * kCentreSpot.y), 0, 0});
  gm->IsGameReady = c.ready;
  PauseController::isPaused = c.paused;
  Manager::pause = c.hudPaused;
  Frames();
  EXPECT_EQ(KickOffButtons(), c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonShown,
    ::testing::Values(ShownCase{"AtTheBall", 1.4f, true, false, false, false, 1},
                      ShownCase{"TooFar", 1.6f, true, false, false, false, 0},
                      ShownCase{"ComputersTurn", 1.0f, false, false, false, false, 0},
                      ShownCase{"PlayAlreadyRuns", 1.0f, true, true, false, false, 0},
                      ShownCase{"BackKeyPause", 1.0f, true, false, true, false, 0},
                      ShownCase{"HudPause", 1.0f, true, false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HumanKickOff, ClickPlaysTheOpeningPassThenPlayRuns) {
  MakeSound();
  MakeTaker();
  gm->isTimeActive = false;
  Frames();
  Tap(PlayerPosition::ButtonRect());
  auto* anim = taker->GetComponent<platform::Animation>();
  EXPECT_TRUE(anim->IsPlaying("pase"));
  ExpectNear(body->velocity(), {0, 0, 0});  // winding up

  Run(0.32f);
  const Vector3 heading = platform::Normalized(Vector3(-1.2f, 0, -9.6f) - kCentreSpot);
  ExpectNear(body->velocity(), heading * (1200 / kBallMass));
  EXPECT_TRUE(Playing(&AudioManager::resumeWhistle));
  EXPECT_TRUE(gm->isTimeActive);
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(KickOffButtons(), 1);  // still there until play runs

  Run(0.25f);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_EQ(KickOffButtons(), 0);
}

// The button stays up until play runs, but a second tap before then gives
// no second pass: one kick-off pass per kick-off.
TEST_F(HumanKickOff, SecondTapBeforeThePlayRunsGivesNoSecondPass) {
  body->mass = 2 * kBallMass;  // two kicks together would stay under the ball's speed cap
  MakeTaker();
  Frames();
  Tap(PlayerPosition::ButtonRect());
  Tap(PlayerPosition::ButtonRect());
  Run(0.6f);
  const Vector3 heading = platform::Normalized(Vector3(-1.2f, 0, -9.6f) - kCentreSpot);
  ExpectNear(body->velocity(), heading * (1200 / (2 * kBallMass)));
  EXPECT_TRUE(gm->IsGameReady);
}

// The pass lets the ball go, so the taker standing next to it when play runs
// cannot take his own pass back.
TEST_F(HumanKickOff, TheTakerCannotPickUpHisOwnPass) {
  MakeTaker();
  Frames();
  Tap(PlayerPosition::ButtonRect());
  Run(0.6f);
  ASSERT_TRUE(gm->IsGameReady);
  ball->SetOwnerIfPossible(taker->transform());
  EXPECT_FALSE(ball->ownerPlayer);
}

// Never over the half-time or full-time panel.
TEST_F(HumanKickOff, NoButtonOnceTheHalfIsOver) {
  MakeTaker();
  InitGame::halfComplete = true;
  Frames();
  EXPECT_EQ(KickOffButtons(), 0);
  InitGame::halfComplete = false;
}

TEST_F(HumanKickOff, WithoutAReceiverPlayStillStarts) {
  MakeTaker();
  taker->passingPlayer.reset();
  Frames();
  Tap(PlayerPosition::ButtonRect());
  Run(0.6f);
  ExpectNear(body->velocity(), {0, 0, 0});
  EXPECT_TRUE(gm->IsGameReady);
}

TEST_F(HumanKickOff, TakerNeverAtTheBallNeverGetsTheButton) {
  MakeTaker({-5, 0, 0});
  Frames(30);
  EXPECT_EQ(KickOffButtons(), 0);
  EXPECT_FALSE(gm->IsGameReady);
}

}  // namespace
