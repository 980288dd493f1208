#pragma once
// The crowd: a few sections of spectators on the stands, each drawn as one
// instanced mesh. A figure carries its own offset, facing, tint and a phase
// so the section does not move in lockstep.
#include <string>
#include <vector>

#include "content/Stadium.h"
#include "platform/render/MeshData.h"

namespace content {

using platform::Color;

struct CrowdFigure {
  Vector3 offset;       // from the section object's position
  float yaw = 0;        // degrees; facing the pitch
  float scale = 1;
  Color tint;           // shirt colour
  float phase = 0;      // 0..1 of the clip: per-figure time offset
};

struct CrowdSectionPlan {
  std::string name;     // scene object name
  Stand stand;
  Vector3 position;     // where the section object stands
  std::vector<CrowdFigure> figures;
};

struct CrowdColors {
  Color home, away;     // the two teams' shirts
};

// Deterministic for a seed (the layout never depends on the game's random stream).
std::vector<CrowdSectionPlan> BuildCrowd(const CrowdColors& colors, unsigned seed = 7);
size_t CrowdCount(const std::vector<CrowdSectionPlan>& sections);

// One spectator, white where the tint goes, feet at the origin, facing +z.
// Bones for the crowd clips: "Body", "Body/ArmL", "Body/ArmR".
MeshData BuildCrowdFigure();
// Its plainer form for the far stands: fewer faces, the same outline from the front.
MeshData BuildCrowdFigureFar();
// From this far from the eye (metres) a figure shows its plainer form.
inline constexpr float kCrowdFarDistance = 45;

}  // namespace content
