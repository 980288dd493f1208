// The cup's draw: the group-mates first, match 4 from the partner group, the
// rest from the right half of the draw, and seven different opponents.
#include "menus/Cup.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace {

struct DrawCase {
  int player;
  Cup::Opponents groupMates;  // only the first three are checked
  int partnerFirst;
  int halfLo, halfHi;         // where match 5 comes from
};

class CupDraw : public ::testing::TestWithParam<DrawCase> {};

void ExpectDistinct(const Cup::Opponents& o, int player) {
  std::set<int> seen(o.begin(), o.end());
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.count(player), 0u);
  for (int t : o) {
    EXPECT_GE(t, 0);
    EXPECT_LT(t, Cup::kTeams);
  }
}

TEST_P(CupDraw, GroupMatesThenPartnerGroupThenTheRestAllDifferent) {
  const DrawCase& c = GetParam();
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    Cup::Opponents o;
    o.fill(Cup::kNotDrawn);
    Cup::Draw(*Cup::GroupOf(c.player), c.player, o);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(o[k], c.groupMates[k]) << "seed " << seed;
    EXPECT_GE(o[3], c.partnerFirst);
    EXPECT_LT(o[3], c.partnerFirst + 4);
    EXPECT_GE(o[4], c.halfLo);
    EXPECT_LT(o[4], c.halfHi);
    ExpectDistinct(o, c.player);
  }
}

// Backing out of the cup panel and coming back keeps 1 to 3 and 5 to 7 and
// draws match 4 again: it must miss a kept 5 to 7 from the partner group.
TEST_P(CupDraw, ARedrawOfMatchFourMissesTheKeptKnockoutOpponents) {
  const DrawCase& c = GetParam();
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    Cup::Opponents o;
    o.fill(Cup::kNotDrawn);
    Cup::Draw(*Cup::GroupOf(c.player), c.player, o);
    // The worst case: three of the partner group already hold 5 to 7.
    o[4] = c.partnerFirst;
    o[5] = c.partnerFirst + 1;
    o[6] = c.partnerFirst + 2;
    Cup::Draw(*Cup::GroupOf(c.player), c.player, o);
    EXPECT_EQ(o[3], c.partnerFirst + 3) << "seed " << seed;
    ExpectDistinct(o, c.player);
  }
}

INSTANTIATE_TEST_SUITE_P(Teams, CupDraw,
                         ::testing::Values(DrawCase{0, {1, 2, 3}, 4, 0, 16}, DrawCase{5, {4, 6, 7}, 0, 0, 16},
                                           DrawCase{30, {28, 29, 31}, 24, 16, 32},
                                           DrawCase{17, {16, 18, 19}, 20, 16, 32}),
                         [](const auto& info) { return "Team" + std::to_string(info.param.player); });

TEST(CupGroups, TeamsOutsideTheCupHaveNoGroup) {
  EXPECT_EQ(Cup::GroupOf(-1), nullptr);
  EXPECT_EQ(Cup::GroupOf(32), nullptr);
  EXPECT_STREQ(Cup::GroupOf(31)->letter, "H");
  EXPECT_STREQ(Cup::GroupByLetter('C').letter, "C");
}

TEST(CupSchedule, TheNextOpponentFallsBackToTeamOneOutsideTheSevenMatches) {
  const Cup::Opponents o{10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(Cup::CurrentMatchIndex(1, o), 10);
  EXPECT_EQ(Cup::CurrentMatchIndex(7, o), 16);
  EXPECT_EQ(Cup::CurrentMatchIndex(0, o), 1);
  EXPECT_EQ(Cup::CurrentMatchIndex(8, o), 1);
}

TEST(CupSchedule, ScoresAreZeroPaddedToTwoDigits) {
  EXPECT_EQ(Cup::ScoreText(2, 1), "02 - 01");
  EXPECT_EQ(Cup::ScoreText(12, 3), "12 - 03");
  EXPECT_EQ(Cup::ScoreText(0, 10), "00 - 10");
}

}  // namespace
