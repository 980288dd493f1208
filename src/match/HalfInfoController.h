#pragma once
#include "platform/core/Component.h"

class GameManager;

// The half label: "1st" or "2nd".
class HalfInfoController : public platform::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  GameManager* gm_ = nullptr;
};
