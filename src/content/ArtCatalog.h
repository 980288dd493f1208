#pragma once
// Every mesh and texture the content code makes, by stable id. The render
// module's registries are filled from here; nothing is built until asked.
#include <functional>
#include <string>
#include <vector>

#include "content/TeamData.h"
#include "platform/render/MeshData.h"

namespace content {

struct TextureAsset {
  std::string id;
  std::function<platform::Image()> build;
};
struct MeshAsset {
  std::string id;
  std::function<platform::MeshData()> build;
};

namespace MeshIds {
inline constexpr const char* Ground = "pitch/ground";
inline constexpr const char* Lines = "pitch/lines";
inline constexpr const char* GoalFrame = "goal/frame";
inline constexpr const char* Net = "goal/net";
inline constexpr const char* Boards = "stadium/boards";
inline constexpr const char* Stands = "stadium/stands";
inline constexpr const char* Floodlights = "stadium/floodlights";
inline constexpr const char* Sky = "stadium/sky";
inline constexpr const char* CrowdFigure = "crowd/figure";
inline constexpr const char* CrowdFigureFar = "crowd/figure_far";
inline constexpr const char* Ball = "ball";
inline constexpr const char* Highlight = "highlight";
}  // namespace MeshIds

namespace TextureIds {
inline constexpr const char* Net = "goal/net";
inline constexpr const char* Boards = "stadium/boards";
inline constexpr const char* FlagPrefix = "flag/";  // every team's small flag lives under it
}  // namespace TextureIds

// The four kits on the pitch.
enum class KitSlot { Home, Away, HomeKeeper, AwayKeeper };
const char* KitKey(KitSlot slot);  // "home", "away", "home_keeper", "away_keeper"
// "player/home/UpperArm.L"
std::string PlayerMeshId(KitSlot slot, const std::string& bone);
// "flag/quick/7", "flag/cup/3" (64 x 40). The two teams of the match also
// have "flag_large/home" and "flag_large/away" (256 x 160). Any other id
// under "flag/" shows the neutral flag.
std::string FlagTextureId(bool cup, int index);
// The small flag of a team; the neutral flag, after an error line, for an index the book lacks.
platform::Image TeamFlag(bool cup, int index);

// The teams of this match from the menu's indices. Two equal indices would
// dress both sides alike, so the computer side then takes the next team;
// an index out of range falls back to 0.
struct MatchSides {
  int home = 0, away = 1;
  bool cup = false;
  const Team& homeTeam() const;
  const Team& awayTeam() const;
};
MatchSides ResolveSides(int team1, int team2, bool cup);
// From Guimanager.team1/team2 and GameManager.isQuickMatch when those are
// registered; a quick match between teams 0 and 1 otherwise.
MatchSides CurrentSides();

// Everything with no kit in it (pitch, stadium, UI, flags). The builders
// are only called when a picture or mesh is first needed.
std::vector<TextureAsset> FixedTextures();  // follows the team book as it is now
const std::vector<MeshAsset>& FixedMeshes();
// What depends on the two teams: player parts and the radar markers.
std::vector<MeshAsset> KitMeshes(const MatchSides& sides);
std::vector<TextureAsset> KitTextures(const MatchSides& sides);

}  // namespace content
