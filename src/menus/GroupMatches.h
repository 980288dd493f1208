#pragma once
#include <string>
#include <vector>

#include "menus/CupScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class Guimanager;

// The main menu's cup panel: each time it opens it resumes the stored cup or
// draws a new one, shows the seven opponents' flags as far as the player has
// come, and names the next opponent for the kick-off.
class GroupMatches : public CupScreen {
 public:
  // Shown in a slot whose match is not drawn yet.
  platform::TextureRef placeholder;
  platform::Ref<Guimanager> guimanager;

  void OnEnable() override;

 private:
  void DrawNewCup(int playerTeam);
};
