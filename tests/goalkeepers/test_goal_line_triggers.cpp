// Balls over a goal line wide of the goal: the four triggers hand them to
// their keeper's goal kick, the corner ones by way of the corner spot.
#include <memory>

#include "KeeperFixture.h"
#include "goalkeepers/GoalLineTriggers.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
using namespace platform;

enum class Trigger { PlayerMiss, PCorner, OpponentMiss, OCorner };

struct TriggerCase {
  // Doubles as the test's name suffix, so it must be unique and hold nothing but letters, digits
  // and underscores, as GoogleTest demands.
  const char* name;
  Trigger trigger;
  // For a corner trigger the sign picks the corner: -20 leads to z = -37.3, while 20 and also
  // exactly 0 lead to 37.3. A miss trigger leaves the ball at this z.
  float ballZ;
  bool corner;
  Vector3 cornerSpot;  // where a corner trigger leaves the ball
};
std::ostream& operator<<(std::ostream& os, const TriggerCase& c) { return os << c.name; }

// The human keeper's end lies at negative x. Ready() picks the keeper by this, and the
// parameterized test the sign of its x values.
bool HumanEnd(Trigger t) { return t == Trigger::PlayerMiss || t == Trigger::PCorner; }

class GoalLineTriggers : public KeeperFixture {
 protected:
  // The object gets no collider here, since most tests call OnTriggerEnter() themselves. A new
  // Trigger value needs its own case, or the pointer is still null when Golie is set.
  GoalLineTrigger* AddTrigger(Trigger t, GameObject* golie) {
    GameObject* go = CreateObject("GoalLine");
    GoalLineTrigger* trigger = nullptr;
    switch (t) {
      case Trigger::PlayerMiss: trigger = go->AddComponent<PlayerGoalMissTrigger>(); break;
      case Trigger::PCorner: trigger = go->AddComponent<PCornerTriggerController>(); break;
      case Trigger::OpponentMiss: trigger = go->AddComponent<OpponentGoalMissTrigger>(); break;
      case Trigger::OCorner: trigger = go->AddComponent<OCornerTriggerController>(); break;
    }
    trigger->Golie = golie;
    return trigger;
  }
  // The keeper comes first because the trigger needs its object as Golie. One frame then runs
  // before the clock moves to 10, so the tests start from a settled keeper.
  GoalkeeperSave* Ready(Trigger t) {
    GoalkeeperSave* keeper = AddKeeper(HumanEnd(t) ? Keeper::Player : Keeper::Opponent);
    trigger = AddTrigger(t, keeper->gameObject());
    Frames();
    At(10);
    return keeper;
  }
  GoalLineTrigger* trigger = nullptr;
};

