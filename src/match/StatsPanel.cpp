/*
 * Fills the statistics table from a StatsSheet. Start writes the team names and row captions; each
 * Update builds a new sheet from the running tallies and calls Show only when it differs from the
 * one kept in shown_.
 */
#include "match/StatsPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/Registry.h"

using namespace platform;

REGISTER_COMPONENT(StatsPanel) {
  r.field("homeName", &StatsPanel::homeName)
      .field("awayName", &StatsPanel::awayName)
      .field("homeValues", &StatsPanel::homeValues)
      .field("labels", &StatsPanel::labels)
      .field("awayValues", &StatsPanel::awayValues);
}

namespace {
std::string Upper(std::string s) {
  // toupper is undefined for negative values, so each byte goes through unsigned char first.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

GameObject* Row(const std::vector<Ref<GameObject>>& column, int row) {
  return row < static_cast<int>(column.size()) ? column[row].get() : nullptr;
}

std::string Value(int row, int v) { return std::to_string(v) + (kStatsRows[row].percent ? "%" : ""); }
}  // namespace

void StatsPanel::Start() {
  const GameManager& gm = GameManager::SharedObject();
  SetLabelText(homeName.get(), Upper(gm.playerTeamName));
  SetLabelText(awayName.get(), Upper(gm.opponentTeamName));
  for (int row = 0; row < StatsSheet::kRows; ++row) SetLabelText(Row(labels, row), kStatsRows[row].label);
}

void StatsPanel::Update() {
  const StatsSheet sheet = StatsSheet::OfMatch();
  // An empty shown_ equals no sheet, so the first Update writes the values even when all are zero.
  if (shown_ != sheet) Show(sheet);
}

void StatsPanel::Show(const StatsSheet& sheet) {
  for (int row = 0; row < StatsSheet::kRows; ++row) {
    SetLabelText(Row(homeValues, row), Value(row, sheet.value[row][0]));
    SetLabelText(Row(awayValues, row), Value(row, sheet.value[row][1]));
  }
  // Kept for Update's comparison; without it the labels would be rewritten every frame.
  shown_ = sheet;
}
