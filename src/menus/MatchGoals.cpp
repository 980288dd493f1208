/*
 * Rewrites a label every frame from the stored score of one cup match, or destroys the label's
 * object when the player's score reads negative.
 */
#include "menus/MatchGoals.h"

#include "match/LabelText.h"
#include "menus/Cup.h"
#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

using namespace platform;

REGISTER_COMPONENT(MatchGoals) { r.field("matchnumber", &MatchGoals::matchnumber); }

void MatchGoals::Update() {
  int score1 = SavedKeys::MatchScoreKey(matchnumber, SavedKeys::Side::Player).Get();
  int score2 = SavedKeys::MatchScoreKey(matchnumber, SavedKeys::Side::Opponent).Get();
  // Only the player's score is tested, so it alone marks the match as unplayed.
  if (score1 < 0) return Destroy(gameObject());
  SetLabelText(gameObject(), Cup::ScoreText(score1, score2));
}
