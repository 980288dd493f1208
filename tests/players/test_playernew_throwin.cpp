// The stamina player at a throw-in: the handler stands in for the Player
// beside it, and when the throw is over control comes back to the stamina
// player, not to that Player.
#include "players/Playernew.h"
#include "throwins/ThrowInFixture.h"

namespace {

class PlayernewThrowInTest : public ThrowInFixture {
 protected:
  struct Stamina {
    Playernew* driver;
    Player* field;  // null when the object has none
    PlayerFoulHandler* handler;
  };
  Stamina AddStamina(const std::string& name, platform::Vector3 at, bool withPlayer) {
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = "Player";
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, 90, 0});
    WithClips(go);
    Stamina s{go->AddComponent<Playernew>(), nullptr, nullptr};
    if (withPlayer) {
      s.field = go->AddComponent<Player>();
      s.field->setEnabled(false);
    }
    s.handler = go->AddComponent<PlayerFoulHandler>();
    Fill(s.handler, AddHand(go));
    return s;
  }
};

TEST_F(PlayernewThrowInTest, ControlComesBackToTheStaminaPlayer) {
  Stamina s = AddStamina("HomeAttackerLeft", {-1, 0, 0}, true);
  AddComputerSide();
  Frames();
  gm->PlayerMadeFoul = true;  // the computer's throw
  Frames(2);
  EXPECT_TRUE(s.handler->enabled());
  EXPECT_FALSE(s.field->enabled());
  EXPECT_TRUE(s.driver->enabled());

  gm->PlayerMadeFoul = false;
  Frames(3);
  EXPECT_FALSE(s.handler->enabled());
  EXPECT_FALSE(s.field->enabled());
  EXPECT_TRUE(s.driver->enabled());
  // The Player was switched off the frame it was switched on: it never ran.
  EXPECT_EQ(s.field->sprintButtonRect.width, 0);

  // And the stamina player steers again.
  ballObject->transform()->setPosition({-1.5f, 0.16f, 0});
  Frames();
  const platform::Vector3 before = Position(s.driver);
  Hold(1);
  Run(0.5f);
  EXPECT_GT(Position(s.driver).x, before.x + 0.5f);
}

TEST_F(PlayernewThrowInTest, WithoutAPlayerBesideItNothingIsHandedOver) {
  Stamina s = AddStamina("HomeAttackerLeft", {-1, 0, 0}, false);
  AddComputerSide();
  Frames();
  gm->PlayerMadeFoul = true;
  Frames(2);
  EXPECT_FALSE(s.handler->enabled());
  EXPECT_TRUE(s.driver->enabled());
}

}  // namespace
