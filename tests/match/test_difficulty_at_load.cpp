// The difficulty as the match scene takes it when it loads: one row of
// factors per level on the computer side's speed and waits, its keeper's
// dives and reach, and the human side's tackle distance. Normal is the game's
// own tuning.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>

#include "content/MatchArt.h"
#include "content/TeamsFixture.h"
#include "goalkeepers/OpponentGolie.h"
#include "goalkeepers/PlayerGolie.h"
#include "match/MatchSettings.h"
#include "menus/SavedKeys.h"
#include "opponents/AI_DefenderScript.h"
#include "opponents/AI_MidfielderScript.h"
#include "opponents/AI_Striker.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "players/Player.h"

namespace {
using namespace platform;

struct LevelCase {
  const char* stored;    // the settings store's "difficulty"
  const char* override;  // `--difficulty`, or ""
  Difficulty level;
};
std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << c.stored << "/" << c.override; }

class DifficultyAtLoad : public ::testing::TestWithParam<LevelCase> {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime& rt = Runtime::Get();
    rt.Reset();
    rt.assetRoot = std::string(PITCHSIDE_SOURCE_DIR) + "/assets";
    content::SetTeamsForTesting(content::testing::RepoTeams());
    content::RegisterContentArt(content::CurrentSides());
  }
  void TearDown() override {
    Runtime::Get().Reset();
    content::SetTeamsForTesting(std::nullopt);
  }
  static void Load() {
    Runtime& rt = Runtime::Get();
    std::string error;
    ASSERT_TRUE(rt.loadBuildList());
    ASSERT_TRUE(rt.LoadSceneNow("MatchScene", &error)) << error;
    rt.Frame(1.0f / 60);  // every component has started
  }
};

TEST(DifficultyTable, NormalIsTheGamesOwnTuning) {
  const DifficultyScale& normal = kDifficulties[static_cast<size_t>(Difficulty::Normal)];
  EXPECT_EQ(normal.level, Difficulty::Normal);
  for (float f : {normal.runSpeed, normal.reaction, normal.diveSpeed, normal.keeperReach, normal.tackleReach})
    EXPECT_EQ(f, 1.0f);
  // Each level is harder than the one before on every count.
  for (size_t i = 1; i < kDifficulties.size(); ++i) {
    const DifficultyScale &easier = kDifficulties[i - 1], &harder = kDifficulties[i];
    EXPECT_LT(easier.runSpeed, harder.runSpeed);
    EXPECT_GT(easier.reaction, harder.reaction);
    EXPECT_LT(easier.diveSpeed, harder.diveSpeed);
    EXPECT_LT(easier.keeperReach, harder.keeperReach);
    EXPECT_GT(easier.tackleReach, harder.tackleReach);
  }
}

TEST_P(DifficultyAtLoad, TheMatchTakesTheLevelsValues) {
  const LevelCase& c = GetParam();
  SavedKeys::difficulty.Set(c.stored);
  match_settings::SetOverrides(c.override, "");
  Load();
  const DifficultyScale& f = kDifficulties[static_cast<size_t>(c.level)];
  ASSERT_EQ(match_settings::CurrentDifficulty(), c.level);

  // The computer's field players: the scene's moveSpeed 6, a press after 4 s
  // (defenders) or 3 s of chasing, a 5 s hold after a tackle.
  std::vector<OpponentFieldPlayer*> all;
  for (auto* p : FindObjectsOfType<AI_DefenderScript>()) all.push_back(p);
  const size_t defenders = all.size();
  for (auto* p : FindObjectsOfType<AI_MidfielderScript>()) all.push_back(p);
  for (auto* p : FindObjectsOfType<AI_Striker>()) all.push_back(p);
  ASSERT_GT(defenders, 0u);
  ASSERT_GT(all.size(), defenders);
  for (size_t i = 0; i < all.size(); ++i) {
    OpponentFieldPlayer* p = all[i];
    EXPECT_EQ(p->moveSpeed, 6);
    EXPECT_FLOAT_EQ(p->RunSpeed(), 6 * f.runSpeed) << p->gameObject()->name;
    EXPECT_FLOAT_EQ(p->PressWait(), (i < defenders ? 4.0f : 3.0f) * f.reaction);
    EXPECT_FLOAT_EQ(p->TackleHold(), 5 * f.reaction);
  }

  // The computer keeper: dives at 2 a second, reacts to a shot within 5, catches within 2.5.
  auto* keeper = FindObjectOfType<OpponentGolie>();
  ASSERT_NE(keeper, nullptr);
  for (const DiveRow& row : keeper->rules().dives) EXPECT_FLOAT_EQ(std::fabs(row.speed), 2 * f.diveSpeed);
  EXPECT_FLOAT_EQ(keeper->rules().shotReach, 5 * f.keeperReach);
  EXPECT_FLOAT_EQ(keeper->rules().catchReach, 2.5f * f.keeperReach);
  // The human side's keeper plays as he always does.
  auto* ours = FindObjectOfType<PlayerGolie>();
  ASSERT_NE(ours, nullptr);
  EXPECT_FLOAT_EQ(ours->rules().shotReach, kPlayerGolieRules.shotReach);
  EXPECT_FLOAT_EQ(ours->rules().dives[1].speed, kPlayerGolieRules.dives[1].speed);

  // The human side tackles within 1.
  const auto humans = FindObjectsOfType<Player>();
  ASSERT_FALSE(humans.empty());
  for (Player* p : humans) EXPECT_FLOAT_EQ(p->tackleRange, 1 * f.tackleReach);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DifficultyAtLoad,
    ::testing::Values(LevelCase{"easy", "", Difficulty::Easy}, LevelCase{"normal", "", Difficulty::Normal},
                      LevelCase{"hard", "", Difficulty::Hard}, LevelCase{"", "", Difficulty::Normal},
                      LevelCase{"HARD", "", Difficulty::Normal}, LevelCase{"easy", "hard", Difficulty::Hard}),
    [](const auto& info) {
      const LevelCase& c = info.param;
      std::string name =
          std::string(*c.stored ? c.stored : "unset") + (*c.override ? std::string("_run_") + c.override : "");
      for (char& ch : name) ch = ch == '_' || std::isalnum(static_cast<unsigned char>(ch)) ? ch : 'x';
      return name;
    });

}  // namespace
