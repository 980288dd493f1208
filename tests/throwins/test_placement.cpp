// While a throw-in pends, both sides' field behaviours hand over to their
// handlers, which put the thrower's team-mates and the other side on their
// spots around the throw.
#include <gtest/gtest.h>

#include "ThrowInFixture.h"

namespace {
using platform::Vector3;

using Placement = ThrowInFixture;

// The hand-over covers both sides, whichever one throws, and takes a single frame after the
// crossing.
TEST_F(Placement, BothSidesHandOverToTheirHandlers) {
  AddBothSides();
  Frames();
  Cross({20, 0.2f, 38}, "Player");
  Frames();
  for (const Human& h : humans) {
    EXPECT_FALSE(h.field->enabled());
    EXPECT_TRUE(h.handler->enabled());
  }
  for (const Midfielder& m : computer) {
    EXPECT_FALSE(m.field->enabled());
    EXPECT_TRUE(m.handler->enabled());
  }
}

// One player's expected place for one throw-in. The crossing and the last owner set up the throw;
// human and mate pick the player to check.
struct SpotCase {
  const char* name;
  Vector3 crossing;
  const char* lastOwnerTag;  // "Player": the computer throws
  bool human;                // whose team-mate
  // The thrower is at index 0 of each side, so mate 0 is found at index 1.
  int mate;                  // 0: player2
  // In world coordinates. The z offset from the throw turns with the line, the x offset does not:
  // the human player2 stands at (-3, -8) from a computer throw at z = 37.5, giving (17, 29.5) for
  // x = 20, and at (-3, +8) from one at z = -37.5, giving (-13, -29.5) for x = -10.
  Vector3 spot;
};

class Spots : public ThrowInFixture, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(Spots, TeamMatesStandOnTheirSpotsFacingTheThrow) {
  const SpotCase& c = GetParam();
  AddBothSides();
  Frames();
  Cross(c.crossing, c.lastOwnerTag);
  // The computer's ball leaves on frame 37, so after five frames the throw-in is still pending and
  // nobody has gone back to open play.
  Frames(5);  // still before the computer's throw leaves
  ASSERT_TRUE(Pending());
  // The two handler types share no pointer type that the conditional could pick by itself, so one
  // branch is cast to the common base and the other converts to match.
  const platform::Component* p = c.human ? static_cast<platform::Component*>(humans[c.mate + 1].handler)
                                         : computer[c.mate + 1].handler;
  ExpectAt(Position(p), c.spot);
  // Both points lie on the ground, so the direction between them is level and can be compared with
  // forward as it is.
  ExpectAt(p->transform()->forward(), platform::Normalized(gm->foulPosition - c.spot));
  EXPECT_TRUE(Playing(p, "reposo"));
}

// (20, y, 38) gives the spot (20, 0, 37.5), the pitch toward -z; (-10, y, -38) the other line.
INSTANTIATE_TEST_SUITE_P(
    Table, Spots,
    ::testing::Values(SpotCase{"ComputerThrowsComputer2", {20, 0.2f, 38}, "Player", false, 0, {20, 0, 31.5f}},
                      SpotCase{"ComputerThrowsComputer3", {20, 0.2f, 38}, "Player", false, 1, {26, 0, 33.5f}},
                      SpotCase{"ComputerThrowsComputer4", {20, 0.2f, 38}, "Player", false, 2, {14, 0, 33.5f}},
                      SpotCase{"ComputerThrowsHuman2", {20, 0.2f, 38}, "Player", true, 0, {17, 0, 29.5f}},
                      SpotCase{"ComputerThrowsHuman3", {20, 0.2f, 38}, "Player", true, 1, {25, 0, 29.5f}},
                      SpotCase{"ComputerThrowsHuman4", {20, 0.2f, 38}, "Player", true, 2, {15, 0, 29.5f}},
                      SpotCase{"HumanThrowsHuman2", {20, 0.2f, 38}, "", true, 0, {20, 0, 27.5f}},
                      SpotCase{"HumanThrowsHuman3", {20, 0.2f, 38}, "", true, 1, {28, 0, 29.5f}},
                      SpotCase{"HumanThrowsHuman4", {20, 0.2f, 38}, "", true, 2, {12, 0, 29.5f}},
                      SpotCase{"HumanThrowsComputer2", {20, 0.2f, 38}, "", false, 0, {17, 0, 33.5f}},
                      SpotCase{"HumanThrowsComputer3", {20, 0.2f, 38}, "", false, 1, {25, 0, 33.5f}},
                      SpotCase{"HumanThrowsComputer4", {20, 0.2f, 38}, "", false, 2, {15, 0, 33.5f}},
                      SpotCase{"OtherLineComputer2", {-10, 0.2f, -38}, "Player", false, 0, {-10, 0, -31.5f}},
                      SpotCase{"OtherLineHuman2", {-10, 0.2f, -38}, "Player", true, 0, {-13, 0, -29.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A human player beyond the thrower and its three team-mates has no spot of its own: it stops
// where it was, turns to the throw and idles.
TEST_F(Placement, TheRestOfTheHumanSideStandsFacingTheThrow) {
  AddBothSides();
  Human fifth = AddHuman("HomeDefenderLeft", {-32, 0, 10});
  Frames();
  // Taken after a frame of open play and before the crossing, so any move made by the handler
  // would show up as a difference.
  const Vector3 at = Position(fifth.handler);
  Cross({20, 0.2f, 38}, "");
  Frames(3);
  ExpectAt(Position(fifth.handler), at);
  ExpectAt(fifth.handler->transform()->forward(), platform::Normalized(gm->foulPosition - at));
  EXPECT_TRUE(Playing(fifth.handler, "reposo"));
}

// Each side's thrower stands where it is while the other side throws.
TEST_F(Placement, TheOtherSidesThrowerWaitsFacingTheThrow) {
  AddBothSides();
  Frames();
  // Read before the crossing: this is where the human thrower must still be once its handler has
  // taken over.
  const Vector3 human1 = Position(humans[0].handler);
  Cross({20, 0.2f, 38}, "Player");  // the computer throws
  Frames(3);
  ExpectAt(Position(humans[0].handler), human1);
  ExpectAt(humans[0].handler->transform()->forward(), platform::Normalized(gm->foulPosition - human1));
  EXPECT_TRUE(Playing(humans[0].handler, "reposo"));

  // With the three frames above that makes 63, well past the 37 the computer's throw needs, and
  // open play has resumed.
  Frames(60);  // that throw is over
  ASSERT_FALSE(Pending());
  // Read afresh, since the computer's thrower went to the touchline for its own throw and has been
  // back in open play since.
  const Vector3 computer1 = Position(computer[0].handler);
  // The tag is not "Player", so the throw passes to the human side, this time on the other line.
  Cross({-10, 0.2f, -38}, "AIStriker");  // the human side throws
  Frames(3);
  ExpectAt(Position(computer[0].handler), computer1);
  ExpectAt(computer[0].handler->transform()->forward(), platform::Normalized(gm->foulPosition - computer1));
  EXPECT_TRUE(Playing(computer[0].handler, "reposo"));
  // Proves that the human side really is throwing, so the computer's thrower was checked as the
  // one who waits.
  EXPECT_EQ(BallOwner(), humans[0].hand);
}

}  // namespace
