/*
 * Runs the menu as a state machine whose state is the set of active panels: navigation actions
 * hide one panel and show another, and Back() reads the active ones to find the way back. Quick
 * and cup play share panels, so cup() decides which lists and next steps apply. The picks stay in
 * i and, for a quick game, j until kickoff() copies them to team1 and team2, names the sides,
 * saves and schedules the match scene. In a cup, GroupMatches sets team2 when the schedule panel
 * opens.
 */
#include "menus/Guimanager.h"

#include <utility>

#include "ads/AdsManager.h"
#include "audio/AudioManager.h"
#include "audio/MUSIC.h"
#include "content/MenuArt.h"
#include "content/TeamData.h"
#include "match/GameManager.h"
#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "match/Manager.h"
#include "match/PlayerPosition.h"
#include "menus/Cup.h"
#include "menus/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/services/Screen.h"
#include "platform/services/Web.h"
#include "util/UtilSettings.h"

using namespace platform;

REGISTER_COMPONENT(Guimanager) {
  r.field("LoadingPanel", &Guimanager::LoadingPanel)
      .field("modepanel", &Guimanager::modepanel)
      .field("Settingpanel", &Guimanager::Settingpanel)
      .field("ExitPanel", &Guimanager::ExitPanel)
      .field("mainpanel", &Guimanager::mainpanel)
      .field("firstTeamselection", &Guimanager::firstTeamselection)
      .field("secondTeamselection", &Guimanager::secondTeamselection)
      .field("kickoffpanel", &Guimanager::kickoffpanel)
      .field("TournmentTotalGroups", &Guimanager::TournmentTotalGroups)
      .field("TournmenmtMatchGroups", &Guimanager::TournmenmtMatchGroups)
      .field("abandonPanel", &Guimanager::abandonPanel)
      .field("continueCup", &Guimanager::continueCup)
      .field("soundon", &Guimanager::soundon)
      .field("soundoff", &Guimanager::soundoff)
      .field("musicon", &Guimanager::musicon)
      .field("musicoff", &Guimanager::musicoff)
      .field("music", &Guimanager::music)
      .field("Myflag", &Guimanager::Myflag)
      .field("OpponentFlag", &Guimanager::OpponentFlag)
      .field("myjersey", &Guimanager::myjersey)
      .field("opponentjersey", &Guimanager::opponentjersey)
      .field("jersies", &Guimanager::jersies)
      .field("getflag", &Guimanager::getflag)
      .field("jersiesTournment", &Guimanager::jersiesTournment)
      .field("getflagTournment", &Guimanager::getflagTournment)
      .field("mycountryname", &Guimanager::mycountryname)
      .field("opponentcountryname", &Guimanager::opponentcountryname)
      .field("mycountryname2", &Guimanager::mycountryname2)
      .field("opponentcountryname2", &Guimanager::opponentcountryname2)
      .field("time", &Guimanager::time)
      .field("season", &Guimanager::season)
      .field("weather", &Guimanager::weather)
      .field("moreLink", &Guimanager::moreLink)
      .field("policyLink", &Guimanager::policyLink)
      .field("i", &Guimanager::i)
      .field("j", &Guimanager::j)
      .field("isteamselected", &Guimanager::isteamselected);
  // Buttons find their action by these strings, so a string changed here must change in the scenes
  // too. call() needs no entry, as kickoff() schedules it by member pointer.
  static const std::pair<const char*, void (Guimanager::*)()> kActions[] = {
      {"play", &Guimanager::play},
      {"QuickGame", &Guimanager::QuickGame},
      {"InternationalMatch", &Guimanager::InternationalMatch},
      {"ContinueCup", &Guimanager::ContinueCup},
      {"NextteamSelection", &Guimanager::NextteamSelection},
      {"GroupsSelected", &Guimanager::GroupsSelected},
      {"NextGame", &Guimanager::NextGame},
      {"Tournmentkickoff", &Guimanager::Tournmentkickoff},
      {"kickoff", &Guimanager::kickoff},
      {"nextMyteam", &Guimanager::nextMyteam},
      {"preMyteam", &Guimanager::preMyteam},
      {"nextOppteam", &Guimanager::nextOppteam},
      {"preOppteam", &Guimanager::preOppteam},
      {"setting", &Guimanager::setting},
      {"exit", &Guimanager::exit},
      {"Yes", &Guimanager::Yes},
      {"RateUs", &Guimanager::RateUs},
      {"More", &Guimanager::More},
      {"Policy", &Guimanager::Policy},
      {"Back", &Guimanager::Back},
      {"AbandonCup", &Guimanager::AbandonCup},
      {"soundOn", &Guimanager::soundOn},
      {"soundOff", &Guimanager::soundOff},
      {"musicOn", &Guimanager::musicOn},
      {"musicOff", &Guimanager::musicOff},
      {"MyTeam", &Guimanager::MyTeam},
      {"OpponentTeam", &Guimanager::OpponentTeam},
  };
  for (const auto& [name, run] : kActions) r.method(name, run);
}

