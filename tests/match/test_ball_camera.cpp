// The match camera's follow distance with possession and ball speed, and
// obstacles that kill the ball.
#include <gtest/gtest.h>

#include "BallFixture.h"
#include "match/BallvelocityScript.h"
#include "match/ColliderStopTheBall.h"
#include "platform/physics/Collider.h"
#include "platform/render/FollowCamera.h"

namespace {
using platform::Vector3;

// How far the camera distance may change in a single frame, so a case that runs one frame ends
// either at its start or exactly one step away from it.
constexpr float kStep = BallvelocityScript::kRate * BallFixture::kDt;

struct DistanceCase {
  const char* name;
  const char* ownerTag;  // null: a free ball
  Vector3 velocity;      // of a free ball
  float from;
  // Distance after one frame: equal to from when the camera is already at or past its target,
  // otherwise from plus or minus kStep.
  float expected;
};
class CameraDistance : public BallFixture, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(CameraDistance, MovesOneWayTowardItsTarget) {
  const DistanceCase& c = GetParam();
  platform::GameObject* camera = platform::CreateObject("Main Camera");
  camera->tag = "MainCamera";
  auto* follow = camera->AddComponent<platform::FollowCamera>();
  auto* zoom = ballObject->AddComponent<BallvelocityScript>();
  zoom->camDistance = c.from;
  if (c.ownerTag) {
    // Ten seconds on the clock is well beyond the two seconds that a forced take-over waits after
    // a release or reset.
    At(10);
    ball->SetOwner(AddPlayer("Owner", c.ownerTag));
  } else {
    body->setVelocity(c.velocity);
  }
  Frames();
  EXPECT_NEAR(zoom->camDistance, c.expected, 1e-4f);
  // Compared exactly, because the follow camera has to receive the same value in the same frame,
  // not one frame later.
  EXPECT_EQ(follow->distance, zoom->camDistance);
}
// Each target works in one direction only. A Player carrier pulls 30 in but leaves 14 alone, and a
// free ball above 5 units per second pushes 20 out but leaves 31 alone. A speed of exactly 5 still
// counts as slow.
INSTANTIATE_TEST_SUITE_P(
    Ball, CameraDistance,
    ::testing::Values(DistanceCase{"HumanCarrierComesIn", "Player", {}, 30, 30 - kStep},
                      DistanceCase{"HumanCarrierStopsAtFifteen", "Player", {}, 14, 14},
                      DistanceCase{"ComputerCarrierGoesOut", "ComputerPlayer", {}, 15, 15 + kStep},
                      DistanceCase{"ComputerCarrierNeverComesIn", "ComputerPlayer", {}, 25, 25},
                      DistanceCase{"HandGoesOut", "Hand", {}, 19, 19 + kStep},
                      DistanceCase{"FastFreeBallGoesOut", nullptr, {10, 0, 0}, 20, 20 + kStep},
                      DistanceCase{"FastFreeBallStopsAtThirty", nullptr, {0, 0, 12}, 31, 31},
                      DistanceCase{"SlowFreeBallComesIn", nullptr, {3, 0, 0}, 30, 30 - kStep},
                      DistanceCase{"FiveUnitsPerSecondIsSlow", nullptr, {0, 0, 5}, 25, 25 - kStep},
                      DistanceCase{"SlowFreeBallNeverGoesOut", nullptr, {0, 0, 0}, 18, 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallFixture, TheZoomSettlesOnItsTarget) {
  auto* zoom = ballObject->AddComponent<BallvelocityScript>();
  At(10);
  ball->SetOwner(AddPlayer("Owner", "Player"));
  Frames(5 * 60);  // from 30 at 7 per second: in by 15 within about 2.2 s
  // The distance moves in whole steps, so it may pass 15 by less than one step before it stops.
  EXPECT_LE(zoom->camDistance, 15);
  EXPECT_GT(zoom->camDistance, 15 - kStep);
}

TEST_F(BallFixture, AnObstacleStopsTheBallAtItsFirstBallContact) {
  auto* ballCollider = ballObject->AddComponent<platform::SphereCollider>();
  platform::GameObject* post = platform::CreateObject("Post");
  auto* postCollider = post->AddComponent<platform::BoxCollider>();
  auto* stopper = post->AddComponent<ColliderStopTheBall>();
  platform::GameObject* other = platform::CreateObject("Board");
  auto* otherCollider = other->AddComponent<platform::BoxCollider>();

  body->setVelocity({15, 2, 0});
  body->setAngularVelocity({0, 3, 0});
  platform::Collision hitBoard;
  // A contact between the post and another object, without the ball, has to leave the ball's
  // motion alone.
  hitBoard.contacts.push_back({{}, {}, postCollider, otherCollider});
  stopper->OnCollisionEnter(hitBoard);
  EXPECT_EQ(body->velocity(), Vector3(15, 2, 0));

  platform::Collision hitBall;
  hitBall.contacts.push_back({{}, {}, postCollider, otherCollider});
  // The ball comes second in the list, so looking at the first contact alone would miss it.
  hitBall.contacts.push_back({{}, {}, postCollider, ballCollider});
  stopper->OnCollisionEnter(hitBall);
  EXPECT_EQ(body->velocity(), Vector3(0));
  EXPECT_EQ(body->angularVelocity(), Vector3(0));
}

}  // namespace
