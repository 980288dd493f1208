// The score and result labels, on screen texts and canvas texts alike.
#include "match/MatchResult.h"
#include "match/ScoreFieldController.h"
#include "test_hud_fixture.h"

namespace {

// These tests skip BuildHud: each makes a single label with its own controller, and the goals in
// `gm` drive it.
class HudLabelsTest : public HudFixture {
 protected:
  // Physics steps drive these labels: a few frames make sure one has run.
  void Steps() { Frames(3); }
};

// `ours` and `theirs` choose the counts shown. With both, the computer's count has at least two
// digits: 1 and 0 give "1 - 00", 3 and 10 give "3 - 10". Alone it is not padded, and it is also
// what appears when neither is set.
struct ResultCase {
  bool ours, theirs;
  int human, computer;
  const char* text;
};

TEST_F(HudLabelsTest, ResultTextPadsTheComputersCount) {
  const ResultCase cases[] = {
      {true, true, 3, 10, "3 - 10"}, {true, true, 1, 0, "1 - 00"}, {true, true, 2, 3, "2 - 03"},
      {true, true, 0, 9, "0 - 09"},  {true, false, 2, 3, "2"},      {false, true, 2, 3, "3"},
      {false, false, 2, 3, "3"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets a fresh fixture on top of the framework's own SetUp.
    SetUp();
    platform::GameObject* go = Labelled<platform::ui::Text>("Result");
    auto* result = go->AddComponent<MatchResult>();
    result->ourTeamScore = c.ours;
    result->opponentTeamScore = c.theirs;
    gm->playerTeamGoals = c.human;
    gm->opponentTeamGoals = c.computer;
    Steps();
    EXPECT_EQ(Text(go), c.text);
    TearDown();
  }
}

// The human team's label turns red once it falls behind, and stays red.
TEST_F(HudLabelsTest, ResultTurnsRedWhenBehind) {
  platform::GameObject* go = Labelled<platform::ScreenText>("Result");
  auto* result = go->AddComponent<MatchResult>();
  // Leaves the human count alone on the label; this relies on `ourTeamScore` being on by default.
  result->opponentTeamScore = false;
  auto* text = go->GetComponent<platform::ScreenText>();
  // Read from the label rather than assumed, so the check at 0 - 0 means "unchanged".
  const platform::Color white = text->color;
  Steps();
  EXPECT_EQ(text->color, white);
  gm->opponentTeamGoals = 1;
  Steps();
  EXPECT_EQ(text->color, (platform::Color{1, 0, 0, 1}));
  // Now 2 - 1 ahead: the text must follow to "2" while the colour stays red.
  gm->playerTeamGoals = 2;
  Steps();
  EXPECT_EQ(text->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(text->text, "2");
}

// A label showing both counts keeps its x and swaps their order in the second half. A label with
// one count moves to 0.54 on the left or 0.585 on the right: the human's is left in the first half
// and right in the second, the computer's the reverse.
struct FieldCase {
  bool playerGoals, oppositeGoals, firstHalf;
  const char* text;
  float x;  // the label's viewport x afterwards
};

// Human 2, computer 1, a label placed at x 0.3.
TEST_F(HudLabelsTest, ScoreFieldFollowsTheSidesOfTheView) {
  const FieldCase cases[] = {
      {true, true, true, "2 - 1", 0.3f},   {true, true, false, "1 - 2", 0.3f},
      {true, false, true, "2", 0.54f},     {true, false, false, "2", 0.585f},
      {false, true, true, "1", 0.585f},    {false, true, false, "1", 0.54f},
      {false, false, true, "before", 0.3f},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.firstHalf ? " first half" : " second half"));
    SetUp();
    platform::GameObject* go = Labelled<platform::ScreenText>("Score");
    // A marker text: the row with neither flag expects it back, proving that the controller wrote
    // nothing.
    go->GetComponent<platform::ScreenText>()->text = "before";
    go->transform()->setPosition({0.3f, 0.9f, 2});
    auto* field = go->AddComponent<ScoreFieldController>();
    field->playerGoals = c.playerGoals;
    field->oppositeGoals = c.oppositeGoals;
    gm->IsFirstHalf = c.firstHalf;
    gm->playerTeamGoals = 2;
    gm->opponentTeamGoals = 1;
    Steps();
    EXPECT_EQ(Text(go), c.text);
    EXPECT_FLOAT_EQ(go->transform()->position().x, c.x);
    // Only x may move; height and depth must stay as placed.
    EXPECT_FLOAT_EQ(go->transform()->position().y, 0.9f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 2);
    TearDown();
  }
}

}  // namespace
