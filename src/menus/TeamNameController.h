#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// The team name under a picker: shows the picked team and hands the names
// (and short names, flags and shirts) of both sides to GameManager.
class TeamNameController : public platform::Component {
 public:
  // By cup team index; empty in the scene means the cup's own names.
  std::vector<std::string> TeamNames;

  void Awake() override;
  void Start() override;
  void Update() override;
  // The index the label shows in the current scene (after naming the sides).
  int Refresh();

 private:
  const std::string& NameAt(int index) const;
};
