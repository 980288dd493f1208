#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class Guimanager;

// The main menu's cup panel: each time it opens it resumes the stored cup or
// draws a new one, shows the seven opponents' flags as far as the player has
// come, and names the next opponent for the kick-off.
class GroupMatches : public platform::Component {
 public:
  int match1TeamIndex = -1, match2TeamIndex = -1, match3TeamIndex = -1, match4TeamIndex = -1, match5TeamIndex = -1,
      match6TeamIndex = -1, match7TeamIndex = -1;
  std::string teamGroup;
  int match1score1 = 0, match2score1 = 0, match3score1 = 0, match4score1 = 0, match5score1 = 0, match6score1 = 0,
      match7score1 = 0;
  int match1score2 = 0, match2score2 = 0, match3score2 = 0, match4score2 = 0, match5score2 = 0, match6score2 = 0,
      match7score2 = 0;
  int matchNumber = 1;
  platform::Ref<platform::GameObject> flag1, flag2, flag3, flag4, flag5, flag6, flag7;
  // Labels naming each slot's opponent once its flag shows (optional).
  std::vector<platform::Ref<platform::GameObject>> opponentNames;
  // Shown in a slot whose match is not drawn yet.
  platform::TextureRef placeholder;
  platform::Ref<Guimanager> guimanager;

  void OnEnable() override;

  static bool HasPendingCup();
  int CurrentMatchIndex() const;

  // Matches 1..7 by number: the fields above as a table.
  static int GroupMatches::* const kOpponent[7];
  static int GroupMatches::* const kScore1[7];
  static int GroupMatches::* const kScore2[7];
  static platform::Ref<platform::GameObject> GroupMatches::* const kFlag[7];

 private:
  void DrawNewCup(int playerTeam);
  void ShowFlags();
};