namespace {
struct Conditions {
  const char *time, *season, *weather;
};
// A row is used whole, so the three labels fit together, such as 0900 with Autumn and Cloudy.
constexpr Conditions kConditions[] = {{"0500", "Summer", "Sunny"}, {"0900", "Autumn", "Cloudy"}, {"2300", "Spring", "Clear"}};

void Click() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayButtonClickSound();
}

template <class... Calls>
void Ads(Calls... calls) {
  // The comma fold makes the calls from left to right on one instance, and makes none when there
  // is no ads manager.
  if (AdsManager* ads = AdsManager::Instance.get()) (..., (ads->*calls)());
}

void Show(const Guimanager::ObjectRef& panel, bool on) {
  if (GameObject* p = panel.get()) p->SetActive(on);
}

// A panel missing from the scene counts as hidden, so Back() and Update() pass over it.
bool Shown(const Guimanager::ObjectRef& panel) {
  GameObject* p = panel.get();
  return p && p->activeSelf();
}

// The picture at `index`, or an empty one past the end of a short list.
TextureRef At(const std::vector<TextureRef>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : TextureRef{};
}

// Every team of the team book, when the scene gave no list of its own.
void FillFromBook(std::vector<TextureRef>& list, bool cup, std::string (*id)(bool, int)) {
  // A list filled in the scene is kept as it is, even a short one; At() then gives an empty
  // picture for the missing teams.
  if (!list.empty()) return;
  int n = static_cast<int>((cup ? content::Teams().cup : content::Teams().quick).size());
  // Position k must hold team k's picture, since TeamName() is asked with the same index.
  for (int k = 0; k < n; ++k) list.push_back({id(cup, k)});
}

// Meant for single steps, not as a modulo: with 52 teams, 51 + 1 gives 0 and 0 - 1 gives 51.
int Wrap(int value, int count) { return value < 0 ? count - 1 : value >= count ? 0 : value; }

std::string ShortName(const std::string& name) {
  std::string s = name.substr(0, 3);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The match reads the two sides' names from the shared state.
void NameSides(bool cup, int human, int computer) {
  GameManager& gm = GameManager::SharedObject();
  gm.playerTeamName = Guimanager::TeamName(cup, human);
  gm.playerTeamShortName = ShortName(gm.playerTeamName);
  gm.opponentTeamName = Guimanager::TeamName(cup, computer);
  gm.opponentTeamShortName = ShortName(gm.opponentTeamName);
}
}  // namespace

// An index outside the list gives an empty name, so callers can pass an unset one such as -1.
std::string Guimanager::TeamName(bool cup, int index) {
  const auto& teams = cup ? content::Teams().cup : content::Teams().quick;
  return index >= 0 && index < static_cast<int>(teams.size()) ? teams[index].name : "";
}

// Reads the shared flag afresh each time, so code that switches mode must set isQuickMatch before
// it calls ShowPlayerTeam() or teamCount().
bool Guimanager::cup() const { return !GameManager::SharedObject().isQuickMatch; }

// The scene's own object is only the fallback, and the result can be null, hence the check at each
// caller.
GameObject* Guimanager::liveMusic() const {
  if (MUSIC* live = MUSIC::Live()) return live->gameObject();
  return music.get();
}

// Filled here, ahead of Start(), so that MyTeam() and OpponentTeam() find their pictures on the
// first call.
void Guimanager::Awake() {
  FillFromBook(getflag, false, content::MenuFlagId);
  FillFromBook(jersies, false, content::JerseyId);
  FillFromBook(getflagTournment, true, content::MenuFlagId);
  FillFromBook(jersiesTournment, true, content::JerseyId);
}

