#pragma once
// A touchable sprite of the scene-based menus and of the match's panels in
// that flow: its role says what a tap does, and the back key goes one step
// back from wherever the player is.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class OtherDialoguesActive;

enum class Buttons : int {
  Play = 0, MoreGames, RateUs, QuickMatch, InternationalCup, Back, Next, PrevTeam, NextTeam, KickOff,
  MainMenu, PlaySecondHalf, Replay, YES_QUIT, NO_QUIT, Resume, Share, Pause, None
};

namespace platform {
template <>
struct EnumNames<Buttons> {
  static inline const std::vector<const char*> names = {
      "Play", "MoreGames", "RateUs", "QuickMatch", "InternationalCup", "Back", "Next", "PrevTeam", "NextTeam",
      "KickOff", "MainMenu", "PlaySecondHalf", "Replay", "YES_QUIT", "NO_QUIT", "Resume", "Share", "Pause", "None"};
};
}  // namespace platform

class ButtonAction : public platform::Component {
 public:
  static constexpr const char* kMatchScene = "MatchScene";

  Buttons buttonType = Buttons::None;
  platform::Ref<OtherDialoguesActive> oda;
  // Button clicks this flow has played since start-up (the dump shows it).
  static inline int clicks = 0;

  // The page MoreGames opens, or RateUs when set (empty: the store-page setting); http or https.
  std::string link;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUpAsButton() override;

  // The role's action, as a release over the button runs it.
  void Act();
  // One step back from the current scene (the back table).
  static void backPressed();
  // The scene the back key leads to from `scene` now; empty: none.
  static std::string BackTarget(const std::string& scene);
};
