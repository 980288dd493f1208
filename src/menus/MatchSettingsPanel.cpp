/*
 * Lights one button in each of two rows to match the current settings, and stores a new setting
 * when a choice arrives by name. Start and both Choose methods end in Show, which reads the
 * settings back instead of relying on the press, so the lit button follows what is in force. A
 * button is tied to its choice by index alone, so each list must keep the order of kDifficulties
 * or kHalfLengths.
 */
#include "menus/MatchSettingsPanel.h"

#include "audio/AudioManager.h"
#include "match/MatchSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(MatchSettingsPanel) {
  r.field("difficultyButtons", &MatchSettingsPanel::difficultyButtons)
      .field("halfLengthButtons", &MatchSettingsPanel::halfLengthButtons)
      .field("chosenFace", &MatchSettingsPanel::chosenFace)
      .field("otherFace", &MatchSettingsPanel::otherFace)
      .field("chosenText", &MatchSettingsPanel::chosenText)
      .field("otherText", &MatchSettingsPanel::otherText)
      .method("ChooseDifficulty", &MatchSettingsPanel::ChooseDifficulty)
      .method("ChooseHalfLength", &MatchSettingsPanel::ChooseHalfLength);
}

namespace {
void Click() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayButtonClickSound();
}

// Lights the chosen button of a row and dims the rest; the caption is the
// button's child.
void LightRow(const MatchSettingsPanel& panel, const std::vector<Ref<GameObject>>& row, size_t chosen) {
  for (size_t i = 0; i < row.size(); ++i) {
    GameObject* button = row[i].get();
    if (!button) continue;
    // At most one button is lit; if `chosen` lies past the end of the row, all of them are dimmed.
    const bool lit = i == chosen;
    if (auto* face = button->GetComponent<ui::Image>()) face->texture = lit ? panel.chosenFace : panel.otherFace;
    for (Transform* child : button->transform()->children())
      if (auto* caption = child->gameObject()->GetComponent<ui::Text>())
        caption->color = lit ? panel.chosenText : panel.otherText;
  }
}

template <class T, size_t N>
size_t IndexOf(const std::array<T, N>& list, const T& entry) {
  // The index comes from the entry's address, so `entry` must refer to an element inside `list`
  // itself, not to a copy. The third element gives 2.
  return static_cast<size_t>(&entry - list.data());
}
}  // namespace

void MatchSettingsPanel::Start() { Show(); }

void MatchSettingsPanel::Show() {
  LightRow(*this, difficultyButtons, IndexOf(kDifficulties, match_settings::Scale()));
  LightRow(*this, halfLengthButtons, IndexOf(kHalfLengths, match_settings::CurrentHalf()));
}

// An unknown choice (a scene's typo) changes nothing.
void MatchSettingsPanel::ChooseDifficulty(std::string name) {
  Click();
  if (const DifficultyScale* level = match_settings::FindDifficulty(name)) match_settings::SetDifficulty(level->level);
  Show();
}

void MatchSettingsPanel::ChooseHalfLength(std::string minutes) {
  Click();
  if (const HalfLength* half = match_settings::FindHalfOption(minutes)) match_settings::SetHalfSeconds(half->seconds);
  Show();
}