void Guimanager::Start() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  Ads(&AdsManager::showBanner);

  const Conditions& c = kConditions[Random::Range(0, 3)];
  SetLabelText(time.get(), c.time);
  SetLabelText(season.get(), c.season);
  SetLabelText(weather.get(), c.weather);

  // Both keys hold the opposite of what their names suggest: on in Sound means muted, on in Music
  // means no music.
  const bool muted = SavedKeys::Sound.IsOn(), musicOff = SavedKeys::Music.IsOn();
  if (muted) AudioListener::setPause(true);
  if (musicOff)
    if (GameObject* m = liveMusic()) m->SetActive(false);
  // The switches show what is stored, not what the scene was saved with.
  Show(soundon, !muted);
  Show(soundoff, muted);
  // Muting turns the music switch to off as well, whatever the Music key holds.
  Show(musicon, !muted && !musicOff);
  Show(musicoff, muted || musicOff);

  i = 0;
  j = 1;
  // Back from a cup match: the player's own team again, not cup team 0.
  if (Manager::ismatchscene) {
    // The mode and the team are set before the schedule panel opens below, because GroupMatches
    // takes i as the player's team if it has to draw a new cup.
    GameManager::SharedObject().isQuickMatch = false;
    i = SavedKeys::CupTeamIndex(SavedKeys::playerTeamIndex.Get());
  }
  MyTeam();
  OpponentTeam();
  RefreshContinue();

  if (Manager::ismatchscene) {
    // Used once: a later visit (after a quick match, say) opens on the main panel.
    Manager::ismatchscene = false;
    Show(mainpanel, false);
    Show(TournmenmtMatchGroups, true);
  }
}

void Guimanager::Update() {
  // The order of these tests matters. The key is dead while a match loads, and the abandon
  // question is checked before the schedule beneath it, so a second press closes the question
  // instead of asking again.
  if (!Input::backKeyDown() || Shown(LoadingPanel)) return;
  if (Shown(abandonPanel)) return Back();
  if (Shown(mainpanel)) return exit();
  // From match 2 on there is progress to lose, so the key asks first. At match 1 it goes straight
  // to Back(), which drops the pending cup.
  bool cupUnderWay = SavedKeys::matchNumber.Get() > 1 && Cup::HasPendingCup();
  if (Shown(TournmenmtMatchGroups) && cupUnderWay) {
    Click();
    return Show(abandonPanel, true);
  }
  Back();
}

void Guimanager::RefreshContinue() {
  // A cup left under way (even by quitting the game) can be picked up again.
  int next = SavedKeys::matchNumber.Get();
  // A match number of 8 is past the last match and hides the button, as does a lost cup whose
  // pending flag is still set.
  bool resumable = Cup::HasPendingCup() && next >= 1 && next <= Cup::kMatches && !SavedKeys::lost.IsOn();
  Show(continueCup, resumable);
}

// The index counts in the current mode's list, and the same number can be another nation in the
// other list. That is why QuickGame() and InternationalMatch() return to team 0 instead of
// carrying a pick over.
void Guimanager::ShowPlayerTeam(int index) {
  bool c = cup();
  SetLabelImage(Myflag.get(), At(c ? getflagTournment : getflag, index));
  SetLabelText(mycountryname.get(), TeamName(c, index));
  SetLabelText(mycountryname2.get(), TeamName(c, index));
  SetLabelImage(myjersey.get(), At(c ? jersiesTournment : jersies, index));
}

void Guimanager::MyTeam() { ShowPlayerTeam(i); }

// Works on the quick lists only. In a cup, Tournmentkickoff() later replaces the flag, the shirt
// and the kick-off panel's name.
void Guimanager::OpponentTeam() {
  SetLabelImage(OpponentFlag.get(), At(getflag, j));
  SetLabelText(opponentcountryname.get(), TeamName(false, j));
  SetLabelText(opponentcountryname2.get(), TeamName(false, j));
  SetLabelImage(opponentjersey.get(), At(jersies, j));
}

void Guimanager::play() {
  Click();
  Show(mainpanel, false);
  // Refreshed before the panel appears, as the stored cup may have changed since the last visit.
  RefreshContinue();
  Show(modepanel, true);
}

void Guimanager::QuickGame() {
  // A cup under way is kept: a friendly in between does not throw it away.
  GameManager& gm = GameManager::SharedObject();
  gm.isQuickMatch = true;
  gm.IsFirstHalf = true;
  PlayerPosition::PlayerTurn = true;
  Show(modepanel, false);
  Show(firstTeamselection, true);
  i = 0;
  ShowPlayerTeam(0);
  team1 = 0;
  team2 = 1;
}

