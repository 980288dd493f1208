#pragma once
// Small labels of the scene-based flow that show the chosen teams, and the
// scoreboard flags that change sides at half-time.
#include "platform/core/Component.h"

// The player's flag, once.
class flag1script : public platform::Component {
 public:
  void Start() override;
};
// The opponent's flag, once.
class flag2script : public platform::Component {
 public:
  void Start() override;
};
// The player's shirt, kept up to date.
class teamname_script : public platform::Component {
 public:
  void Update() override;
};
// The opponent's shirt, kept up to date.
class tnscript : public platform::Component {
 public:
  void Update() override;
};

// Viewport x of the two scoreboard flags: the first half's left and right.
inline constexpr float kScoreFlagLeft = 0.45f;
inline constexpr float kScoreFlagRight = 0.68f;

// Left in the first half, right in the second.
class scoreFieldFlagePosition : public platform::Component {
 public:
  void Update() override;
};
// Right in the first half, left in the second.
class scorefieldFlagePosition2 : public platform::Component {
 public:
  void Update() override;
};

// A side's team name, as GameManager holds it.
class SideName : public platform::Component {
 public:
  bool opponent = false;
  void Update() override;
};
// Which half the kick-off is for.
class HalfCaption : public platform::Component {
 public:
  void Update() override;
};
