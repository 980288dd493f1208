#pragma once
#include <optional>
#include <vector>

#include "match/StatsSheet.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The statistics table of a half-time or full-time panel: the teams' names
// over the two columns, then one row per figure (the human side's value,
// the label, the computer side's). It writes the labels once and the values
// whenever they differ from what is shown, while its panel is open.
class StatsPanel final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> homeName, awayName;
  // One label each per row, in the order of kStatsRows.
  std::vector<platform::Ref<platform::GameObject>> homeValues, labels, awayValues;

  void Start() override;
  void Update() override;

 private:
  void Show(const StatsSheet& sheet);
  std::optional<StatsSheet> shown_;
};