void Guimanager::InternationalMatch() {
  // A new cup gives up the stored one: with the flag off, GroupMatches draws a schedule instead of
  // loading it. kickoff() turns the flag on again.
  SavedKeys::HasPendingCup.Set(false);
  Show(modepanel, false);
  Click();
  GameManager& gm = GameManager::SharedObject();
  gm.isQuickMatch = false;
  gm.IsFirstHalf = true;
  PlayerPosition::PlayerTurn = true;
  ShowPlayerTeam(0);
  team1 = 0;
  i = 0;
  Show(firstTeamselection, true);
}

void Guimanager::ContinueCup() {
  Click();
  GameManager& gm = GameManager::SharedObject();
  gm.isQuickMatch = false;
  gm.IsFirstHalf = true;
  PlayerPosition::PlayerTurn = true;
  // The stored team replaces whatever was picked for a quick game in between, and MyTeam() must
  // follow so that labels and pictures agree with it.
  i = SavedKeys::CupTeamIndex(SavedKeys::playerTeamIndex.Get());
  team1 = i;
  MyTeam();
  Show(modepanel, false);
  Show(TournmenmtMatchGroups, true);
}

void Guimanager::NextteamSelection() {
  Click();
  Show(firstTeamselection, false);
  if (!cup()) {
    Show(secondTeamselection, true);
    return;
  }
  Show(TournmentTotalGroups, true);
  // GroupMatches reads this when the schedule opens, clears the opponents left from an earlier
  // draw and resets it.
  isteamselected = true;
}

void Guimanager::GroupsSelected() {
  Show(TournmentTotalGroups, false);
  Show(TournmenmtMatchGroups, true);
}

void Guimanager::NextGame() {
  // A team cannot meet itself, so the selection panel stays open until one of the picks changes.
  if (i == j) return;
  Show(secondTeamselection, false);
  Show(kickoffpanel, true);
  SetLabelText(mycountryname2.get(), LabelText(mycountryname.get()));
  SetLabelText(opponentcountryname2.get(), LabelText(opponentcountryname.get()));
}

void Guimanager::Tournmentkickoff() {
  Show(TournmenmtMatchGroups, false);
  Show(kickoffpanel, true);
  // team2 comes from GroupMatches::OnEnable(), so the schedule panel must have been opened before
  // this runs.
  SetLabelText(opponentcountryname2.get(), TeamName(true, team2));
  SetLabelImage(opponentjersey.get(), At(jersiesTournment, team2));
  SetLabelImage(OpponentFlag.get(), At(getflagTournment, team2));
}

void Guimanager::kickoff() {
  bool c = cup();
  // Repeats the check of NextGame() for a quick game and is the only one on the cup's path, where
  // the opponent is team2 and not j.
  if (c ? i == team2 : i == j) return;
  team1 = i;
  // In a cup team2 already holds the scheduled opponent, and copying j would replace it with a
  // quick-list index.
  if (!c) team2 = j;
  NameSides(c, team1, team2);
  if (c) {
    // The cup's kick-off is the player's, and a cup under way survives a
    // restart from here on: both are on disk before the match loads.
    PlayerPosition::PlayerTurn = true;
    SavedKeys::playerTeamIndex.Set(i);
    SavedKeys::HasPendingCup.Set(true);
  }
  SavedKeys::Flush();
  Show(kickoffpanel, false);
  Show(LoadingPanel, true);
  // The delay keeps the loading panel up for a second before call() changes the scene. Update()
  // ignores the back key meanwhile, so the load cannot be backed out of.
  Invoke<&Guimanager::call>(kKickoffDelay);
  Ads(&AdsManager::ShowInterstitail);
}

void Guimanager::call() { SceneManager::LoadScene(kMatchSceneIndex); }

void Guimanager::nextMyteam() {
  Click();
  // Only i moves here; team1 keeps its earlier value until kickoff().
  i = Wrap(i + 1, teamCount());
  MyTeam();
}

void Guimanager::preMyteam() {
  Click();
  i = Wrap(i - 1, teamCount());
  MyTeam();
}

void Guimanager::nextOppteam() {
  Click();
  // Opponents are picked by hand only in a quick game, so the count is fixed, where nextMyteam()
  // asks teamCount().
  j = Wrap(j + 1, kQuickTeams);
  OpponentTeam();
}

