#pragma once
#include <string>

#include "platform/core/Component.h"

// The clock as minutes and seconds: 0 is "00:00", 65 is "01:05", 2700 is "45:00".
std::string ClockText(int gameTime);

// The clock label. It follows the clock while play runs and keeps its last
// text while play is stopped.
class TimeFieldController : public platform::Component {
 public:
  void Update() override;
};