class EachTrigger : public GoalLineTriggers, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(EachTrigger, StopsTheBallAndStartsTheGoalKick) {
  const TriggerCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.trigger);
  gm->isTimeActive = false;  // the goal kick waits, so the trigger's own work shows
  // An arbitrary mark: a miss trigger must not write foulPosition, and any write would replace
  // these numbers.
  const Vector3 unchanged{1, 2, 3};
  gm->foulPosition = unchanged;
  const float side = HumanEnd(c.trigger) ? -1.0f : 1.0f;
  const Vector3 out{side * 56.5f, 0.16f, c.ballZ};
  PlaceBall(out);
  // Still rolling outward, so the zero velocity checked below can come from nothing but the
  // trigger.
  body->setVelocity({side * 6, 0, 1});
  ball->isKicked = true;

  // Called directly, with no frame in between, so the checks up to the next Frames() see the
  // callback's work alone.
  trigger->OnTriggerEnter(*ballCollider);
  EXPECT_FALSE(keeper->enabled());
  EXPECT_TRUE(KickOf(keeper)->enabled());
  ExpectNear(body->velocity(), {0, 0, 0}, 1e-6f);
  EXPECT_TRUE(gm->IsGameReady) << "play goes on";
  if (c.corner) {
    ExpectNear(gm->foulPosition, c.cornerSpot, 1e-5f);
    ExpectNear(BallPosition(), c.cornerSpot, 1e-5f);
  } else {
    ExpectNear(gm->foulPosition, unchanged);
    ExpectNear(BallPosition(), out);
  }

  Frames();
  ExpectNear(BallPosition(), c.corner ? c.cornerSpot : out, 1e-5f);  // the clock is stopped

  // With the clock running, one frame of the goal kick is enough: the ball goes to x = 48 on the
  // side it left, at z = 0 wherever it crossed, and the keeper stands 3 units behind it at 51.
  gm->isTimeActive = true;
  Frames();
  ExpectNear(BallPosition(), {side * 48, 0.15773f, 0}, 1e-5f);
  ExpectNear(Position(keeper), {side * 51, 0, 0}, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, EachTrigger,
    ::testing::Values(TriggerCase{"PlayerGoalMissTrigger", Trigger::PlayerMiss, 9, false, {}},
                      TriggerCase{"PCornerNorth", Trigger::PCorner, 20, true, {-55, 0, 37.3f}},
                      TriggerCase{"PCornerSouth", Trigger::PCorner, -20, true, {-55, 0, -37.3f}},
                      TriggerCase{"PCornerOnTheLine", Trigger::PCorner, 0, true, {-55, 0, 37.3f}},
                      TriggerCase{"OpponentGoalMissTrigger", Trigger::OpponentMiss, -9, false, {}},
                      TriggerCase{"OCornerSouth", Trigger::OCorner, -20, true, {55, 0, -37.3f}},
                      TriggerCase{"OCornerNorth", Trigger::OCorner, 30, true, {55, 0, 37.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoalLineTriggers, IgnoreEverythingButTheBall) {
  GoalkeeperSave* keeper = Ready(Trigger::OCorner);
  GameObject* other = CreateObject("NetContact");
  // The tag and a collider of its own must not be enough to set the trigger off; the match ball's
  // collider is a different one.
  other->tag = "Ball";
  auto* collider = other->AddComponent<SphereCollider>();
  // The real ball lies over the line and moves, so a trigger that fired wrongly would show in its
  // velocity and, being a corner one, in its position.
  PlaceBall({56.5f, 0.16f, -20});
  body->setVelocity({6, 0, 0});
  trigger->OnTriggerEnter(*collider);
  EXPECT_TRUE(keeper->enabled());
  EXPECT_FALSE(KickOf(keeper)->enabled());
  ExpectNear(body->velocity(), {6, 0, 0});
  ExpectNear(BallPosition(), {56.5f, 0.16f, -20});
}

// A player who dribbles over the line loses the ball there, so the goal kick
// can set it on its spot and strike it.
TEST_F(GoalLineTriggers, ABallCarriedOverTheLineIsLeftForTheGoalKick) {
  Ready(Trigger::PlayerMiss);
  GameObject* dribbler = CreateObject("Dribbler");
  dribbler->tag = "ComputerPlayer";
  dribbler->transform()->setPosition({-56.8f, 0, 8});
  ball->SetOwner(dribbler->transform());
  // Without a real owner first, the null check after the trigger would pass without proving
  // anything.
  ASSERT_EQ(ball->ownerPlayer.get(), dribbler->transform());
  trigger->OnTriggerEnter(*ballCollider);
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
  Frames(2);
  ExpectNear(BallPosition(), {-48, 0.15773f, 0}, 1e-5f);
}

// The real trigger volume of the match scene's layout, met by a rolling ball.
TEST_F(GoalLineTriggers, AWideShotEntersTheVolumeAndIsKickedFromTheSpot) {
  GoalkeeperSave* keeper = Ready(Trigger::OpponentMiss);
  trigger->transform()->setPosition({56.616f, 6, 0});
  auto* box = trigger->gameObject()->AddComponent<BoxCollider>();
  box->isTrigger = true;
  // With the object at (56.616, 6, 0) the box spans x 55.316 to 57.916, y 0 to 12 and z 3.81 to
  // 20.16, so a ball rolling out along z = 10 meets it just past the goal line.
  box->center = {0, 0, 11.985f};
  box->size = {2.6f, 12, 16.35f};
  auto world = std::make_unique<PhysicsWorld>(Runtime::Get().scene());
  Runtime::Get().hooks.physicsStep = [&world] { world->Step(); };

  gm->isTimeActive = false;
  PlaceBall({53, 0.16f, 10});
  body->setVelocity({12, 0, 0});
  ball->isKicked = true;
  // The keeper's save component going off is the sign that the trigger fired. At 12 units per
  // second the ball needs about 0.2 seconds to get there; the frame limit ends the loop if it
  // never does.
  int frames = 0;
  while (keeper->enabled() && frames++ < 64) Frames();
  ASSERT_FALSE(keeper->enabled()) << "the ball never entered the trigger";
  EXPECT_TRUE(KickOf(keeper)->enabled());
  const Vector3 stopped = BallPosition();
  // It must be past the goal line when stopped, not held up in front of it.
  EXPECT_GT(stopped.x, 55);
  Frames(3);
  ExpectNear(BallPosition(), stopped, 1e-4f);  // stopped where it crossed

  gm->isTimeActive = true;
  Frames();
  ExpectNear(BallPosition(), {48, 0.15773f, 0}, 1e-5f);
  ExpectNear(Position(keeper), {51, 0, 0}, 1e-5f);
  ExpectNear(keeper->transform()->forward(), {-1, 0, 0}, 1e-5f);

  // The hook refers to the local world, so it has to go before that pointer dies at the closing
  // brace.
  Runtime::Get().hooks.physicsStep = nullptr;
  Runtime::Get().Reset();
}

}  // namespace
