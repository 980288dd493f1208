// The human side's throw-in: player1 holds the ball in its hand, aims with
// the joystick, throws on the pass button or by itself after five seconds,
// and hands back to open play.
#include <gtest/gtest.h>

#include <algorithm>

#include "ThrowInFixture.h"
#include "match/PauseController.h"
#include "platform/input/Gamepad.h"
#include "throwins/ThrowInRules.h"

namespace {
using platform::Vector3;

constexpr int kWindUpFrames = 36;  // 0.56 s in 1/64 s frames, rounded up

class HumanThrow : public ThrowInFixture {
 protected:
  // One frame runs with both sides in place, so a test's first crossing comes in the middle of
  // open play.
  void SetUp() override {
    ThrowInFixture::SetUp();
    AddBothSides();
    Frames();
  }
  // The ball goes out off a computer player; the thrower takes it on the next frame.
  void Foul(Vector3 crossing = {20, 0.2f, 38}) {
    // Any last owner but "Player" gives the throw to the human side, so this tag makes humans[0]
    // the thrower.
    Cross(crossing, "AIMidfiielder");
    Frames();
  }
  PlayerFoulHandler* thrower() const { return humans[0].handler; }
  // Matches the whole texture name, so "pass" is not found when just "pass_sel" was drawn.
  bool Drew(const char* texture) const {
    auto d = Drawn();
    return std::find(d.begin(), d.end(), texture) != d.end();
  }
};

// The ball crosses at z = 38 and the spot is pulled back to the line at 37.5. Facing the middle
// from (20, 0, 37.5) means looking along (-20, 0, -37.5).
TEST_F(HumanThrow, TheThrowerHoldsTheBallOnTheSpotFacingTheMiddle) {
  Foul();
  Frames(10);
  EXPECT_EQ(BallOwner(), humans[0].hand);
  ExpectAt(Position(thrower()), {20, 0, 37.5f});
  ExpectAt(thrower()->transform()->forward(), platform::Normalized(Vector3(-20, 0, -37.5f)));
  EXPECT_TRUE(Playing(thrower(), "saque_banda"));
  // Ten frames on, the clip is still at its start: the thrower holds the first pose until the
  // throw begins.
  EXPECT_EQ(thrower()->gameObject()->GetComponent<platform::Animation>()->state("saque_banda")->normalizedTime(), 0);
  ExpectAt(ballObject->transform()->position(), humans[0].hand->position());
  EXPECT_TRUE(Drew("pass"));
}

TEST_F(HumanThrow, WithNoInputItThrowsOnceAfterFiveSeconds) {
  Foul();  // the take: foulTime starts from 0
  // 320 frames of 1/64 s add up to 5 with no rounding error. The timeout needs more than 5, so it
  // fires on the next frame and not on this one.
  Frames(320);  // foulTime is now exactly 5
  EXPECT_FALSE(thrower()->throwing);
  Frames();
  EXPECT_TRUE(thrower()->throwing);
  const Vector3 facing = thrower()->transform()->forward();
  // The timeout stays true on every frame of the wind-up; one throw is under way.
  for (int i = 1; i < kWindUpFrames; ++i) {
    Frames();
    ASSERT_EQ(BallOwner(), humans[0].hand) << "frame " << i;
    // Starting another wind-up on each frame past the timeout would push this count above one.
    EXPECT_EQ(platform::Runtime::Get().scheduler().sequenceCount(), 1u);
  }
  // The loop covered 35 frames with the ball still in the hand; this is the 36th, on which it
  // leaves.
  Frames();
  EXPECT_FALSE(BallOwner());
  ExpectAt(BallVelocity(), facing * throwins::kThrowSpeed);
  EXPECT_FALSE(Pending());
}

// The press has to begin on the button, but its release counts anywhere. Dragging off the button
// neither cancels the press nor starts the throw.
TEST_F(HumanThrow, ReleasingAPressOutsideTheButtonStillThrows) {
  Foul();
  const platform::Rect button = thrower()->passButtonRect;
  Press(1, Middle(button));
  Frames();
  EXPECT_TRUE(thrower()->passButtonPressed);
  EXPECT_TRUE(Drew("pass_sel"));
  platform::InputFeed::TouchMove(1, 100, 100);
  Frames();
  EXPECT_FALSE(thrower()->throwing);
  Release(1, {100, 100});
  Frames();
  EXPECT_TRUE(thrower()->throwing);
  EXPECT_FALSE(thrower()->passButtonPressed);
  // The throw began on the frame just run, so the whole wind-up is still to come.
  EXPECT_EQ(FramesUntilReleased(60), kWindUpFrames);
}

// The pad sets the same passButtonPressed flag as a touch, and here too the throw starts on
// release, not on the press.
TEST_F(HumanThrow, ThePadsPassButtonThrows) {
  Foul();
  platform::GamepadFeed::SetButton(platform::PadButton::Pass, true);
  Frames(2);
  EXPECT_TRUE(thrower()->passButtonPressed);
  platform::GamepadFeed::SetButton(platform::PadButton::Pass, false);
  Frames(2);
  EXPECT_TRUE(thrower()->throwing);
}

// A finger still on the button when the five seconds run out.
TEST_F(HumanThrow, APressHeldThroughTheThrowDoesNotFireTheNextOne) {
  Foul();
  Press(1, Middle(thrower()->passButtonRect));
  // The timeout fires on frame 321 and the wind-up takes 36 more, 357 in all, so 400 leaves room.
  ASSERT_GE(FramesUntilReleased(400), 0);
  Frames();
  ASSERT_FALSE(thrower()->enabled());
  // The finger lifts while the handler is switched off, so the handler cannot rely on seeing this
  // release to clear its pressed flag.
  Release(1, Middle(thrower()->passButtonRect));
  Frames();
  Foul();
  // This press is away from the button. Its release would throw only if the flag from the first
  // throw-in were still set.
  Press(2, {100, 100});
  Frames();
  Release(2, {100, 100});
  // Long enough for a wrongly started throw to finish. By then throwing could be false again, so
  // the ball still being in the hand is the stronger check. The 40 or so frames since the take are
  // far short of the timeout.
  Frames(kWindUpFrames + 2);
  EXPECT_FALSE(thrower()->throwing);
  EXPECT_EQ(BallOwner(), humans[0].hand);
}

TEST_F(HumanThrow, ATapAwayFromTheButtonDoesNotThrow) {
  Foul();
  Press(1, {100, 100});
  Frames();
  Release(1, {100, 100});
  Frames(kWindUpFrames + 2);
  EXPECT_FALSE(thrower()->throwing);
  EXPECT_EQ(BallOwner(), humans[0].hand);
}

// The first check catches the two buttons drifting apart; the fixed numbers catch both moving
// together.
TEST_F(HumanThrow, TheButtonSitsWhereThePassButtonOfOpenPlayDoes) {
  Foul();
  EXPECT_EQ(thrower()->passButtonRect, humans[0].field->passButtonRect);
  EXPECT_EQ(thrower()->passButtonRect, (platform::Rect{1111.25f, 405, 123.75f, 123.75f}));
}

TEST_F(HumanThrow, TurningDuringTheWindUpChangesTheDirection) {
  Foul();
  const platform::Vector2 at = Middle(thrower()->passButtonRect);
  Press(1, at);
  Frames();
  Release(1, at);
  Frames();
  ASSERT_TRUE(thrower()->throwing);
  // Read once the throw has begun and before the stick is held, so the turn measured below spans
  // exactly the 36 wind-up frames, 0.5625 s.
  const float startYaw = Yaw(thrower());
  Hold(-1);
  ASSERT_EQ(FramesUntilReleased(60), kWindUpFrames);
  const Vector3 facing = thrower()->transform()->forward();
  EXPECT_NEAR(platform::DeltaAngle(Yaw(thrower()), startYaw), kWindUpFrames * throwins::kTurnSpeed * kDt, 0.01f);
  // The ball follows the facing at the moment it leaves, not the one at the moment the throw was
  // started.
  ExpectAt(BallVelocity(), facing * throwins::kThrowSpeed);
}

TEST_F(HumanThrow, AfterTheThrowOpenPlayResumes) {
  // Switched off by hand, so finding them active at the end shows that the return to open play
  // turned them on.
  wall1->SetActive(false);
  wall2->SetActive(false);
  Foul();
  // The timeout throw starts on frame 321, so 9 wind-up frames are already done here and 27
  // remain.
  Frames(330);
  ASSERT_GE(FramesUntilReleased(60), 0);
  // The handlers give way to the field behaviours on the frame after the ball leaves.
  Frames();
  for (const Human& h : humans) {
    EXPECT_TRUE(h.field->enabled());
    EXPECT_FALSE(h.handler->enabled());
    EXPECT_FALSE(h.handler->throwing);
  }
  for (const Midfielder& m : computer) {
    EXPECT_TRUE(m.field->enabled());
    EXPECT_FALSE(m.handler->enabled());
  }
  EXPECT_TRUE(wall1->activeSelf());
  EXPECT_TRUE(wall2->activeSelf());
}

TEST_F(HumanThrow, TheEndOfAHalfFreezesAPendingThrow) {
  Foul();
  // Set after the take, so the freeze meets a thrower who already has the ball. The throw-in then
  // stays pending: the ball stays in the hand, the thrower idles and neither look of the button is
  // drawn.
  Player::noControls = true;
  const platform::Vector2 at = Middle(thrower()->passButtonRect);
  Press(1, at);
  Frames();
  Release(1, at);
  Run(8);
  EXPECT_TRUE(gm->OpponentMadeFoul);
  EXPECT_FALSE(thrower()->throwing);
  EXPECT_EQ(BallOwner(), humans[0].hand);
  EXPECT_TRUE(Playing(thrower(), "reposo"));
  EXPECT_FALSE(Drew("pass"));
  EXPECT_FALSE(Drew("pass_sel"));
}

// The button is drawn while a throw waits, as the first test shows, so its absence here comes from
// the pause.
TEST_F(HumanThrow, TheButtonIsHiddenDuringThePause) {
  Foul();
  PauseController::isPaused = true;
  Frames();
  EXPECT_FALSE(Drew("pass"));
}

struct OutAgainCase {
  const char* name;
  const char* firstOut;  // lastOwnerTag when the ball first goes out
  bool humanThrowsFirst;
};

class StraightOutAgain : public ThrowInFixture, public ::testing::WithParamInterface<OutAgainCase> {};

// The hand takes the ball without SetOwner; the thrower's side is still the
// side that touched it last.
TEST_P(StraightOutAgain, TheOtherSideThrowsNext) {
  const OutAgainCase& c = GetParam();
  AddBothSides();
  Frames();
  Cross({20, 0.2f, 38}, c.firstOut);
  // Enough for either side: the computer's ball leaves after 37 frames, the human's after 357 when
  // nobody presses.
  ASSERT_GE(FramesUntilReleased(400), 0);
  Frames();
  ASSERT_FALSE(Pending());
  EXPECT_EQ(ball->lastOwnerTag, c.humanThrowsFirst ? "Player" : "AIMidfiielder");
  // Calls the trigger directly instead of Cross, which takes a last owner tag of its own. The tag
  // left by the throw must decide the side here.
  touchline->OnTriggerEnter(*ballCollider);
  EXPECT_EQ(gm->PlayerMadeFoul, c.humanThrowsFirst);
  EXPECT_EQ(gm->OpponentMadeFoul, !c.humanThrowsFirst);
}

INSTANTIATE_TEST_SUITE_P(Sides, StraightOutAgain,
                         ::testing::Values(OutAgainCase{"HumanThrew", "", true},
                                           OutAgainCase{"ComputerThrew", "Player", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
