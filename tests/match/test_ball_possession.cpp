// Who may take the ball, and when.
#include <gtest/gtest.h>

#include "BallFixture.h"

namespace {
using platform::Transform;

constexpr float kT = 10;  // the moment of the possession change each case starts from

// What happened to the ball at kT, before the asker tries for it. The first three can start a
// waiting window at kT; a pick-up does not.
enum class Before { Release, Reset, ForcedTakeOver, PickUp };
// IfPossible calls SetOwnerIfPossible, which takes only a free ball and waits one second. Force
// calls SetOwner, which can also take the ball from an owner but waits two seconds.
enum class Ask { IfPossible, Force };

struct WindowCase {
  const char* name;
  Before before;
  Ask ask;
  float after;  // seconds after kT
  bool taken;
};

class TakeOverWindow : public BallFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TakeOverWindow, Applies) {
  const WindowCase& c = GetParam();
  Transform* first = AddPlayer("First", "Player");
  Transform* asker = AddPlayer("Asker", "Player");
  switch (c.before) {
    case Before::Release:
      // The first player takes the ball five seconds early, so that the release at kT is the
      // latest change and the one the wait is measured from.
      At(kT - 5);
      ball->SetOwner(first);
      At(kT);
      ball->SetFree();
      break;
    case Before::Reset:
      At(kT);
      ball->PlaceOnInitialPositon();
      break;
    case Before::ForcedTakeOver:
      At(kT);
      ball->SetOwner(first);
      break;
    case Before::PickUp:  // released 1.5 s before the pick-up at kT
      At(kT - 1.5f);
      ball->SetFree();
      At(kT);
      ball->SetOwnerIfPossible(first);
      // Stops the case here if the pick-up was refused; otherwise the ball would still be free and
      // the later tackle would test something else.
      ASSERT_EQ(ball->ownerPlayer.get(), first);
      break;
  }
  // Null after a release or a reset, so a refused request must leave a free ball free as well as
  // leave an owned ball with its owner.
  Transform* ownerBefore = ball->ownerPlayer.get();
  At(kT + c.after);
  if (c.ask == Ask::IfPossible) ball->SetOwnerIfPossible(asker);
  else ball->SetOwner(asker);
  EXPECT_EQ(ball->ownerPlayer.get(), c.taken ? asker : ownerBefore);
  if (c.taken) {
    EXPECT_EQ(ball->lastOwnerTag, "Player");
  }
}

// Both limits are strict: a request at exactly 1 or 2 seconds is refused, and one 0.05 s later
// succeeds. In the pick-up cases the release was at 8.5, so a tackle at 10.6 comes 2.1 s after it
// and succeeds, while one at 10.4 comes after 1.9 s and is refused.
const WindowCase kWindowCases[] = {
    {"KickerNextToTheBallCannotPickItUp", Before::Release, Ask::IfPossible, 0.0f, false},
    {"PickUpAtExactlyOneSecondIsRefused", Before::Release, Ask::IfPossible, 1.0f, false},
    {"PickUpJustAfterOneSecond", Before::Release, Ask::IfPossible, 1.05f, true},
    {"ForceWithinTwoSecondsOfReleaseIsRefused", Before::Release, Ask::Force, 1.5f, false},
    {"ForceAtExactlyTwoSecondsIsRefused", Before::Release, Ask::Force, 2.0f, false},
    {"ForceJustAfterTwoSecondsOfRelease", Before::Release, Ask::Force, 2.05f, true},
    {"PickUpAfterResetWaitsOneSecond", Before::Reset, Ask::IfPossible, 0.5f, false},
    {"PickUpAfterReset", Before::Reset, Ask::IfPossible, 1.05f, true},
    {"ForceAfterResetWaitsTwoSeconds", Before::Reset, Ask::Force, 1.9f, false},
    {"ForceAfterReset", Before::Reset, Ask::Force, 2.05f, true},
    {"TackleBackWithinTwoSecondsIsRefused", Before::ForcedTakeOver, Ask::Force, 1.9f, false},
    {"TackleBackAfterTwoSeconds", Before::ForcedTakeOver, Ask::Force, 2.05f, true},
    {"OwnedBallIsNeverPickedUp", Before::ForcedTakeOver, Ask::IfPossible, 60.0f, false},
    // The pick-up at kT does not restart the window armed by the release at kT - 1.5.
    {"PickUpDoesNotRestartTheTackleWindow", Before::PickUp, Ask::Force, 0.6f, true},
    {"TackleRightAfterAPickUpWithinTheWindow", Before::PickUp, Ask::Force, 0.4f, false},
};
INSTANTIATE_TEST_SUITE_P(Ball, TakeOverWindow, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallFixture, ARefusedPickUpStillClearsIsKicked) {
  Transform* owner = AddPlayer("Owner", "Player");
  Transform* other = AddPlayer("Other", "ComputerPlayer");
  At(kT);
  ball->SetOwner(owner);
  ball->isKicked = true;
  // Thirty seconds later no window is left, so the pick-up is refused only because the ball has an
  // owner.
  At(kT + 30);
  ball->SetOwnerIfPossible(other);
  EXPECT_EQ(ball->ownerPlayer.get(), owner);
  EXPECT_FALSE(ball->isKicked);

  // A refused tackle inside its window clears it as well.
  ball->isKicked = true;
  ball->SetOwner(other);  // takes it: the window has long passed
  ball->isKicked = true;
  // One second after the other player's take-over, which is inside the two-second window.
  At(kT + 31);
  ball->SetOwner(owner);
  EXPECT_EQ(ball->ownerPlayer.get(), other);
  EXPECT_FALSE(ball->isKicked);
}