void Guimanager::preOppteam() {
  Click();
  j = Wrap(j - 1, kQuickTeams);
  OpponentTeam();
}

void Guimanager::setting() {
  Click();
  Show(Settingpanel, true);
  Show(mainpanel, false);
  // The smart banner replaces the normal one while this panel is open; Back() swaps them again.
  Ads(&AdsManager::showsmartBanner, &AdsManager::hideBanner);
}

void Guimanager::exit() {
  Click();
  Show(ExitPanel, true);
  Show(mainpanel, false);
  Ads(&AdsManager::showsmartBanner, &AdsManager::hideBanner);
}

void Guimanager::Yes() { Application::Quit(); }

void Guimanager::RateUs() {
  Click();
  Web::OpenURL(UtilSettings::StorePageLink());
}

void Guimanager::More() {
  Click();
  Web::OpenURL(moreLink);
}

void Guimanager::Policy() {
  Click();
  Web::OpenURL(policyLink);
}

// Acts on the first active panel in the chain, so one call goes back one step; with none active
// only the click remains. The abandon question comes first because the schedule stays active
// beneath it.
void Guimanager::Back() {
  Click();
  if (Shown(abandonPanel)) return Show(abandonPanel, false);
  if (Shown(modepanel)) {
    Show(modepanel, false);
    Show(mainpanel, true);
  } else if (Shown(Settingpanel)) {
    Show(Settingpanel, false);
    Show(mainpanel, true);
    Ads(&AdsManager::hidesmartBanner, &AdsManager::showBanner);
  } else if (Shown(ExitPanel)) {
    Ads(&AdsManager::hidesmartBanner, &AdsManager::showBanner);
    Show(ExitPanel, false);
    Show(mainpanel, true);
  } else if (Shown(firstTeamselection)) {
    Show(firstTeamselection, false);
    RefreshContinue();
    Show(modepanel, true);
  } else if (Shown(secondTeamselection)) {
    Show(secondTeamselection, false);
    Show(firstTeamselection, true);
  } else if (Shown(kickoffpanel)) {
    Show(kickoffpanel, false);
    // The modes reach this panel by different ways: a quick game returns to the opponent's
    // selection, a cup to the player's own.
    if (!cup()) {
      Show(secondTeamselection, true);
    } else {
      Show(firstTeamselection, true);
      SavedKeys::HasPendingCup.Set(false);
    }
  } else if (Shown(TournmentTotalGroups)) {
    Show(TournmentTotalGroups, false);
    Show(firstTeamselection, true);
    SavedKeys::HasPendingCup.Set(false);
  } else if (Shown(TournmenmtMatchGroups)) {
    Show(TournmenmtMatchGroups, false);
    Show(TournmentTotalGroups, true);
    // With the flag off, the next opening of the schedule draws anew instead of resuming.
    SavedKeys::HasPendingCup.Set(false);
  }
}

void Guimanager::AbandonCup() {
  // The question must be hidden first, or Back() would merely close it. With it gone, Back()
  // reaches the schedule's branch, which clears the pending cup and shows the groups.
  Show(abandonPanel, false);
  Back();
}

void Guimanager::soundOn() {
  Click();
  SavedKeys::Sound.Set(false);
  AudioListener::setPause(false);
  Show(soundoff, false);
  Show(soundon, true);
  Show(musicoff, false);
  Show(musicon, true);
}

void Guimanager::soundOff() {
  SavedKeys::Sound.Set(true);
  // The listener is paused as a whole, so the music switch shows off too, while the Music key
  // stays as it was.
  AudioListener::setPause(true);
  Show(soundon, false);
  Show(soundoff, true);
  Show(musicon, false);
  Show(musicoff, true);
}

void Guimanager::musicOn() {
  SavedKeys::Music.Set(false);
  Click();
  // musicOff() or Start() may have deactivated this object, so it is made active before playback
  // is asked for.
  if (GameObject* m = liveMusic()) m->SetActive(true);
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  Show(musicoff, false);
  Show(musicon, true);
}

void Guimanager::musicOff() {
  SavedKeys::Music.Set(true);
  // Only the music object is switched off; the listener is left alone, so other sounds do not
  // depend on this switch.
  if (GameObject* m = liveMusic()) m->SetActive(false);
  Show(musicon, false);
  Show(musicoff, true);
}
