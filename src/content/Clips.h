#pragma once
// Every animation clip the game plays, as keyframes: per bone a local
// rotation (Euler degrees from the rest pose) and an offset of the root
// bone, linear between keys. The clip files in assets/anim/ are written
// from these by tools/artgen.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace content {

using platform::Vector3;

struct ClipKey {
  float t;    // seconds
  Vector3 v;  // Euler degrees (rotation) or metres (root offset)
};

struct BoneTrack {
  std::string bone;  // bone name of the rig ("UpperLeg.R", "ArmL")
  std::vector<ClipKey> keys;
};

enum class Rig { Player, Crowd };

struct ClipDef {
  std::string name;
  Rig rig = Rig::Player;
  float length = 1;
  bool loop = false;
  std::vector<BoneTrack> rotations;
  std::vector<ClipKey> root;  // offset of the rig's root bone from its rest place
  std::vector<std::pair<std::string, float>> events;  // named moments, seconds
};

// Timing the game's sequences rely on.
namespace ClipTiming {
inline constexpr float Strike = 0.3f;        // shot and pass wind-ups: the ball leaves 0.3 s in
inline constexpr float ThrowRelease = 0.56f; // the throw-in lets go
inline constexpr float GoalKickRunSpeed = 2.2f;  // units/s during the first half of "saque_esquina"
inline constexpr float GoalKickRunUp = 3.f;      // keeper starts this far behind the ball
// Long enough that the first half of the clip covers the run-up exactly.
inline constexpr float GoalKickLength = 2 * GoalKickRunUp / GoalKickRunSpeed;
}  // namespace ClipTiming

const std::vector<ClipDef>& AllClips();
const ClipDef* FindClip(const std::string& name);

// The clip names each kind of object carries.
const std::vector<std::string>& FieldPlayerClips();
const std::vector<std::string>& KeeperClips();
const std::vector<std::string>& CelebrationClips();
const std::vector<std::string>& CrowdClips();

// The clip sets (one file each, assets/anim/<set>.json) and the clips in them.
const std::map<std::string, std::vector<std::string>>& ClipSetNames();

// Bone name to its path below the animated object ("Hips/Spine/Head").
std::string RigPath(Rig rig, const std::string& bone);

// The clip as a readable JSON document (the assets/anim format).
nlohmann::ordered_json ClipToJson(const ClipDef& clip);
// The file name of a clip set below assets/anim/.
std::string ClipFileName(const std::string& name);

}  // namespace content
