// Where each line supports and chases: the zone bounds are strict, and the
// support spot follows the slot's offsets inside the touchlines.
#include <gtest/gtest.h>

#include "OpponentFixture.h"

namespace {
using platform::Vector3;

// The z of 10 keeps home distinct from the zone targets: with the ball at z = 0 a chase aims at z
// 0, and a slot 1 support spot lies at z 5 for defenders or 15 for the other lines.
constexpr Vector3 kHome{40, 0, 10};

enum class Routine { Support, Chase };

struct ZoneCase {
  Line line;
  Routine routine;
  float ballX;
  bool inZone;
};

// GoogleTest takes no minus sign or decimal point in a parameter name, so x is written in tenths
// with m for minus: -0.1 gives AtXm1Tenths. Two cases of one line and routine must differ by at
// least a tenth, or their names collide.
std::string ZoneCaseName(const ::testing::TestParamInfo<ZoneCase>& info) {
  const ZoneCase& c = info.param;
  std::string x = std::to_string(static_cast<int>(c.ballX * 10));
  for (char& ch : x)
    if (ch == '-') ch = 'm';
  return std::string(LineName(c.line)) + (c.routine == Routine::Support ? "Support" : "Chase") + "AtX" + x + "Tenths";
}

class Zones : public OpponentFixture, public ::testing::WithParamInterface<ZoneCase> {};

// A free ball, the player alone in its line (slot 1) and standing at home.
TEST_P(Zones, BoundsAreStrict) {
  const ZoneCase& c = GetParam();
  OpponentFieldPlayer* p = Add(c.line, kHome);
  PlaceBall({-80, 0.11f, 0});  // far away while it starts
  Frames();
  // The start-up frame may already have moved the player, so it is put back. No frame runs after
  // this, which makes the target the result of the single call below.
  p->transform()->setPosition(kHome);
  PlaceBall({c.ballX, 0.11f, 0});
  if (c.routine == Routine::Support) p->MoveForward();
  else p->MoveTowardsTheBall();

  Vector3 expected = kHome;
  if (c.inZone) {
    // A defender in slot 1 has offsets 5 and 5, so a ball at x 28.1 gives a support spot of (33.1,
    // 0, 5). With nobody holding the ball, a chase aims straight at the ball's spot on the ground,
    // without the containing distance.
    expected = c.routine == Routine::Support
                   ? Vector3(c.ballX + static_cast<float>(p->xOffset), 0, static_cast<float>(p->zOffset))
                   : Vector3(c.ballX, 0, 0);
  }
  ExpectNear(p->targetPosition, expected);
}

// A value on a bound must fail and one a tenth inside must pass. Support and chase zones differ
// for strikers: support runs from -30 to 30, chasing from -55 to 0, so a ball at x 0 is supported
// but not chased.
INSTANTIATE_TEST_SUITE_P(
    Lines, Zones,
    ::testing::Values(ZoneCase{Line::Defender, Routine::Support, 28, false},
                      ZoneCase{Line::Defender, Routine::Support, 28.1f, true},
                      ZoneCase{Line::Defender, Routine::Support, 54, true},
                      ZoneCase{Line::Defender, Routine::Chase, 28, false},
                      ZoneCase{Line::Defender, Routine::Chase, 28.1f, true},
                      ZoneCase{Line::Defender, Routine::Chase, 0, false},
                      ZoneCase{Line::Midfielder, Routine::Support, 30, false},
                      ZoneCase{Line::Midfielder, Routine::Support, -30, false},
                      ZoneCase{Line::Midfielder, Routine::Support, 29.9f, true},
                      ZoneCase{Line::Midfielder, Routine::Support, -29.9f, true},
                      ZoneCase{Line::Midfielder, Routine::Chase, 30, false},
                      ZoneCase{Line::Midfielder, Routine::Chase, -30, false},
                      ZoneCase{Line::Midfielder, Routine::Chase, 0, true},
                      ZoneCase{Line::Striker, Routine::Support, 30, false},
                      ZoneCase{Line::Striker, Routine::Support, -30, false},
                      ZoneCase{Line::Striker, Routine::Support, 0, true},
                      ZoneCase{Line::Striker, Routine::Chase, 0, false},
                      ZoneCase{Line::Striker, Routine::Chase, -55, false},
                      ZoneCase{Line::Striker, Routine::Chase, -0.1f, true},
                      ZoneCase{Line::Striker, Routine::Chase, -54.9f, true},
                      ZoneCase{Line::Striker, Routine::Chase, 10, false}),
    ZoneCaseName);

class PlayStopped : public OpponentFixture, public ::testing::WithParamInterface<Line> {};

TEST_P(PlayStopped, SupportAndChaseHeadHome) {
  OpponentFieldPlayer* p = Add(GetParam(), kHome);
  Frames();
  gm->IsGameReady = false;
  // Inside the line's zones, free.
  PlaceBall({GetParam() == Line::Defender ? 35.0f : -10.0f, 0.11f, 0});
  // The stopped game has to win over the zone. Otherwise a defender's support spot here would be
  // (35 + 5, 0, 5), which shares its x with home and differs only in z.
  p->MoveForward();
  ExpectNear(p->targetPosition, kHome);
  p->MoveTowardsTheBall();
  ExpectNear(p->targetPosition, kHome);
}

INSTANTIATE_TEST_SUITE_P(Lines, PlayStopped, ::testing::Values(Line::Defender, Line::Midfielder, Line::Striker),
                         [](const auto& info) { return std::string(LineName(info.param)); });

struct TouchlineCase {
  Line line;
  int zOffset;
  float ballZ;
  float expectedZ;
};

class SupportTouchline : public OpponentFixture, public ::testing::WithParamInterface<TouchlineCase> {};

// The offset spot must lie strictly inside z = +-37, else the ball's own z is used.
TEST_P(SupportTouchline, KeepsTheTargetInside) {
  const TouchlineCase& c = GetParam();
  const float ballX = c.line == Line::Defender ? 40 : 0;
  OpponentFieldPlayer* p = Add(c.line, {ballX + 20, 0, 0});
  Frames();
  // Set after the start-up frame, because claiming a slot writes the offsets and would replace
  // this value.
  p->zOffset = c.zOffset;
  PlaceBall({ballX, 0.11f, c.ballZ});
  p->MoveForward();
  EXPECT_FLOAT_EQ(p->targetPosition.z, c.expectedZ);
}

// With offset 5, a ball at z 32 would put the spot at exactly 37, so the target falls back to 32;
// from 31.5 the spot is 36.5 and stands. The negative offsets check the same limit on the other
// touchline.
INSTANTIATE_TEST_SUITE_P(Lines, SupportTouchline,
                         ::testing::Values(TouchlineCase{Line::Defender, 5, 32, 32},
                                           TouchlineCase{Line::Defender, 5, 31.5f, 36.5f},
                                           TouchlineCase{Line::Defender, -5, -32, -32},
                                           TouchlineCase{Line::Defender, -5, -31.5f, -36.5f},
                                           TouchlineCase{Line::Midfielder, 15, 22, 22},
                                           TouchlineCase{Line::Midfielder, -15, -21.5f, -36.5f},
                                           TouchlineCase{Line::Striker, -15, -22, -22},
                                           TouchlineCase{Line::Striker, 15, 21.5f, 36.5f}));

enum class Holder { Nobody, SameName, OtherName };

struct PossessionCase {
  Line line;
  Holder holder;
  float expectedDx;  // target x minus ball x, for xOffset 5
};

class SupportPossession : public OpponentFixture, public ::testing::WithParamInterface<PossessionCase> {};

// Middle and front lines run ahead of the ball (toward -x) when their side
// holds it; defenders never look at who holds it.
TEST_P(SupportPossession, ShiftsTheSpot) {
  const PossessionCase& c = GetParam();
  const float ballX = c.line == Line::Defender ? 40 : 0;
  OpponentFieldPlayer* p = Add(c.line, {ballX + 20, 0, 0});
  platform::Transform* mate = AddHuman({ballX, 0, 0}, c.holder == Holder::SameName ? kTeamName : "Human");
  Frames();
  p->xOffset = 5;
  PlaceBall({ballX, 0.11f, 0});
  // The owner is set after the start-up frame, since the ball's first frame clears any owner.
  if (c.holder != Holder::Nobody) ball->ownerPlayer = mate;
  p->MoveForward();
  EXPECT_FLOAT_EQ(p->targetPosition.x - ballX, c.expectedDx);
}

// For a ball at x 0 and xOffset 5, a midfielder's spot moves from 5 to -5 once its own side has
// the ball. The defender row keeps +5 with the same kind of holder.
INSTANTIATE_TEST_SUITE_P(Lines, SupportPossession,
                         ::testing::Values(PossessionCase{Line::Midfielder, Holder::SameName, -5},
                                           PossessionCase{Line::Midfielder, Holder::OtherName, 5},
                                           PossessionCase{Line::Midfielder, Holder::Nobody, 5},
                                           PossessionCase{Line::Striker, Holder::SameName, -5},
                                           PossessionCase{Line::Striker, Holder::OtherName, 5},
                                           PossessionCase{Line::Defender, Holder::SameName, 5}));

}  // namespace
