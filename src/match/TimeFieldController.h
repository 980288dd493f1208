#pragma once
#include <string>

#include "platform/core/Component.h"

// The clock as minutes and seconds: 0 is "00:00", 65 is "01:05", 2700 is "45:00".
std::string ClockText(int gameTime);

// ClockText of the clock as last asked, made again only when the second
// changes: the clock labels ask every frame.
class ClockTextCache {
 public:
  const std::string& operator()(int gameTime) {
    if (!made_ || gameTime != shown_) {
      text_ = ClockText(gameTime);
      shown_ = gameTime;
      made_ = true;
    }
    return text_;
  }

 private:
  bool made_ = false;
  int shown_ = 0;
  std::string text_;
};

// The clock label. It follows the clock while play runs and keeps its last
// text while play is stopped.
class TimeFieldController : public platform::Component {
 public:
  void Update() override;

 private:
  ClockTextCache clock_;
};
