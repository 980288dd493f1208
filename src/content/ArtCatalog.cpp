/*
 * Pairs string ids with callbacks that make meshes and textures, and decides which two teams a
 * match dresses. CurrentSides reads the chosen teams by name from the platform's settings and
 * passes them to ResolveSides, whose result is what KitMeshes and KitTextures expect. The
 * callbacks mostly do their work when called, but KitMeshes builds the player models itself and
 * its callbacks just hand out pieces.
 */
#include "content/ArtCatalog.h"

#include <memory>

#include "content/Ball.h"
#include "content/Crowd.h"
#include "content/FlagRaster.h"
#include "content/Goal.h"
#include "content/MenuArt.h"
#include "content/Pitch.h"
#include "content/PlayerModel.h"
#include "content/Stadium.h"
#include "content/UiArt.h"
#include "platform/core/Debug.h"
#include "platform/core/Statics.h"

namespace content {

const char* KitKey(KitSlot slot) {
  switch (slot) {
    case KitSlot::Home: return "home";
    case KitSlot::Away: return "away";
    case KitSlot::HomeKeeper: return "home_keeper";
    case KitSlot::AwayKeeper: return "away_keeper";
  }
  // The switch has no default, so a compiler that checks enum switches can point out a new slot
  // without a key; this covers values outside the enumerators.
  return "home";
}

std::string PlayerMeshId(KitSlot slot, const std::string& bone) { return std::string("player/") + KitKey(slot) + "/" + bone; }

// Both team lists count from 0, so the list's name must be in the id: index 3 is "flag/cup/3" or
// "flag/quick/3".
std::string FlagTextureId(bool cup, int index) { return std::string("flag/") + (cup ? "cup/" : "quick/") + std::to_string(index); }

// The index must be valid for the list that cup selects, as at() throws otherwise; ResolveSides
// sees to that for a non-empty list. The reference points into the team list, so don't keep it
// past a change of the book.
const Team& MatchSides::homeTeam() const { return (cup ? Teams().cup : Teams().quick).at(home); }
const Team& MatchSides::awayTeam() const { return (cup ? Teams().cup : Teams().quick).at(away); }

MatchSides ResolveSides(int team1, int team2, bool cup) {
  int n = static_cast<int>((cup ? Teams().cup : Teams().quick).size());
  MatchSides s;
  s.cup = cup;
  auto fix = [&](int i, const char* which) {
    if (i >= 0 && i < n) return i;
    platform::Debug::LogError(std::string("kits: ") + which + " " + std::to_string(i) + " is no team; using team 0");
    return 0;
  };
  s.home = fix(team1, "Guimanager.team1");
  s.away = fix(team2, "Guimanager.team2");
  // This comes after both range fixes, because a fallback can itself cause a clash. With 8 teams,
  // 7 and 7 give 7 and (7 + 1) % 8 = 0, while 9 and 0 become 0 and 0, then 0 and 1. A list of one
  // team leaves both sides the same.
  if (s.away == s.home && n > 1) s.away = (s.home + 1) % n;
  return s;
}

MatchSides CurrentSides() {
  // A setting that is not registered and one that holds no integer both give the fallback, without
  // an error line.
  auto read = [](const char* name, int fallback) {
    const platform::Settable* s = platform::Statics::Find(name);
    if (!s) return fallback;
    auto v = s->get();
    return v.is_number_integer() ? v.get<int>() : fallback;
  };
  // Stays false, a quick match, unless the setting exists and holds a boolean; the stored flag has
  // the opposite sense, hence the negation.
  bool cup = false;
  if (const platform::Settable* q = platform::Statics::Find("GameManager.isQuickMatch")) {
    auto v = q->get();
    if (v.is_boolean()) cup = !v.get<bool>();
  }
  return ResolveSides(read("Guimanager.team1", 0), read("Guimanager.team2", 1), cup);
}

platform::Image TeamFlag(bool cup, int index) {
  // Flags are painted long after this list is made; the book may have changed since (tests swap it).
  const std::vector<Team>& teams = cup ? Teams().cup : Teams().quick;
  // Tested here and not left to at(), so an index the book has lost since the list was made gives
  // the neutral flag and no exception.
  if (index >= 0 && index < static_cast<int>(teams.size())) return RasterizeFlag(teams[index].flag, 64, 40, 3);
  platform::Debug::LogError(std::string("flags: no ") + (cup ? "cup" : "quick-game") + " team " + std::to_string(index) +
                            "; showing the neutral flag");
  return NeutralFlag();
}

std::vector<TextureAsset> FixedTextures() {
  std::vector<TextureAsset> v = {
      {UiIds::Sprint, [] { return DrawActionButton(ActionButton::Sprint, false); }},
      {UiIds::SprintPressed, [] { return DrawActionButton(ActionButton::Sprint, true); }},
      {UiIds::Pass, [] { return DrawActionButton(ActionButton::Pass, false); }},
      {UiIds::PassPressed, [] { return DrawActionButton(ActionButton::Pass, true); }},
      {UiIds::Shoot, [] { return DrawActionButton(ActionButton::Shoot, false); }},
      {UiIds::ShootPressed, [] { return DrawActionButton(ActionButton::Shoot, true); }},
      {UiIds::Tackle, [] { return DrawActionButton(ActionButton::Tackle, false); }},
      {UiIds::TacklePressed, [] { return DrawActionButton(ActionButton::Tackle, true); }},
      {UiIds::KickOff, [] { return DrawActionButton(ActionButton::KickOff, false); }},
      {UiIds::ChargeBar, [] { return DrawChargeBar(); }},
      {UiIds::JoystickBase, [] { return DrawJoystickBase(); }},
      {UiIds::JoystickKnob, [] { return DrawJoystickKnob(); }},
      {UiIds::RadarPitch, [] { return DrawRadarPitch(); }},
      {UiIds::RadarBall, [] { return DrawRadarBall(); }},
      {UiIds::Panel, [] { return DrawPanel(); }},
      {UiIds::ButtonFace, [] { return DrawButtonFace(false); }},
      {UiIds::ButtonFacePressed, [] { return DrawButtonFace(true); }},
      {UiIds::Scoreboard, [] { return DrawScoreboard(); }},
      {TextureIds::Net, [] { return DrawNetTexture(); }},
      {TextureIds::Boards, [] { return DrawBoardTexture(); }},
  };
  // One per team of the book as it is now; any other flag id is the neutral flag.
  for (bool cup : {false, true}) {
    int n = static_cast<int>((cup ? Teams().cup : Teams().quick).size());
    for (int i = 0; i < n; ++i) v.push_back({FlagTextureId(cup, i), [cup, i] { return TeamFlag(cup, i); }});
  }
  for (TextureAsset& t : MenuTextures()) v.push_back(std::move(t));
  return v;
}

const std::vector<MeshAsset>& FixedMeshes() {
  // Made once and shared, which works because no entry depends on the teams; FixedTextures makes a
  // new list on each call for the opposite reason. BuildBall sits in a lambda because its radius
  // has a default, and a std::function with no parameters can't use a default argument.
  static const std::vector<MeshAsset> list = {
      {MeshIds::Ground, BuildPitchGround},
      {MeshIds::Lines, BuildPitchLines},
      {MeshIds::GoalFrame, BuildGoalFrame},
      {MeshIds::Net, [] { return BuildNet(); }},
      {MeshIds::Boards, BuildBoards},
      {MeshIds::Stands, BuildStands},
      {MeshIds::Floodlights, BuildFloodlights},
      {MeshIds::Sky, BuildSky},
      {MeshIds::CrowdFigure, BuildCrowdFigure},
      {MeshIds::CrowdFigureFar, BuildCrowdFigureFar},
      {MeshIds::Ball, [] { return BuildBall(); }},
      {MeshIds::Highlight, BuildHighlightRing},
  };
  return list;
}

std::vector<MeshAsset> KitMeshes(const MatchSides& sides) {
  std::vector<MeshAsset> out;
  const Kit home = sides.homeTeam().kit, away = sides.awayTeam().kit;
  const std::pair<KitSlot, PlayerLook> looks[] = {{KitSlot::Home, FieldLook(home)},
                                                  {KitSlot::Away, FieldLook(away)},
                                                  {KitSlot::HomeKeeper, KeeperLook(home)},
                                                  {KitSlot::AwayKeeper, KeeperLook(away)}};
  // The four models are built during this call. Each callback returns a copy of its mesh, so it
  // can be called again, and shares ownership of the parts, so a model stays in memory until its
  // last callback is gone.
  for (const auto& [slot, look] : looks) {
    // One build per kit; each part's builder hands out its piece.
    auto parts = std::make_shared<std::vector<PlayerPart>>(BuildPlayerModel(look));
    for (size_t i = 0; i < parts->size(); ++i)
      out.push_back({PlayerMeshId(slot, (*parts)[i].bone), [parts, i] { return (*parts)[i].mesh; }});
  }
  return out;
}

std::vector<TextureAsset> KitTextures(const MatchSides& sides) {
  // Colours and flags are copied into the callbacks, so painting later needs neither `sides` nor
  // the team book as it was.
  Color home = sides.homeTeam().kit.shirt, away = sides.awayTeam().kit.shirt;
  const FlagSpec homeFlag = sides.homeTeam().flag, awayFlag = sides.awayTeam().flag;
  // These ids name a side and not a team, so the same id means a different picture once the sides
  // change.
  return {{UiIds::RadarHome, [home] { return DrawRadarMarker(home); }},
          {UiIds::RadarAway, [away] { return DrawRadarMarker(away); }},
          {"flag_large/home", [homeFlag] { return RasterizeFlag(homeFlag, 256, 160, 2); }},
          {"flag_large/away", [awayFlag] { return RasterizeFlag(awayFlag, 256, 160, 2); }}};
}

}  // namespace content
