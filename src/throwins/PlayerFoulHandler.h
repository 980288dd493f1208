#pragma once
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Sequence.h"
#include "players/Player.h"
#include "throwins/FoulHandler.h"

// A human field player's throw-in. The side's first player takes every
// human throw: it holds the ball in its hand, turns with the joystick within
// its touchline's window and throws on the pass button, or by itself after
// five seconds. The three next players take up spots around the throw, and
// the rest stand facing it.
class PlayerFoulHandler : public FoulHandler {
 public:
  platform::TextureRef passButton, passButtonSel;
  bool passButtonPressed = false;
  platform::Rect passButtonRect;  // GUI space (origin top left), computed on the first frame
  std::vector<platform::Ref<platform::Transform>> players;  // every "Player", in find order
  platform::Ref<Player> playerScript;
  platform::Ref<platform::Transform> player1, player2, player3, player4;  // player1 throws
  float foulTime = 0;  // seconds the thrower has held the ball

  platform::Sequence PassTheBall();

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 protected:
  platform::Component* FieldScript() const override { return playerScript.get(); }

 private:
  void TakeUpSpot();
  void Throw();
  void Aim();
  void ReadPassButton();
};
