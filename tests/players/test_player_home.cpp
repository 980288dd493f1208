// Home spots, the kick-off taker's walk back, the throw-in hand-over and the
// end-of-half freeze.
#include "match/InitGame.h"
#include "match/PlayerPosition.h"
#include "platform/core/Registry.h"
#include "players/PlayerFixture.h"
#include "throwins/PlayerFoulHandler.h"

namespace {
using platform::Vector3;

const Vector3 kKickOffSpot{-0.5f, 0, 0};
const Vector3 kWaitSpot{-9.8f, 0, 0};

// Stands in for the throw-in handler: it gives the field player back once
// the foul flags are clear, and does nothing of a real throw.
class ThrowInStandIn : public PlayerFoulHandler {
 public:
  int frames = 0;
  void OnEnable() override {}
  void OnDisable() override {}
  void Start() override {}
  void OnGUI() override {}
  void OnDestroy() override {}
  void Update() override {
    ++frames;
    const GameManager& gm = GameManager::SharedObject();
    if (gm.OpponentMadeFoul || gm.PlayerMadeFoul) return;
    setEnabled(false);
    GetComponent<Player>()->setEnabled(true);
  }
};

class PlayerHomeTest : public PlayerFixture {
 protected:
  // The kick-off taker as the scene has it: standing on its kick-off spot,
  // with the kick-off positioning (which moves it on its first frame) on
  // the same object, before or after Player.
  Player* AddTaker(bool positioningFirst) {
    platform::Transform* spot = platform::CreateObject("PlayerKickOffSpot")->transform();
    spot->setPosition(kKickOffSpot);
    platform::Transform* wait = platform::CreateObject("PlayerKickOffWait")->transform();
    wait->setPosition(kWaitSpot);
    platform::GameObject* go = platform::CreateObject("Taker");
    go->tag = "Player";
    go->transform()->setPosition(kKickOffSpot);
    go->transform()->setEulerAngles({0, 90, 0});
    auto addPositioning = [&] {
      auto* kickOff = go->AddComponent<PlayerPosition>();
      kickOff->InitialPositonTransform = spot;
      kickOff->SecondaryPositonTransform = wait;
    };
    if (positioningFirst) addPositioning();
    Player* p = go->AddComponent<Player>();
    if (!positioningFirst) addPositioning();
    return p;
  }
};

// Whichever half, whoever kicks off and whichever starts first, the taker's
// home is its kick-off spot; after a computer goal it walks back to the ball
// on the centre spot, close enough (1.5) for the kick-off button.
TEST_F(PlayerHomeTest, TheTakerWalksBackToTheCentreAfterAComputerGoal) {
  struct Case {
    const char* name;
    bool firstHalf;
    bool positioningFirst;
  };
  const Case cases[] = {
      {"first half", true, true}, {"second half", false, true}, {"second half, Player first", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gm->IsFirstHalf = c.firstHalf;
    gm->IsGameReady = false;
    PlayerPosition::PlayerTurn = c.firstHalf;  // the computer kicks off the second half
    Player* taker = AddTaker(c.positioningFirst);
    AddPlayer({-14, 0, 9}, PlayerType::MidFielderLeft, "Mate");
    Frames();
    ExpectAt(Position(taker), c.firstHalf ? kKickOffSpot : kWaitSpot);
    ExpectAt(taker->initialPosition, kKickOffSpot);

    // Play on; the taker is upfield when the computer scores.
    gm->IsGameReady = true;
    taker->transform()->setPosition({25, 0, -12});
    Frames();
    gm->IsGameReady = false;
    PlayerPosition::PlayerTurn = true;
    ballObject->transform()->setPosition(kCentre);
    Run(15);
    EXPECT_LE(platform::Distance(Position(taker), kCentre), PlayerPosition::kButtonReach);
    TearDown();
  }
}

// Without kick-off positioning a player's home is where it stands on its
// first frame, so a spot set before then (as --place does) counts.
TEST_F(PlayerHomeTest, APlayerIsAtHomeWhereItStandsOnItsFirstFrame) {
  Player* p = AddPlayer({-14, 0, 9});
  p->transform()->setPosition({-20, 0, 5});
  Frames();
  ExpectAt(p->initialPosition, {-20, 0, 5});
  ExpectAt(p->targetPosition, {-20, 0, 5});
}

// The spot is a unit above the ground; the walk there still turns the
// players about the vertical only.
TEST_F(PlayerHomeTest, AfterTheMatchEveryoneHeadsForTheSameSpot) {
  InitGame::halfComplete = true;
  gm->IsGameReady = false;
  Player* p = AddPlayer({-14, 0, 9});
  Player* mate = AddPlayer({-20, 0, -9}, PlayerType::DefenderRight, "Mate");
  Frames();
  ExpectAt(p->initialPosition, {-8.4f, 1, 2.6f});
  ExpectAt(mate->initialPosition, {-8.4f, 1, 2.6f});
  Run(1);
  for (Player* q : {p, mate}) {
    const platform::Vector3 e = q->transform()->eulerAngles();
    EXPECT_NEAR(platform::DeltaAngle(e.x, 0), 0, 1e-3f);
    EXPECT_NEAR(platform::DeltaAngle(e.z, 0), 0, 1e-3f);
    EXPECT_NEAR(glm::length(q->transform()->rotation()), 1, 1e-5f);
    EXPECT_EQ(Position(q).y, 0);
  }
}

TEST_F(PlayerHomeTest, AThrowInHandsOverToTheHandlerAndBack) {
  Player* p = AddPlayer({-5, 0, 0});
  auto* handler = p->gameObject()->AddComponent<ThrowInStandIn>();
  handler->setEnabled(false);
  Frames();
  gm->OpponentMadeFoul = true;
  Frames();
  EXPECT_FALSE(p->enabled());
  EXPECT_TRUE(handler->enabled());
  Frames(3);
  EXPECT_GT(handler->frames, 0);
  gm->OpponentMadeFoul = false;
  Frames();
  EXPECT_TRUE(p->enabled());
  EXPECT_FALSE(handler->enabled());
}

// With no handler on the object the player stays on and waits the throw-in
// out; once the flag clears it plays on.
TEST_F(PlayerHomeTest, WithoutAHandlerAThrowInIsWaitedOut) {
  Player* p = AddPlayer({-10, 0, 0});
  Frames();
  gm->PlayerMadeFoul = true;
  const Vector3 at = Position(p);
  Run(1);
  EXPECT_TRUE(p->enabled());
  ExpectAt(Position(p), at);
  gm->PlayerMadeFoul = false;
  Run(1);
  EXPECT_NEAR(Position(p).x, at.x + 3.25f, 0.1f);  // running for the ball again
}

// At the end of a half the whole side idles, whatever the inputs.
TEST_F(PlayerHomeTest, AtTheEndOfAHalfTheSideIdles) {
  Player* p = AddPlayer({-2, 0, 0});
  Give(p);
  Frames();
  Player::noControls = true;
  platform::InputFeed::SetJoystick(1, 0);
  platform::InputFeed::KeyDown("space");
  const Vector3 at = Position(p);
  Run(1);
  ExpectAt(Position(p), at);
  EXPECT_EQ(p->progress, 0);
  EXPECT_TRUE(Playing(p, Player::kIdle));
}

// A player kept off the ground (a bump, a tilted move) is put back on it.
TEST_F(PlayerHomeTest, PlayersStayOnTheGround) {
  Player* p = AddPlayer({-20, 0, 0});
  Frames();
  p->transform()->setPosition({-20, 0.7f, 0});
  Frames();
  EXPECT_EQ(Position(p).y, 0);
}

}  // namespace
