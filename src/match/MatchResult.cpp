/*
 * Rewrites a score label from the shared goal counts on every fixed step, and paints it red when a
 * label that shows the human side finds that side trailing.
 */
#include "match/MatchResult.h"

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

REGISTER_COMPONENT(MatchResult) {
  r.field("ourTeamScore", &MatchResult::ourTeamScore).field("opponentTeamScore", &MatchResult::opponentTeamScore);
}

namespace {
const platform::Color kBehind{1, 0, 0, 1};

// A label may carry its text as either kind of component, so both are tried; one with neither is
// left as it is.
void SetLabelColor(platform::GameObject* label, platform::Color c) {
  if (auto* t = label->GetComponent<platform::ScreenText>()) t->color = c;
  if (auto* t = label->GetComponent<platform::ui::Text>()) t->color = c;
}
}  // namespace

// With both flags set, counts of 1 and 4 give "1 - 04" and 1 and 12 give "1 - 12". Otherwise one
// unpadded number comes back, the computer's unless `ours` is set.
std::string MatchResult::ResultText(bool ours, bool theirs, int human, int computer) {
  if (ours && theirs) return std::to_string(human) + " - " + (computer <= 9 ? "0" : "") + std::to_string(computer);
  return std::to_string(ours ? human : computer);
}

void MatchResult::FixedUpdate() {
  const GameManager& gm = GameManager::SharedObject();
  // Red stays once set: the label shows how the match went for the player.
  if (ourTeamScore && gm.playerTeamGoals < gm.opponentTeamGoals) SetLabelColor(gameObject(), kBehind);
  SetLabelText(gameObject(), ResultText(ourTeamScore, opponentTeamScore, gm.playerTeamGoals, gm.opponentTeamGoals));
}
