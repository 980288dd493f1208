// Which camera draws, and how the follow camera trails its target.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"

using namespace platform;

namespace {

// Checks camera choice and the follow camera through the runtime, without opening a window: a
// screen size is fed in and frames are run by hand. CameraTest starts each test from a reset
// runtime and makes cameras with a given depth and state. FollowTest adds a ball, a rig and a
// camera under the rig, then compares the camera's position with the one worked out from its own
// view axis. Tests that expect damping run a frame first, since the first frame puts the camera
// straight in place.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Get().Reset();
    Debug::SetEcho(false);
    InputFeed::SetScreenSize(1280, 720);
  }
  void TearDown() override { Runtime::Get().Reset(); }
  Camera* Make(const char* name, float depth, bool enabled = true, bool active = true) {
    GameObject* go = CreateObject(name);
    auto* c = go->AddComponent<Camera>();
    c->depth = depth;
    c->setEnabled(enabled);
    go->SetActive(active);
    return c;
  }
  // At the default dt 64 frames make one second.
  void Frames(int n, float dt = 1.0f / 64) {
    for (int i = 0; i < n; ++i) Runtime::Get().Frame(dt);
  }
};

TEST_F(CameraTest, HighestDepthOfTheEnabledCamerasOnActiveObjectsDraws) {
  const struct {
    const char* name;
    float depth[3];
    bool enabled[3];
    bool active[3];
    int expect;  // index, -1 none
  } rows[] = {
      {"highest wins", {-1, 0, 2}, {true, true, true}, {true, true, true}, 2},
      {"disabled skipped", {-1, 0, 2}, {true, true, false}, {true, true, true}, 1},
      {"inactive object skipped", {-1, 0, 2}, {true, true, true}, {true, false, false}, 0},
      {"a tie goes to the first in scene order", {1, 1, 0}, {true, true, true}, {true, true, true}, 0},
      {"none enabled", {0, 0, 0}, {false, false, false}, {true, true, true}, -1},
  };
  for (auto& row : rows) {
    // Cameras left from the row before would compete with this row's.
    Runtime::Get().Reset();
    Camera* cams[3];
    // Creation order is scene order, so in the tie row, depths 1, 1, 0, the camera at index 0 must
    // win.
    for (int i = 0; i < 3; ++i) cams[i] = Make("Cam", row.depth[i], row.enabled[i], row.active[i]);
    EXPECT_EQ(Camera::Current(), row.expect < 0 ? nullptr : cams[row.expect]) << row.name;
  }
}

TEST_F(CameraTest, SwitchingCamerasCutsTheView) {
  Camera* match = Make("Main Camera", 0);
  match->gameObject()->tag = "MainCamera";
  // Its depth is above the match camera's, so it takes over as soon as it is enabled. No frame is
  // run between the changes: Current() has to answer for the present state.
  Camera* goal = Make("GoalCam", 1, false);
  EXPECT_EQ(Camera::Current(), match);
  goal->setEnabled(true);
  EXPECT_EQ(Camera::Current(), goal);
  goal->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Current(), match);
  EXPECT_EQ(Camera::main(), match);
}

TEST_F(CameraTest, WorldToScreenPointPutsTheLookedAtPointInTheMiddle) {
  Camera* cam = Make("Cam", 0);
  cam->transform()->setPosition({0, 10, -10});
  // From 10 up and 10 back, a pitch of 45 degrees looks straight at the origin, which lands at
  // half of 1280 x 720. Its z is the distance along the view, the root of 10² + 10², about 14.14.
  cam->transform()->setEulerAngles({45, 0, 0});
  Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 0.01f);
  EXPECT_NEAR(centre.y, 360, 0.01f);
  EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
  // +x is to the right on the screen, up is up.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640);
  // Screen y grows upwards, so a higher point gets a larger y.
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 360);
  EXPECT_LT(cam->WorldToScreenPoint({0, 20, -20}).z, 0);  // behind
}

