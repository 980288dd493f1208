// The settings panel's difficulty and half-length rows: a press stores the
// choice and lights its button; the panel opens on what is stored.
#include "MenuFixture.h"
#include "match/MatchSettings.h"
#include "menus/MatchSettingsPanel.h"
#include "platform/ui/Graphics.h"

namespace {

class MatchSettingsRows : public MenuFixture {
 protected:
  // The lit button of a row, by object name; "" when none or more than one.
  static std::string Lit(const std::vector<platform::Ref<platform::GameObject>>& row, const std::string& face) {
    std::string lit;
    for (const auto& b : row) {
      auto* image = b.get() ? b->GetComponent<platform::ui::Image>() : nullptr;
      // A button is lit when its picture is the panel's chosen face; an empty entry or one without
      // an Image counts as unlit.
      if (!image || image->texture.id != face) continue;
      // Two lit buttons give "", so a row that forgets to put out the old choice fails against any
      // expected name.
      if (!lit.empty()) return "";
      lit = b->name;
    }
    return lit;
  }
  MatchSettingsPanel* OpenSettings() {
    Open();
    EXPECT_TRUE(Tap("setting"));
    return platform::FindObjectOfType<MatchSettingsPanel>();
  }
};

TEST_F(MatchSettingsRows, APressStoresTheChoiceAndLightsIt) {
  MatchSettingsPanel* panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  // Checked first because Lit passes over missing buttons: a row shorter than the choices on offer
  // could still look right.
  ASSERT_EQ(panel->difficultyButtons.size(), kDifficulties.size());
  ASSERT_EQ(panel->halfLengthButtons.size(), kHalfLengths.size());
  const std::string face = panel->chosenFace.id;
  // Nothing stored: Normal and 4.5 minutes.
  EXPECT_EQ(Lit(panel->difficultyButtons, face), "SettingsNormal");
  EXPECT_EQ(Lit(panel->halfLengthButtons, face), "SettingsHalf45");

  ASSERT_TRUE(Tap("ChooseDifficulty:hard"));
  ASSERT_TRUE(Tap("ChooseHalfLength:2"));
  EXPECT_EQ(SavedKeys::difficulty.Get(), "hard");
  // The button's action carries minutes and the store holds seconds: 2 becomes 120, 9 becomes 540,
  // and the default 4.5 is 270.
  EXPECT_EQ(SavedKeys::halfSeconds.Get(), 120);
  EXPECT_EQ(Lit(panel->difficultyButtons, face), "SettingsHard");
  EXPECT_EQ(Lit(panel->halfLengthButtons, face), "SettingsHalf2");
  // The lit caption takes the lit colour.
  auto* caption = platform::Find("SettingsHardLabel")->GetComponent<platform::ui::Text>();
  EXPECT_EQ(caption->color, panel->chosenText);

  ASSERT_TRUE(Tap("ChooseDifficulty:easy"));
  ASSERT_TRUE(Tap("ChooseHalfLength:9"));
  // Read through match_settings this time, to show that a press reaches the current settings and
  // not just the saved key.
  EXPECT_EQ(match_settings::CurrentDifficulty(), Difficulty::Easy);
  EXPECT_EQ(match_settings::CurrentHalf().seconds, 540);
}

TEST_F(MatchSettingsRows, OpensOnTheStoredChoices) {
  SavedKeys::difficulty.Set("easy");
  SavedKeys::halfSeconds.Set(540);
  MatchSettingsPanel* panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Lit(panel->difficultyButtons, panel->chosenFace.id), "SettingsEasy");
  EXPECT_EQ(Lit(panel->halfLengthButtons, panel->chosenFace.id), "SettingsHalf9");
}

// A run's `--difficulty` shows on the panel; a press there is the player's
// choice from then on.
TEST_F(MatchSettingsRows, APressEndsTheRunsOverride) {
  SavedKeys::difficulty.Set("easy");
  // Both overrides differ from what is stored or default, so the lit Hard can come only from the
  // override and not from the saved "easy".
  match_settings::SetOverrides("hard", "9");
  MatchSettingsPanel* panel = OpenSettings();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Lit(panel->difficultyButtons, panel->chosenFace.id), "SettingsHard");
  ASSERT_TRUE(Tap("ChooseDifficulty:normal"));
  // Storing "normal" would not be enough: an override still in force would keep this at Hard. The
  // press lifts the override of its own row and leaves the half length alone.
  EXPECT_EQ(match_settings::CurrentDifficulty(), Difficulty::Normal);
  EXPECT_EQ(SavedKeys::difficulty.Get(), "normal");
  EXPECT_EQ(match_settings::CurrentHalf().seconds, 540) << "the other override stands";
}

TEST(MatchSettingsStore, UnknownValuesReadAsTheDefaults) {
  // A plain TEST has no fixture to clear the store, so it resets the runtime itself, here and at
  // the end.
  platform::Runtime::Get().Reset();
  struct Case {
    int stored;
    int reads;
  };
  // The three lengths on offer read back as they are; anything else, such as 0 from an absent key,
  // -5 or 999, reads as 270 and is not moved to the nearest length.
  for (Case c : {Case{0, 270}, Case{120, 120}, Case{270, 270}, Case{540, 540}, Case{-5, 270}, Case{999, 270}}) {
    SavedKeys::halfSeconds.Set(c.stored);
    EXPECT_EQ(match_settings::CurrentHalf().seconds, c.reads) << c.stored;
  }
  match_settings::SetHalfSeconds(61);
  EXPECT_EQ(SavedKeys::halfSeconds.Get(), kDefaultHalfSeconds) << "only a length offered is stored";
  // The match is exact, capitals included: "hard" is a stored choice, "Hard" is not and reads as
  // Normal.
  for (const char* odd : {"", "Hard", "extreme"}) {
    SavedKeys::difficulty.Set(odd);
    EXPECT_EQ(match_settings::CurrentDifficulty(), Difficulty::Normal) << odd;
  }
  platform::Runtime::Get().Reset();
}

}  // namespace