TEST_F(BallFixture, AHandCannotTakeAnOwnedBallAndLeavesItUntouched) {
  Transform* player = AddPlayer("Striker", "Player");
  Transform* hand = AddPlayer("KeeperHand", "Hand");
  At(kT);
  ball->SetOwner(player);
  ball->isKicked = true;
  At(kT + 30);
  ball->SetOwnerIfPossible(hand);
  // The forced route is tried too, since it would let a player take the ball at this moment but
  // must still refuse a hand.
  ball->SetOwner(hand);
  EXPECT_EQ(ball->ownerPlayer.get(), player);
  EXPECT_TRUE(ball->isKicked);  // refused before anything changed
  EXPECT_EQ(ball->lastOwnerTag, "Player");
}

TEST_F(BallFixture, AHandTakesAFreeBallAndAPlayerTakesItFromTheHandAfterTwoSeconds) {
  Transform* player = AddPlayer("Striker", "Player");
  Transform* hand = AddPlayer("KeeperHand", "Hand");
  At(kT);
  ball->isKicked = true;
  ball->SetOwner(hand);  // a catch
  EXPECT_EQ(ball->ownerPlayer.get(), hand);
  EXPECT_EQ(ball->lastOwnerTag, "Hand");
  EXPECT_FALSE(ball->isKicked);

  // The catch at kT arms the tackle window just as a player's forced take-over does.
  At(kT + 1.9f);
  ball->SetOwner(player);
  EXPECT_EQ(ball->ownerPlayer.get(), hand);
  At(kT + 2.05f);
  ball->SetOwner(player);
  EXPECT_EQ(ball->ownerPlayer.get(), player);
  EXPECT_EQ(ball->lastOwnerTag, "Player");
}

TEST_F(BallFixture, TakingTheBallStopsIt) {
  Transform* player = AddPlayer("Striker", "Player");
  body->setVelocity({4, 1, -3});
  body->setAngularVelocity({0, 5, 0});
  At(kT);
  ball->SetOwnerIfPossible(player);
  ASSERT_EQ(ball->ownerPlayer.get(), player);
  // No frame has run since the pick-up, so the take-over itself must clear the speed, not the
  // per-frame carrying.
  EXPECT_EQ(body->velocity(), platform::Vector3(0));
  EXPECT_EQ(body->angularVelocity(), platform::Vector3(0));
}

// At kT a real player could take this free ball by either call, so null is the only reason for it
// to stay free.
TEST_F(BallFixture, ANullAskerIsIgnored) {
  At(kT);
  ball->SetOwnerIfPossible(nullptr);
  ball->SetOwner(nullptr);
  EXPECT_FALSE(ball->ownerPlayer);
}

TEST_F(BallFixture, PlaceOnInitialPositonReturnsAFreeBallAtRestToItsStartingSpot) {
  Transform* player = AddPlayer("Striker", "Player", {20, 0, 10});
  At(kT);
  ball->SetOwner(player);
  ball->isKicked = true;
  // Position and speeds are all set away from their starting values, so each check below can fail
  // if the reset skips that part.
  ballObject->transform()->setPosition({30, 2, 5});
  body->setVelocity({10, 0, 0});
  body->setAngularVelocity({1, 2, 3});

  ball->PlaceOnInitialPositon();
  EXPECT_EQ(BallPosition(), platform::Vector3(0, 0.11f, 0));
  EXPECT_FALSE(ball->ownerPlayer);
  EXPECT_FALSE(ball->isKicked);
  EXPECT_EQ(ball->lastOwnerTag, "");
  EXPECT_EQ(body->velocity(), platform::Vector3(0));
  EXPECT_EQ(body->angularVelocity(), platform::Vector3(0));
  // The reset arms both windows.
  At(kT + 0.5f);
  // Half a second after the reset the ball is free, yet the one-second wait still refuses the
  // player.
  ball->SetOwnerIfPossible(player);
  EXPECT_FALSE(ball->ownerPlayer);
}

TEST_F(BallFixture, TheBallIsNamedBallOnLoadAndTakesItsStartOnItsFirstFrame) {
  platform::GameObject* other = platform::CreateObject("SecondBall");
  other->transform()->setPosition({0.5f, 0.11f, -1});
  auto* fresh = other->AddComponent<BallScript>();
  // Checked before any frame runs, so the renaming has to happen as the component is added.
  EXPECT_EQ(other->name, "Ball");
  fresh->ownerPlayer = AddPlayer("Striker", "Player");  // as a scene file could set it
  other->transform()->setPosition({3, 0.11f, 3});       // placed before the first frame
  Frames();
  EXPECT_FALSE(fresh->ownerPlayer);
  // Moving the ball after its first frame must not change the stored start, so the reset goes to
  // 3, 3 and neither to the creation spot nor to 9, 9.
  other->transform()->setPosition({9, 0.11f, 9});
  fresh->PlaceOnInitialPositon();
  EXPECT_EQ(other->transform()->position(), platform::Vector3(3, 0.11f, 3));
}

}  // namespace
