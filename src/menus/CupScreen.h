#pragma once
// What both cup screens hold and do alike: the seven opponents, their
// scores and the next match as the screen loaded them, the seven flag
// slots, and the steps of the cup entry they share.
#include <string>
#include <vector>

#include "menus/Cup.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"

class CupScreen : public platform::Component {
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

  // "HasPendingCup" reads 1 (needs no screen).
  static bool HasPendingCup();
  // The opponent of match `matchNumber`, or team 1 outside 1..7.
  int CurrentMatchIndex() const;

  // Matches 1..7 by number: the fields above as a table.
  static int CupScreen::* const kOpponent[Cup::kMatches];
  static int CupScreen::* const kScore1[Cup::kMatches];
  static int CupScreen::* const kScore2[Cup::kMatches];
  static platform::Ref<platform::GameObject> CupScreen::* const kFlag[Cup::kMatches];

  // The fields every cup screen shows in scene files, for its registration.
  template <class T>
  static void RegisterFields(platform::TypeBuilder<T>& r);

 protected:
  Cup::Opponents opponents() const;
  void setOpponents(const Cup::Opponents& o);
  // The stored cup's scores and next match, as the screen shows them.
  void LoadScores();
  // Matches 1 to 3 always show their flag, each knockout once the player has
  // reached it; any other slot shows `placeholder` (empty: what the scene gave it).
  void ShowFlags(const std::vector<platform::TextureRef>& flags, const platform::TextureRef& placeholder);
};

template <class T>
void CupScreen::RegisterFields(platform::TypeBuilder<T>& r) {
  for (int n = 0; n < Cup::kMatches; ++n) {
    const std::string m = "match" + std::to_string(n + 1);
    r.field((m + "TeamIndex").c_str(), static_cast<int T::*>(kOpponent[n]))
        .field((m + "score1").c_str(), static_cast<int T::*>(kScore1[n]))
        .field((m + "score2").c_str(), static_cast<int T::*>(kScore2[n]))
        .field(("flag" + std::to_string(n + 1)).c_str(), static_cast<platform::Ref<platform::GameObject> T::*>(kFlag[n]));
  }
  r.field("teamGroup", static_cast<std::string T::*>(&CupScreen::teamGroup))
      .field("matchNumber", static_cast<int T::*>(&CupScreen::matchNumber))
      .field("opponentNames",
             static_cast<std::vector<platform::Ref<platform::GameObject>> T::*>(&CupScreen::opponentNames));
}
