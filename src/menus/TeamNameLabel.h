#pragma once
#include "platform/core/Component.h"

// A label that names one team of the team book (the groups overview).
class TeamNameLabel : public platform::Component {
 public:
  bool cup = true;
  int team = 0;
  void Start() override;
};
