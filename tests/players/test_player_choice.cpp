// Which human player is the controllable one, and that every player agrees.
#include <vector>

#include "match/PlayerPosition.h"
#include "players/PlayerFixture.h"

namespace {
using platform::Vector3;

class PlayerChoiceTest : public PlayerFixture {};

struct ChoiceCase {
  const char* name;
  std::vector<Vector3> spots;
  int owner;     // -1: a free ball
  int expected;  // index into spots
};

TEST_F(PlayerChoiceTest, EveryPlayerNamesTheSameOne) {
  const std::vector<ChoiceCase> cases = {
      {"the nearest to a free ball", {{-8, 0, 0}, {-3, 0, 1}, {-5, 0, 0}}, -1, 1},
      {"the owner, though another is nearer", {{-8, 0, 0}, {-3, 0, 1}, {-20, 0, 0}}, 2, 2},
      {"a tie goes to the one found first", {{-9, 0, 0}, {-5, 0, 4}, {-5, 0, -4}}, -1, 1},
      {"a tie of three", {{0, 0, 6}, {6, 0, 0}, {0, 0, -6}}, -1, 0},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // With play stopped and no kick-off to walk to, nobody moves.
    gm->IsGameReady = c.owner >= 0;
    PlayerPosition::PlayerTurn = false;
    std::vector<Player*> side;
    for (size_t i = 0; i < c.spots.size(); ++i)
      side.push_back(AddPlayer(c.spots[i], PlayerType::DefenderLeft, "Human" + std::to_string(i)));
    if (c.owner >= 0) Give(side[c.owner]);
    Frames();
    for (Player* p : side) EXPECT_EQ(p->ControllablePlayer(), side[c.expected]->transform()) << p->gameObject()->name;
    TearDown();
  }
}

// The earlier of two tied players runs for the ball and gets the highlight;
// the later one, a defender on its spot, stays where it is.
TEST_F(PlayerChoiceTest, OnlyTheChosenOneRunsForTheBall) {
  ballObject->transform()->setPosition({0, 0.158f, 0});
  Player* first = AddPlayer({-5, 0, 4}, PlayerType::DefenderLeft, "First");
  Player* second = AddPlayer({-5, 0, -4}, PlayerType::DefenderRight, "Second");
  Frames(30);
  EXPECT_GT(Position(first).x, -4.6f);
  ExpectAt(Position(second), {-5, 0, -4});
  // The highlight is placed before the frame's run: a frame's step behind.
  ExpectAt(highlight->position(), {Position(first).x, 0.01f, Position(first).z}, 0.06f);
}

TEST_F(PlayerChoiceTest, APlayerTaggedButWithoutTheComponentCanBeTheOne) {
  platform::GameObject* mate = platform::CreateObject("Mate");
  mate->tag = "Player";
  mate->transform()->setPosition({-1, 0, 0});
  Player* p = AddPlayer({-10, 0, 0});
  Frames();
  EXPECT_EQ(p->ControllablePlayer(), mate->transform());
}

}  // namespace
