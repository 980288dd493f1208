#pragma once
#include <string>

#include "platform/core/Fields.h"
#include "platform/math/Math.h"

// The match-wide shared state: one plain object for the life of the process.
// Menus write the mode and the teams into it, the match reads and changes it,
// the cup screens read it afterwards. Scene loads never reset it; each entry
// point resets the fields it needs.
class GameManager {
 public:
  // The single instance, built with the defaults below on the first call.
  // Asked many times a frame: after the first call it is a pointer read.
  static GameManager& SharedObject() { return sharedObject ? *sharedObject : Build(); }

  int GameTime = 0;  // match seconds of the current half; a half ends above 2700
  static GameManager* sharedObject;
  std::string playerTeamName = "PlayerTeam";
  std::string playerTeamShortName = "PTM";
  std::string opponentTeamName = "OpponentTeam";
  std::string opponentTeamShortName = "OTM";
  platform::TextureRef playerTeamFlag;
  platform::TextureRef opponentTeamFlag;
  platform::TextureRef playerTeamTexture;
  platform::TextureRef opponentTeamTexture;
  int playerTeamGoals = 0;
  int opponentTeamGoals = 0;
  // A match scene opened before any menu starts as a first half, hence the
  // three true defaults; the scene switches IsGameReady off itself.
  bool IsGameReady = true;
  bool isTimeActive = true;
  bool IsFirstHalf = true;
  bool OpponentMadeFoul = false;
  bool PlayerMadeFoul = false;
  platform::Vector3 foulPosition{0, 0, 0};
  bool isQuickMatch = false;
  int CurrentMatch = 0;

 private:
  GameManager() = default;
  static GameManager& Build();
  friend void ResetGameManagerDefaults();
};
