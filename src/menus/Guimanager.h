#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

// The panel-based main menu: the main panel, the mode choice, the player's
// team, the opponent (quick game) or the cup's groups and schedule, the
// kick-off panel, loading, settings and the exit dialogue. Every panel
// action is a public method that the panels' buttons call by name.
//
// Texts and pictures are objects carrying a canvas Text or Image.
class Guimanager : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  static constexpr int kQuickTeams = 52;
  static constexpr int kCupTeams = 32;
  static constexpr float kKickoffDelay = 1;  // seconds on the loading panel
  static constexpr int kMatchSceneIndex = 2;

  // The teams of the match about to be played; the HUD reads them.
  static inline int team1 = 0;  // human team
  static inline int team2 = 0;  // computer team

  ObjectRef LoadingPanel, modepanel, Settingpanel, ExitPanel, mainpanel, firstTeamselection, secondTeamselection,
      kickoffpanel, TournmentTotalGroups, TournmenmtMatchGroups;
  // Asks before the back key abandons a cup under way.
  ObjectRef abandonPanel;
  // On the mode panel: shown while a stored cup can be continued.
  ObjectRef continueCup;
  ObjectRef soundon, soundoff, musicon, musicoff;
  // The menu's music object; the live one that outlasts scene loads when there is one.
  ObjectRef music;
  ObjectRef Myflag, OpponentFlag, myjersey, opponentjersey;
  // By team index; empty in the scene means "every team of the team book".
  std::vector<platform::TextureRef> jersies, getflag, jersiesTournment, getflagTournment;
  ObjectRef mycountryname, opponentcountryname, mycountryname2, opponentcountryname2;
  ObjectRef time, season, weather;
  // The maker's other games and the privacy policy (http or https); the store
  // page is the game's one store-page setting.
  std::string moreLink, policyLink;

  int i = 0;  // the player's team, in the current mode's list
  int j = 1;  // the quick-game opponent
  bool isteamselected = false;

  void Awake() override;
  void Start() override;
  void Update() override;  // the device's back key

  void play();
  void QuickGame();
  void InternationalMatch();
  void ContinueCup();
  void NextteamSelection();
  void GroupsSelected();
  void NextGame();
  void Tournmentkickoff();
  void kickoff();
  void nextMyteam();
  void preMyteam();
  void nextOppteam();
  void preOppteam();
  void setting();
  void exit();
  void Yes();
  void RateUs();
  void More();
  void Policy();
  void Back();
  void AbandonCup();
  void soundOn();
  void soundOff();
  void musicOn();
  void musicOff();
  void MyTeam();
  void OpponentTeam();
  void call();

  // The display name of a team in the quick-game (cup = false) or cup list.
  static std::string TeamName(bool cup, int index);

 private:
  bool cup() const;
  int teamCount() const { return cup() ? kCupTeams : kQuickTeams; }
  platform::GameObject* liveMusic() const;
  void ShowPlayerTeam(int index);
  void RefreshContinue();
};
