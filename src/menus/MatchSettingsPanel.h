#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

// The settings panel's two rows of choices for the next match: the
// difficulty and the half length, one button per choice with the chosen
// one lit. A press stores the choice; the match reads it when it loads.
class MatchSettingsPanel final : public platform::Component {
 public:
  // In the order of the choices (easy, normal, hard; 2, 4.5, 9 minutes).
  std::vector<platform::Ref<platform::GameObject>> difficultyButtons;
  std::vector<platform::Ref<platform::GameObject>> halfLengthButtons;
  // The chosen button's face and caption colour, and the others'.
  platform::TextureRef chosenFace, otherFace;
  platform::Color chosenText{0, 0, 0, 1}, otherText{1, 1, 1, 1};

  void ChooseDifficulty(std::string name);     // "easy", "normal", "hard"
  void ChooseHalfLength(std::string minutes);  // "2", "4.5", "9"

  void Start() override;

 private:
  void Show();
};
