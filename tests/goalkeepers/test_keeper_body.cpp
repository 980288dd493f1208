// Shots at the keepers of the real match scene, with physics and the keepers'
// clips posed: what a dive appears to cover, its body must stop. The field
// players are taken off, so only the keeper stands between ball and goal.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "content/ArtCatalog.h"
#include "content/ContentFiles.h"
#include "content/MatchArt.h"
#include "content/TeamsFixture.h"
#include "goalkeepers/PlayerGolie.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
using namespace platform;

constexpr float kDt = 1.0f / 60;
constexpr float kLine = 55, kPostZ = 3.66f, kBar = 2.44f;
constexpr float kCap = 20;  // the ball's speed cap

struct ShotCase {
  const char* name;
  bool atComputerKeeper;  // the keeper at +x; else the human keeper at -x
  float fromX;            // distance out from the goal line
  float height;           // where the shot crosses the keeper's line
  float z;                // across the goal, toward which post
  float speed;
};
std::ostream& operator<<(std::ostream& os, const ShotCase& c) { return os << c.name; }

class KeeperBody : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime& rt = Runtime::Get();
    rt.Reset();
    Debug::Clear();
    rt.assetRoot = std::string(PITCHSIDE_SOURCE_DIR) + "/assets";
    content::SetTeamsForTesting(content::testing::RepoTeams());
    content::RegisterContentArt(content::CurrentSides());
    std::string error;
    ASSERT_TRUE(Physics::LoadSettings(rt.assetRoot + "/physics.json", &error)) << error;
    ASSERT_TRUE(rt.loadBuildList());
    ASSERT_TRUE(rt.LoadSceneNow("MatchScene", &error)) << error;
    world = std::make_unique<PhysicsWorld>(rt.scene());
    rt.hooks.physicsStep = [this] { world->Step(); };
    rt.hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
    for (const char* tag : {"Player", "AIDefender", "AIMidfiielder", "AIStriker"})
      for (GameObject* g : FindAllWithTag(tag)) g->SetActive(false);
    for (int i = 0; i < 5; ++i) rt.Frame(kDt);
    GameManager& gm = GameManager::SharedObject();
    gm.IsGameReady = true;
    gm.isTimeActive = true;
    ballObject = FindWithTag("TheSoccerBall");
    ASSERT_NE(ballObject, nullptr);
    ball = ballObject->GetComponent<BallScript>();
    body = ballObject->GetComponent<Rigidbody>();
    // He reads every head-height shot: what he reaches when he does.
    FindObjectOfType<PlayerGolie>()->highBallRead = 1;
  }
  void TearDown() override {
    Runtime& rt = Runtime::Get();
    rt.Reset();
    world.reset();
    content::SetTeamsForTesting(std::nullopt);
  }

  // Shoots along the ground or on a flat arc so the ball is at `height` as it
  // reaches the goal line, `speed` along the ground; true when it crossed
  // between the posts under the bar. A lifted shot that would pass the
  // ball's speed cap goes at the cap in all, on the lower arc to `height`.
  bool Scores(const ShotCase& c) {
    const float sign = c.atComputerKeeper ? 1.f : -1.f;
    const Vector3 from{sign * (kLine - c.fromX), 0.158f, 0};
    const Vector3 to{sign * kLine, c.height, c.z};
    const float flat = std::hypot(to.x - from.x, to.z - from.z);
    // Rise so that gravity brings it to `height` at the line (drag is small over this time).
    auto rise = [&](float along) {
      const float t = flat / along;
      return c.height > 0.3f ? (c.height - from.y + 0.5f * 9.81f * t * t) / t : 0;
    };
    float along = c.speed;
    while (std::hypot(along, rise(along)) > kCap) along -= 0.01f;
    ballObject->transform()->setPosition(from);
    body->setVelocity({(to.x - from.x) / flat * along, rise(along), (to.z - from.z) / flat * along});
    ball->isKicked = true;
    for (int i = 0; i < 150; ++i) {
      Runtime::Get().Frame(kDt);
      const Vector3 p = ballObject->transform()->position();
      if (sign * p.x > kLine + 0.16f) return std::fabs(p.z) < kPostZ && p.y < kBar;
    }
    return false;
  }

  std::unique_ptr<PhysicsWorld> world;
  GameObject* ballObject = nullptr;
  BallScript* ball = nullptr;
  Rigidbody* body = nullptr;
};

// Shots a keeper standing on his line reaches by diving, with his body or limbs.
const ShotCase kStopped[] = {
    {"HumanKeeperLowLeft", false, 12, 0.16f, 1.5f, 18},
    {"HumanKeeperLowRight", false, 12, 0.16f, -1.5f, 18},
    {"HumanKeeperLowWideLeft", false, 15, 0.16f, 2.6f, 20},
    {"HumanKeeperLowWideRight", false, 15, 0.16f, -2.6f, 20},
    {"HumanKeeperHighLeft", false, 12, 1.3f, 2.0f, 18},
    {"HumanKeeperHighRight", false, 12, 1.3f, -2.0f, 18},
    {"ComputerKeeperLowLeft", true, 12, 0.16f, 1.5f, 18},
    {"ComputerKeeperLowRight", true, 12, 0.16f, -1.5f, 18},
    {"ComputerKeeperLowWide", true, 15, 0.16f, 2.4f, 20},
    {"ComputerKeeperHigh", true, 12, 1.3f, -1.8f, 18},
    {"ComputerKeeperMidHeight", true, 12, 0.7f, 1.2f, 20},
    // From 21 m straight at him, at chest and head height: no dive, his body.
    {"HumanKeeperChest", false, 21, 1.2f, 0.3f, 20},
    {"HumanKeeperHeadOnLeft", false, 21, 1.5f, 0.3f, 20},
    {"HumanKeeperHeadOnRight", false, 21, 1.5f, -0.3f, 20},
    {"ComputerKeeperHead", true, 21, 1.5f, 0.3f, 20},
    // From 21 m at the cap, at head height and beside him: a high dive rolls
    // his body past the ball's line below it; he meets these with a jump.
    {"HumanKeeperHeadLeft", false, 21, 1.8f, 0.5f, 20},
    {"HumanKeeperHeadRight", false, 21, 1.8f, -0.5f, 20},
    {"HumanKeeperOverHeadLeft", false, 21, 2.0f, 0.5f, 20},
    {"HumanKeeperHeadWideLeft", false, 21, 1.8f, 0.8f, 20},
    {"HumanKeeperHeadWideRight", false, 21, 1.8f, -0.8f, 20},
};

TEST_P(KeeperBody, ADiveStopsTheShot) { EXPECT_FALSE(Scores(GetParam())) << "the shot went in"; }

INSTANTIATE_TEST_SUITE_P(Shots, KeeperBody, ::testing::ValuesIn(kStopped),
                         [](const auto& info) { return std::string(info.param.name); });

// Into the top corner, beyond any dive: still a goal (the keeper is no wall).
TEST_F(KeeperBody, TheTopCornerIsBeyondReach) {
  EXPECT_TRUE(Scores({"Corner", true, 16, 2.1f, 3.4f, 20}));
}

}  // namespace

