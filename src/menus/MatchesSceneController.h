#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

// The cup screen of the scene-based menus ("MatchesScene"): on its first
// frame it resumes the stored cup or draws and stores a new one, shows the
// opponents' flags as far as the player has come and names the next
// opponent; the back key toggles its quit dialogue.
class MatchesSceneController : public platform::Component {
 public:
  platform::Ref<platform::GameObject> quitDialog;
  // The 32 cup flags by cup team index; empty in the scene means the cup's own.
  std::vector<platform::TextureRef> Flags;
  platform::Ref<platform::GameObject> flag1, flag2, flag3, flag4, flag5, flag6, flag7;
  int match1TeamIndex = -1, match2TeamIndex = -1, match3TeamIndex = -1, match4TeamIndex = -1, match5TeamIndex = -1,
      match6TeamIndex = -1, match7TeamIndex = -1;
  std::string teamGroup;
  int match1score1 = 0, match2score1 = 0, match3score1 = 0, match4score1 = 0, match5score1 = 0, match6score1 = 0,
      match7score1 = 0;
  int match1score2 = 0, match2score2 = 0, match3score2 = 0, match4score2 = 0, match5score2 = 0, match6score2 = 0,
      match7score2 = 0;
  int matchNumber = 1;
  // Labels naming each slot's opponent once its flag shows (optional).
  std::vector<platform::Ref<platform::GameObject>> opponentNames;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool HasPendingCup();
  int CurrentMatchIndex() const;

  static int MatchesSceneController::* const kOpponent[7];
  static int MatchesSceneController::* const kScore1[7];
  static int MatchesSceneController::* const kScore2[7];
  static platform::Ref<platform::GameObject> MatchesSceneController::* const kFlag[7];

 private:
  void DrawNewCup(int playerTeam);
  void ShowFlags();
};
