/*
 * Links the numbered match fields to loops through tables of member pointers, so a slot index
 * reaches the same match in each table. A derived screen fills the opponents with setOpponents()
 * and the scores and match number with LoadScores(), then calls ShowFlags(), which reads both and
 * must therefore come last.
 */
#include "menus/CupScreen.h"

#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"

using namespace platform;
using S = CupScreen;

// Order matters in these tables: index n stands for match n + 1, the number LoadScores() passes to
// the saved keys.
int S::* const S::kOpponent[Cup::kMatches] = {&S::match1TeamIndex, &S::match2TeamIndex, &S::match3TeamIndex,
                                               &S::match4TeamIndex, &S::match5TeamIndex, &S::match6TeamIndex,
                                               &S::match7TeamIndex};
int S::* const S::kScore1[Cup::kMatches] = {&S::match1score1, &S::match2score1, &S::match3score1, &S::match4score1,
                                             &S::match5score1, &S::match6score1, &S::match7score1};
int S::* const S::kScore2[Cup::kMatches] = {&S::match1score2, &S::match2score2, &S::match3score2, &S::match4score2,
                                             &S::match5score2, &S::match6score2, &S::match7score2};
Ref<GameObject> S::* const S::kFlag[Cup::kMatches] = {&S::flag1, &S::flag2, &S::flag3, &S::flag4,
                                                       &S::flag5, &S::flag6, &S::flag7};

bool S::HasPendingCup() { return Cup::HasPendingCup(); }

int S::CurrentMatchIndex() const { return Cup::CurrentMatchIndex(matchNumber, opponents()); }

Cup::Opponents S::opponents() const {
  Cup::Opponents o{};
  for (int n = 0; n < Cup::kMatches; ++n) o[n] = this->*kOpponent[n];
  return o;
}

void S::setOpponents(const Cup::Opponents& o) {
  for (int n = 0; n < Cup::kMatches; ++n) this->*kOpponent[n] = o[n];
}

void S::LoadScores() {
  for (int n = 0; n < Cup::kMatches; ++n) {
    this->*kScore1[n] = SavedKeys::MatchScoreKey(n + 1, SavedKeys::Side::Player).Get();
    this->*kScore2[n] = SavedKeys::MatchScoreKey(n + 1, SavedKeys::Side::Opponent).Get();
  }
  matchNumber = SavedKeys::matchNumber.Get();
}

void S::ShowFlags(const std::vector<TextureRef>& flags, const TextureRef& placeholder) {
  for (int n = 0; n < Cup::kMatches; ++n) {
    // With matchNumber 4, slot 3 (match 4) passes since 4 > 3, while slot 4 (match 5) stays
    // hidden.
    const bool known = n < 3 || matchNumber > n;
    const int team = this->*kOpponent[n];
    const bool drawn = known && team >= 0 && team < static_cast<int>(flags.size());
    if (drawn) SetLabelImage((this->*kFlag[n]).get(), flags[team]);
    else if (!placeholder.empty()) SetLabelImage((this->*kFlag[n]).get(), placeholder);
    // The label list may be shorter than the slots. A known slot with team -1 gets an empty text,
    // because TeamName() checks its range.
    if (n < static_cast<int>(opponentNames.size()))
      SetLabelText(opponentNames[n].get(), known ? Guimanager::TeamName(true, team) : "");
  }
}
