#pragma once
#include "players/HumanFieldPlayer.h"

// The human field player. Every instance decides on its own which of the
// side is the controllable player (the ball's owner, else the one nearest
// the ball): that one follows the joystick, the touch buttons and the keys
// and draws the buttons; the others take up spots by their position.
// Beyond the shared field player: the keyboard; a half's end freezes it;
// its controls rest while the game is paused or a half is over; it walks
// home only before its own side's kick-off; its shots count in the match's
// tally.
class Player final : public HumanFieldPlayer {
 public:
  static inline bool noControls = false;  // the human side is frozen (a half has ended)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  static constexpr float kShootAbove = 0.5f;  // a key charge above this shoots, else passes

 private:
  void ReadKeys();
  void ChooseHome();

  platform::Vector3 loadedAt_{0};  // where the scene put this player, before anything moved it
};
