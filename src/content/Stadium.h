#pragma once
// Everything round the pitch: advertising boards, four stands, floodlight
// masts and a sky dome. All in the pitch frame.
#include <vector>

#include "platform/render/MeshData.h"

namespace content {

using platform::MeshData;
using platform::Vector3;

namespace StadiumDims {
inline constexpr float BoardsZ = 41.5f;   // boards along the touchlines
inline constexpr float BoardsX = 59.5f;   // boards behind the goal lines
inline constexpr float BoardHeight = 0.9f;
inline constexpr float StandSideZ = 44.f;  // first step of the side stands
inline constexpr float StandEndX = 63.f;   // first step of the end stands
inline constexpr float StepDepth = 0.8f, StepRise = 0.45f;
inline constexpr int SideRows = 16, EndRows = 12;
inline constexpr float SideHalfLength = 60.f;  // side stands run x -60..60
inline constexpr float EndHalfWidth = 40.f;    // end stands run z -40..40
inline constexpr float SkyRadius = 320.f;
}  // namespace StadiumDims

enum class Stand { North, South, West, East };  // North: z > 0 (across from the camera); West: behind the human goal

// The floor of seat row `row` of a stand: where a spectator of that row stands,
// at `along` metres along the stand (x for side stands, z for end stands).
Vector3 StandSeat(Stand stand, int row, float along);
int StandRows(Stand stand);

MeshData BuildBoards();            // uv: one ad panel of the board texture per 6 m
platform::Image DrawBoardTexture(int width = 1024, int height = 64);  // four ads side by side
MeshData BuildStands();
MeshData BuildFloodlights();
MeshData BuildSky();               // vertex colours, faces inward

}  // namespace content