class FollowTest : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    ball = CreateObject("Ball");
    rig = CreateObject("CameraRig");
    // The camera hangs under the rig and carries only the pitch; turning the rig swings the whole
    // view.
    GameObject* camObj = CreateObject("Main Camera", rig->transform());
    camObj->transform()->setLocalEulerAngles({30, 0, 0});  // a broadcast view pitched down
    camObj->AddComponent<Camera>();
    follow = camObj->AddComponent<FollowCamera>();
    follow->target = ball;
    follow->distance = 20;
    follow->damping = 4;
    cam = camObj->transform();
  }
  // Where the camera should end up: `distance` back along its own view axis.
  Vector3 Expected() const { return ball->transform()->position() - cam->forward() * follow->distance; }
  GameObject* ball = nullptr;
  GameObject* rig = nullptr;
  FollowCamera* follow = nullptr;
  Transform* cam = nullptr;
};

TEST_F(FollowTest, SitsDistanceBackAlongTheViewAxisAndGainsHeightWhenPitched) {
  ball->transform()->setPosition({5, 0.1f, 3});
  Frames(1);
  EXPECT_NEAR(Distance(cam->position(), Expected()), 0, 1e-4f);
  // The height comes from the pitch alone: 0.1 + 20 * sin 30° = 10.1.
  EXPECT_NEAR(cam->position().y, 0.1f + 20 * std::sin(30 * kDeg2Rad), 1e-3f);
  EXPECT_NEAR(Distance(cam->position(), ball->transform()->position()), 20, 1e-3f);
}

TEST_F(FollowTest, ConvergesOnAMovedTargetAndANewDistance) {
  // Uses up the undamped first frame, so that the move below is followed gradually.
  Frames(1);
  ball->transform()->setPosition({30, 0.1f, -10});
  follow->distance = 35;
  Frames(1);
  float first = Distance(cam->position(), Expected());
  EXPECT_GT(first, 1);  // damped: not there at once
  // Four seconds at damping 4 must close the gap to under a millimetre-sized 0.001 units.
  Frames(4 * 64);
  EXPECT_NEAR(Distance(cam->position(), Expected()), 0, 1e-3f);
  EXPECT_NEAR(Distance(cam->position(), ball->transform()->position()), 35, 1e-3f);
}

TEST_F(FollowTest, NeverTurnsWithASpinningTarget) {
  Quaternion before = cam->rotation();
  for (int i = 0; i < 60; ++i) {
    // The ball turns on the spot, so neither the camera's rotation nor its place may change.
    ball->transform()->Rotate({37, 11, 5});
    Frames(1);
  }
  EXPECT_NEAR(Angle(before, cam->rotation()), 0, 1e-3f);
  EXPECT_NEAR(Distance(cam->position(), Expected()), 0, 1e-3f);
}

TEST_F(FollowTest, FollowsAHalfTurnOfTheRigAtOnce) {
  ball->transform()->setPosition({10, 0.1f, 0});
  Frames(30);
  Vector3 firstHalf = cam->position();
  // Only the position is damped against the target's moves; a turn of the rig must be complete
  // after one frame. Forward z goes from cos 30° = 0.87 to -0.87, and the camera's z from about
  // -17.3 to 17.3 at the same height.
  rig->transform()->Rotate(Vec3::up, 180, Space::World);  // the second half's view
  Frames(1);
  EXPECT_NEAR(Distance(cam->position(), Expected()), 0, 1e-3f);
  // Now looking the other way along z, from the other side of the ball.
  EXPECT_LT(cam->forward().z, -0.8f);
  EXPECT_NEAR(cam->position().z - 0, -(firstHalf.z - 0), 1e-3f);
  EXPECT_NEAR(cam->position().y, firstHalf.y, 1e-3f);
}

TEST_F(FollowTest, WithoutATargetItStaysPut) {
  follow->target = nullptr;
  // Placed by hand; with no target the frames must not pull it anywhere else.
  cam->setPosition({1, 2, 3});
  Frames(10);
  EXPECT_NEAR(Distance(cam->position(), {1, 2, 3}), 0, 1e-5f);
}

TEST_F(FollowTest, TimeScaleZeroHoldsTheView) {
  // The camera settles first. Otherwise the first frame's jump into place could be mistaken for a
  // failure to hold.
  Frames(1);
  ball->transform()->setPosition({20, 0, 0});
  // The ball has already moved 20 away, so there is a gap to close, but at scale zero no game time
  // passes in which to close it.
  Time::setTimeScale(0);
  Vector3 before = cam->position();
  Frames(30);
  EXPECT_NEAR(Distance(cam->position(), before), 0, 1e-5f);
}

}  // namespace
