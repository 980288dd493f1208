/*
 * Builds a blocky footballer from a table of bones and a set of colours. A kit becomes a look, the
 * look becomes one mesh per bone, and the rest mesh joins these into a single standing figure.
 * Each part is modelled round its own joint at the origin. Parts come out in the table's order,
 * and joining them relies on that shared index.
 */
#include "content/PlayerModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {
namespace {
// Proportions of a 1.8 m player.
constexpr float kHipY = 0.95f;
constexpr float kTorso = 0.52f;
constexpr float kUpperArm = 0.30f, kLowerArm = 0.26f;
// These lengths put the feet on the ground: 0.95 - 0.02 - 0.46 - 0.42 leaves the ankle at 0.05,
// and the foot box reaches 0.05 below it.
constexpr float kUpperLeg = 0.46f, kLowerLeg = 0.42f;
constexpr int kSeg = 8;

Vector3 WorldJoint(int index) {
  const auto& s = PlayerSkeleton();
  Vector3 p = s[index].offset;
  // Offsets can simply be added because the rest pose has no rotations. The walk stops when
  // BoneIndex finds no parent and gives -1.
  for (int i = BoneIndex(s[index].parent); i >= 0; i = BoneIndex(s[i].parent)) p += s[i].offset;
  return p;
}

// Shirt colour at height t (0 bottom, 1 top) and side position u (-1..1) of the torso.
Color ShirtAt(const PlayerLook& look, float t, float u) {
  // Torso samples the centres of five cells each way, u from -0.8 to 0.8 and t from 0.1 to 0.9.
  // Stripes and hoops colour the second and fourth cell; the sash takes just the diagonal, as the
  // next cell is 0.2 off and misses the 0.18 limit.
  switch (look.pattern) {
    case ShirtPattern::VStripes:
      return (static_cast<int>((u + 1) * 2.5f) % 2) ? look.patternColor : look.shirt;
    case ShirtPattern::Hoops:
      return (static_cast<int>(t * 5) % 2) ? look.patternColor : look.shirt;
    case ShirtPattern::Sash:
      return std::fabs((u + 1) * 0.5f - t) < 0.18f ? look.patternColor : look.shirt;
    case ShirtPattern::Checks:
      return ((static_cast<int>(t * 5) + static_cast<int>((u + 1) * 2.5f)) % 2) ? look.patternColor : look.shirt;
    case ShirtPattern::None:
      break;
  }
  return look.shirt;
}

// The torso as a grid of small boxes so a pattern reads; plain shirts use one box.
void Torso(MeshBuilder& b, const PlayerLook& look) {
  if (look.pattern == ShirtPattern::None) {
    b.box({0, kTorso * 0.5f, 0}, {0.40f, kTorso, 0.22f}, look.shirt);
  } else {
    const int cols = 5, rows = 5;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        float u = -1 + (2 * c + 1) / float(cols), t = (r + 0.5f) / rows;
        // Boxes are 0.001 larger than their spacing, so that neighbours overlap and no gaps show
        // between them.
        b.box({u * 0.20f, t * kTorso, 0}, {0.40f / cols + 0.001f, kTorso / rows + 0.001f, 0.22f}, ShirtAt(look, t, u));
      }
  }
  // Shoulders, a shade of the shirt so the silhouette reads from above.
  b.box({0, kTorso - 0.03f, 0}, {0.48f, 0.08f, 0.20f}, Shade(look.sleeves, 0.95f));
  // Shirt number patch on the back (the camera sees backs as often as fronts).
  Color patch = Luminance(look.shirt) > 0.5f ? Rgb(20, 20, 20) : Rgb(245, 245, 245);
  // Stands 0.007 out from the back of the torso, which lies at z = -0.11; the front is +z.
  b.box({0, kTorso * 0.6f, -0.112f}, {0.14f, 0.18f, 0.01f}, patch);
}
}  // namespace

const std::vector<BoneDef>& PlayerSkeleton() {
  // Offsets are measured from the parent's joint, with the left side at -x. Reordering entries
  // changes the bone indices and the order of the built parts together.
  static const std::vector<BoneDef> s = {
      {Bones::Hips, "", {0, kHipY, 0}},
      {Bones::Spine, Bones::Hips, {0, 0.08f, 0}},
      {Bones::Head, Bones::Spine, {0, kTorso + 0.03f, 0}},
      {Bones::UpperArmL, Bones::Spine, {-0.25f, kTorso - 0.05f, 0}},
      {Bones::LowerArmL, Bones::UpperArmL, {0, -kUpperArm, 0}},
      {Bones::HandL, Bones::LowerArmL, {0, -kLowerArm, 0}},
      {Bones::UpperArmR, Bones::Spine, {0.25f, kTorso - 0.05f, 0}},
      {Bones::LowerArmR, Bones::UpperArmR, {0, -kUpperArm, 0}},
      {Bones::HandR, Bones::LowerArmR, {0, -kLowerArm, 0}},
      {Bones::UpperLegL, Bones::Hips, {-0.11f, -0.02f, 0}},
      {Bones::LowerLegL, Bones::UpperLegL, {0, -kUpperLeg, 0}},
      {Bones::FootL, Bones::LowerLegL, {0, -kLowerLeg, 0}},
      {Bones::UpperLegR, Bones::Hips, {0.11f, -0.02f, 0}},
      {Bones::LowerLegR, Bones::UpperLegR, {0, -kUpperLeg, 0}},
      {Bones::FootR, Bones::LowerLegR, {0, -kLowerLeg, 0}},
  };
  return s;
}

