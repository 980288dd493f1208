/*
 * Draws a title and one button in OnGUI, and on a press sets up a quick match and loads the match
 * scene. Play writes the shared state before the load: it clears the pending cup flag, sets the
 * half and turn flags, and fixes the two team indices and names. Names come from the quick-game
 * list, and GameManager's present names stand when that list is too short.
 */
#include "menus/StandInMenu.h"

#include <cctype>

#include "audio/AudioManager.h"
#include "content/TeamData.h"
#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

using namespace platform;

REGISTER_COMPONENT(StandInMenu) { r.method("Play", &StandInMenu::Play); }

namespace {
// The quick-game team at `index`, or null when the list is shorter.
const content::Team* QuickTeam(int index) {
  const auto& quick = content::Teams().quick;
  return index >= 0 && index < static_cast<int>(quick.size()) ? &quick[index] : nullptr;
}

std::string Name(const content::Team* team, const std::string& fallback) { return team ? team->name : fallback; }

// As the team-name labels derive it: the first three characters, upper-cased.
std::string ShortName(const std::string& name) {
  // A name shorter than three characters is kept whole; "Brazil" would give "BRA".
  std::string s = name.substr(0, 3);
  // std::toupper takes an int that must fit an unsigned char, so a negative char has to be cast
  // first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Design units are for a screen 640 high.
float Scaled(float v) { return v * static_cast<float>(Input::screenHeight()) / 640.0f; }

// Only the screen's height sets the scale. At 1280 by 720 a width of 240 becomes 270, and x is
// (1280 - 270) / 2 = 505.
Rect Centered(float y, float width, float height) {
  float w = Scaled(width);
  return {(static_cast<float>(Input::screenWidth()) - w) / 2, Scaled(y), w, Scaled(height)};
}
}  // namespace

void StandInMenu::Start() {
  if (AudioManager::au) AudioManager::au->PlayBackgroundMusic();
}

void StandInMenu::OnGUI() {
  GUIStyle title;
  title.fontSize = static_cast<int>(Scaled(36));
  title.bold = true;
  const GameManager& gm = GameManager::SharedObject();
  GUI::Label(Centered(200, 600, 60), Name(QuickTeam(kPlayerTeam), gm.playerTeamName) + " v " +
                                          Name(QuickTeam(kOpponentTeam), gm.opponentTeamName),
             title);
  GUIStyle button;
  button.fontSize = static_cast<int>(Scaled(32));
  // In immediate mode this one call both draws the button and reports the press.
  if (GUI::Button(Centered(320, 240, 80), "Play", button)) Play();
}

void StandInMenu::Play() {
  if (AudioManager::au) AudioManager::au->PlayButtonClickSound();
  GameManager& gm = GameManager::SharedObject();
  SavedKeys::HasPendingCup.Set(false);
  gm.isQuickMatch = true;
  gm.IsFirstHalf = true;
  PlayerPosition::PlayerTurn = true;
  Guimanager::team1 = kPlayerTeam;
  Guimanager::team2 = kOpponentTeam;
  if (const content::Team* t = QuickTeam(kPlayerTeam)) {
    gm.playerTeamName = t->name;
    gm.playerTeamShortName = ShortName(t->name);
  }
  if (const content::Team* t = QuickTeam(kOpponentTeam)) {
    gm.opponentTeamName = t->name;
    gm.opponentTeamShortName = ShortName(t->name);
  }
  SceneManager::LoadScene("MatchScene");
}
