#pragma once
#include <string>
#include <vector>

#include "menus/CupScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

// The cup screen of the scene-based menus ("MatchesScene"): on its first
// frame it resumes the stored cup or draws and stores a new one, shows the
// opponents' flags as far as the player has come and names the next
// opponent; the back key toggles its quit dialogue.
class MatchesSceneController : public CupScreen {
 public:
  platform::Ref<platform::GameObject> quitDialog;
  // The 32 cup flags by cup team index; empty in the scene means the cup's own.
  std::vector<platform::TextureRef> Flags;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DrawNewCup(int playerTeam);
};
