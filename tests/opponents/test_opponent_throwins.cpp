// During a throw-in the midfielders hand over to their throw-in handler;
// the other lines, and a midfielder without a handler, stand facing the ball.
#include <gtest/gtest.h>

#include <memory>

#include "OpponentFixture.h"
#include "platform/core/Registry.h"

namespace {
using platform::Component;
using platform::Vector3;

// Used only when the real handler is not linked in: a component under the
// handler's name that does nothing.
class StandInThrowInHandler : public Component {};

Component* AddThrowInHandler(platform::GameObject* go) {
  auto& registry = platform::ComponentRegistry::Get();
  if (!registry.find("OpponentFoulHandler")) platform::RegisterComponent<StandInThrowInHandler>("OpponentFoulHandler");
  const platform::ComponentType* type = registry.find("OpponentFoulHandler");
  Component* handler = go->attach(type->make(), type);
  handler->setEnabled(false);
  return handler;
}

TEST_F(OpponentFixture, AMidfielderHandsTheThrowInToItsHandler) {
  OpponentFieldPlayer* mid = Add(Line::Midfielder, {0, 0, 0});
  Component* handler = AddThrowInHandler(mid->gameObject());
  Frames();
  gm->PlayerMadeFoul = true;
  Frames();
  EXPECT_FALSE(mid->enabled());
  EXPECT_TRUE(handler->enabled());
}

struct HoldCase {
  Line line;
  bool foulByHuman;
};

class ThrowInHold : public OpponentFixture, public ::testing::WithParamInterface<HoldCase> {};

// Facing the ball, idle, no pick-up even with the ball at its feet, no timer
// running; play picks up again once the flags clear.
TEST_P(ThrowInHold, StandsFacingTheBall) {
  const HoldCase& c = GetParam();
  const Vector3 at{c.line == Line::Defender ? 40.0f : 0.0f, 0, 0};
  OpponentFieldPlayer* p = Add(c.line, at, 90);
  WithClips(p->gameObject());
  At(5);
  Frames();
  p->transform()->setPosition(at);
  p->timeToPass = 2;
  p->waitForPass = 1;
  PlaceBall(at + Vector3(-0.3f, 0.11f, 0.2f));  // within reach, behind it
  (c.foulByHuman ? gm->PlayerMadeFoul : gm->OpponentMadeFoul) = true;
  Frames(10);

  EXPECT_TRUE(p->enabled());
  EXPECT_FALSE(ball->ownerPlayer);
  ExpectNear(Position(p), at);
  ExpectNear(p->transform()->forward(), platform::Normalized(BallPosition() - at));
  EXPECT_TRUE(Clips(p)->IsPlaying("reposo"));
  EXPECT_EQ(p->timeToPass, 2);
  EXPECT_EQ(p->waitForPass, 1);

  gm->PlayerMadeFoul = gm->OpponentMadeFoul = false;
  Frames();
  EXPECT_LT(p->timeToPass, 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, ThrowInHold,
                         ::testing::Values(HoldCase{Line::Defender, true}, HoldCase{Line::Defender, false},
                                           HoldCase{Line::Striker, true}, HoldCase{Line::Striker, false},
                                           // No handler on its object: nothing would switch it back on.
                                           HoldCase{Line::Midfielder, true}),
                         [](const auto& info) {
                           return std::string(LineName(info.param.line)) +
                                  (info.param.foulByHuman ? "ComputerThrows" : "HumanThrows");
                         });

}  // namespace
