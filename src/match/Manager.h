#pragma once
#include <string>
#include <vector>

#include "match/TimeFieldController.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

// The match HUD: both teams' flags and goals and the clock, the half-time and
// full-time panels once the clock reaches 45:00 (with the end-of-half report:
// sound off, analytics, a full-screen ad), and the HUD's buttons, which call
// `buttons` with a command word. The scoreboard's sides swap in the second
// half, as the view does.
//
// Labels and images are objects carrying a screen or canvas text or image.
class Manager : public platform::Component {
 public:
  static inline bool pause = false;         // the HUD's pause is on
  static inline bool ismatchscene = false;  // the next main menu opens on the cup panel

  static constexpr const char* kLevelStart = "level_start";
  static constexpr const char* kLevelHalf = "level_half";
  static constexpr const char* kLevelComplete = "level_complete";
  static constexpr const char* kLevelParameter = "V9_";
  static constexpr const char* kFirstHalfText = "1ST HALF";
  static constexpr const char* kSecondHalfText = "2ND HALF";

  platform::Ref<platform::GameObject> pausepanel, completepanel, halfcomplete;
  platform::Ref<platform::GameObject> matchcomplete;  // not used
  platform::Ref<platform::GameObject> team1Goals, Team2Goals;                    // the running scoreboard
  platform::Ref<platform::GameObject> team1Goalshalf, Team2Goalshalf;            // half-time panel
  platform::Ref<platform::GameObject> team1Goalscompleted, Team2Goalscompleted;  // full-time panel
  platform::Ref<platform::GameObject> time, half;
  platform::Ref<platform::GameObject> team1flag, team2flag, team1flaghalf, team2flaghalf, team1flagcomplate,
      team2flagcomplete;
  // Flags by team index: the quick-match teams and the cup's.
  std::vector<platform::TextureRef> flags, flagsTournment;
  // Shown for a team index that has no flag (empty: a plain patch).
  platform::TextureRef neutralFlag;
  platform::Ref<platform::GameObject> camera;  // carries the radar
  bool once = true;  // the end-of-half report is still to come this half

  void Start() override;
  void Update() override;
  // A scene left behind the end-of-half mute (the cup's end loads the
  // celebration straight from the clock) gets its sound back.
  void OnDestroy() override;
  // "pause", "resume", "replay", "2ndhalf", "menu", "next"; any other word does nothing.
  void buttons(std::string word);
  // The match state a second half starts from: whichever button starts it.
  static void PrepareSecondHalf();

 private:
  // The flag of a team index in this match's set.
  const platform::TextureRef& FlagOf(int team);
  // The team indices the flags show: the human side's, then the computer side's.
  int HumanTeam() const;
  int ComputerTeam() const;
  void EndOfHalfReport(const char* event);

  void Pause();
  void Resume();
  void Replay();
  void SecondHalf();
  void Menu();
  void Next();
  void ClosePanels();
  // Where "menu" goes, with the cup bookkeeping on the way.
  std::string MenuScene();
  void SetRadar(bool on) const;

  bool warnedFlag_ = false;  // a bad team index is logged once
  ClockTextCache clock_;
};