int BoneIndex(const std::string& name) {
  const auto& s = PlayerSkeleton();
  for (size_t i = 0; i < s.size(); ++i)
    if (name == s[i].name) return static_cast<int>(i);
  return -1;
}

std::string BonePath(const std::string& name) {
  int i = BoneIndex(name);
  if (i < 0) return "";
  std::string path = PlayerSkeleton()[i].name;
  // Each parent goes in front, so the path reads from the root down to the bone, such as hips,
  // spine, head.
  for (int p = BoneIndex(PlayerSkeleton()[i].parent); p >= 0; p = BoneIndex(PlayerSkeleton()[p].parent))
    path = std::string(PlayerSkeleton()[p].name) + "/" + path;
  return path;
}

PlayerLook FieldLook(const Kit& kit) {
  PlayerLook l;
  l.shirt = kit.shirt;
  l.sleeves = kit.pattern == ShirtPattern::None ? kit.shirt : kit.shirt;
  l.shorts = kit.shorts;
  l.socks = kit.socks;
  l.hands = l.skin;
  l.pattern = kit.pattern;
  l.patternColor = kit.patternColor;
  return l;
}

PlayerLook KeeperLook(const Kit& kit) {
  PlayerLook l;
  l.shirt = l.sleeves = kit.keeper;
  l.shorts = Shade(kit.keeper, 0.55f);
  l.socks = kit.keeper;
  l.hands = Rgb(235, 235, 235);  // gloves
  return l;
}

std::vector<PlayerPart> BuildPlayerModel(const PlayerLook& look) {
  std::vector<PlayerPart> parts;
  for (const BoneDef& bone : PlayerSkeleton()) {
    MeshBuilder b;
    std::string n = bone.name;
    bool left = n.ends_with(".L");
    float side = left ? -1.f : 1.f;
    if (n == Bones::Hips) {
      b.box({0, -0.02f, 0}, {0.38f, 0.18f, 0.22f}, look.shorts);
    } else if (n == Bones::Spine) {
      Torso(b, look);
    } else if (n == Bones::Head) {
      b.cylinder({0, 0, 0}, {0, 0.07f, 0}, 0.055f, kSeg, look.skin);  // neck
      b.sphere({0, 0.16f, 0.005f}, {0.105f, 0.12f, 0.11f}, 6, 10, look.skin);
      // Set higher and further back than the head, so it covers the crown but leaves the face
      // showing: its front reaches z = 0.098 against the head's 0.115.
      b.sphere({0, 0.20f, -0.012f}, {0.11f, 0.095f, 0.11f}, 5, 10, look.hair);
      b.box({0, 0.15f, 0.105f}, {0.03f, 0.04f, 0.03f}, Shade(look.skin, 0.9f));  // nose: shows the facing
    } else if (n.starts_with("UpperArm")) {
      // Wider at its lower end than the arm that starts there, 0.058 against 0.05, so the sleeve
      // ends in a visible hem. The shorts do the same.
      b.cone({0, 0.02f, 0}, {0, -0.14f, 0}, 0.065f, 0.058f, kSeg, look.sleeves);  // short sleeve
      b.cone({0, -0.14f, 0}, {0, -kUpperArm, 0}, 0.05f, 0.045f, kSeg, look.skin);
    } else if (n.starts_with("LowerArm")) {
      b.cone({0, 0, 0}, {0, -kLowerArm, 0}, 0.045f, 0.036f, kSeg, look.skin);
    } else if (n.starts_with("Hand")) {
      b.box({side * 0.005f, -0.06f, 0.01f}, {0.06f, 0.11f, 0.08f}, look.hands);
    } else if (n.starts_with("UpperLeg")) {
      b.cone({0, 0.02f, 0}, {0, -0.22f, 0}, 0.095f, 0.085f, kSeg, look.shorts);
      b.cone({0, -0.22f, 0}, {0, -kUpperLeg, 0}, 0.075f, 0.06f, kSeg, look.skin);
    } else if (n.starts_with("LowerLeg")) {
      b.cone({0, 0, 0}, {0, -0.08f, 0}, 0.06f, 0.058f, kSeg, look.skin);
      // Stops 0.02 above the ankle, inside the foot box, which reaches 0.03 above it.
      b.cone({0, -0.08f, 0}, {0, -kLowerLeg + 0.02f, 0}, 0.062f, 0.045f, kSeg, look.socks);
    } else if (n.starts_with("Foot")) {
      b.box({0, -0.01f, 0.06f}, {0.10f, 0.08f, 0.26f}, look.boots);
    }
    // Added for each bone, even one that no branch above matched, because the position in the list
    // must equal the bone's index.
    parts.push_back({n, std::move(b.mesh)});
  }
  return parts;
}

MeshData BuildPlayerRestMesh(const PlayerLook& look) {
  MeshBuilder b;
  auto parts = BuildPlayerModel(look);
  // Part i belongs to bone i, so WorldJoint(i) is where its origin goes.
  for (size_t i = 0; i < parts.size(); ++i)
    b.append(parts[i].mesh, glm::translate(glm::mat4(1), WorldJoint(static_cast<int>(i))));
  return std::move(b.mesh);
}

}  // namespace content
