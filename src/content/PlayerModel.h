#pragma once
// The articulated low-poly footballer: one rigid mesh per bone, each bone
// hung from its parent at a fixed offset, rest pose standing, facing +z,
// feet on y = 0. Animation clips turn the bones by these names.
#include <string>
#include <vector>

#include "content/TeamData.h"
#include "platform/render/MeshData.h"

namespace content {

using platform::MeshData;
using platform::Vector3;

namespace Bones {
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Spine";
inline constexpr const char* Head = "Head";
inline constexpr const char* UpperArmL = "UpperArm.L";
inline constexpr const char* LowerArmL = "LowerArm.L";
inline constexpr const char* HandL = "Hand.L";
inline constexpr const char* UpperArmR = "UpperArm.R";
inline constexpr const char* LowerArmR = "LowerArm.R";
inline constexpr const char* HandR = "Hand.R";
inline constexpr const char* UpperLegL = "UpperLeg.L";
inline constexpr const char* LowerLegL = "LowerLeg.L";
inline constexpr const char* FootL = "Foot.L";
inline constexpr const char* UpperLegR = "UpperLeg.R";
inline constexpr const char* LowerLegR = "LowerLeg.R";
inline constexpr const char* FootR = "Foot.R";
}  // namespace Bones

struct BoneDef {
  const char* name;
  const char* parent;  // "" for the root bone (child of the player object)
  Vector3 offset;      // joint position in the parent bone's frame (rest pose)
};
// Parents come before their children.
const std::vector<BoneDef>& PlayerSkeleton();
int BoneIndex(const std::string& name);  // -1 when unknown
// "Hips/Spine/UpperArm.L": the bone's path below the player object.
std::string BonePath(const std::string& name);

// What the figure wears; colours straight from the kit.
struct PlayerLook {
  Color shirt, sleeves, shorts, socks;
  Color skin = {0.87f, 0.68f, 0.52f, 1};
  Color hair = {0.16f, 0.11f, 0.07f, 1};
  Color boots = {0.08f, 0.08f, 0.08f, 1};
  Color hands;  // skin, or gloves for a keeper
  ShirtPattern pattern = ShirtPattern::None;
  Color patternColor;
};
PlayerLook FieldLook(const Kit& kit);
PlayerLook KeeperLook(const Kit& kit);

struct PlayerPart {
  std::string bone;
  MeshData mesh;  // in the bone's own frame, joint at the origin
};
// One part per bone, in skeleton order.
std::vector<PlayerPart> BuildPlayerModel(const PlayerLook& look);

// The whole figure in one mesh at rest pose (previews, celebration stand-ins).
MeshData BuildPlayerRestMesh(const PlayerLook& look);

}  // namespace content
