#include "content/MatchSceneLayout.h"

#include <cmath>
#include <string>

#include "content/ArtCatalog.h"
#include "content/Ball.h"
#include "content/ClipNames.h"
#include "content/Crowd.h"
#include "content/Goal.h"
#include "content/MatchTags.h"
#include "content/PitchDims.h"
#include "content/PlayerModel.h"
#include "content/SceneComponents.h"
#include "content/Stadium.h"

namespace content {
namespace {
using json = nlohmann::ordered_json;
namespace C = SceneComponents;

json V(Vector3 v) {
  auto r = [](float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; };
  return json::array({r(v.x), r(v.y), r(v.z)});
}

struct Obj {
  json j;
  explicit Obj(const std::string& name, Vector3 pos = {0, 0, 0}, Vector3 rot = {0, 0, 0}) {
    j["name"] = name;
    if (pos != Vector3(0)) j["position"] = V(pos);
    if (rot != Vector3(0)) j["rotation"] = V(rot);
  }
  Obj& id(const std::string& v) { j["id"] = v; return *this; }
  Obj& tag(const std::string& v) { j["tag"] = v; return *this; }
  Obj& layer(const std::string& v) { j["layer"] = v; return *this; }
  Obj& active(bool on) { j["active"] = on; return *this; }
  Obj& scale(Vector3 s) { j["scale"] = V(s); return *this; }
  Obj& add(json component) {
    if (!component.is_null()) j["components"].push_back(std::move(component));
    return *this;
  }
  Obj& child(Obj c) {
    j["children"].push_back(std::move(c.j));
    return *this;
  }
  operator json() const { return j; }
};

const char* kTriggerLayer = "Triggers";
constexpr float kOutOfPlayHeight = 24;

// A footballer: the bone hierarchy of the model, each bone drawing its part.
Obj Footballer(const std::string& name, const std::string& idPrefix, KitSlot kit, const char* clipSet, Vector3 pos, Vector3 rot,
               bool leftHand, const char* handTag) {
  Obj root(name, pos, rot);
  root.id(idPrefix);
  root.add(C::Animation(clipSet, clip_names::kIdle));
  root.add(C::BlobShadow(0.45f));
  // Bones by parent, children after parents (skeleton order).
  std::vector<Obj> bones;
  const auto& skel = PlayerSkeleton();
  for (const BoneDef& b : skel) {
    Obj o(b.name, b.offset);
    o.id(idPrefix + "/" + b.name);
    o.add(C::MeshRenderer(PlayerMeshId(kit, b.name)));
    bones.push_back(std::move(o));
  }
  if (leftHand) {
    // The ball sits in the left hand at a throw-in or a catch.
    Obj hand("LeftHand", {0, -0.1f, 0.06f});
    hand.id(idPrefix + "/LeftHand");
    if (handTag) hand.tag(handTag);
    bones[BoneIndex(Bones::HandL)].child(std::move(hand));
  }
  for (int i = static_cast<int>(skel.size()) - 1; i >= 0; --i) {
    int p = BoneIndex(skel[i].parent);
    if (p >= 0) {
      // Children were appended to later entries first; keep skeleton order under each parent.
      auto& kids = bones[p].j["children"];
      json moved = std::move(bones[i].j);
      if (kids.is_null()) kids = json::array();
      kids.insert(kids.begin(), std::move(moved));
    }
  }
  root.child(std::move(bones[0]));
  return root;
}

// A keeper's body stops the ball: capsules on the trunk and on every limb,
// on the bones the clips move, so a dive covers what it is seen to cover, from
// the gloves to the boots on the ground. The keeper is posed every frame,
// drawn or not, as the colliders follow it.
struct LimbCapsule {
  const char* bone;
  float radius, height, down;  // along the bone, which hangs toward its -y
};
const LimbCapsule kKeeperLimbs[] = {
    {Bones::UpperLegL, 0.13f, 0.72f, 0.23f}, {Bones::UpperLegR, 0.13f, 0.72f, 0.23f},
    {Bones::LowerLegL, 0.12f, 0.66f, 0.24f}, {Bones::LowerLegR, 0.12f, 0.66f, 0.24f},
    {Bones::UpperArmL, 0.11f, 0.52f, 0.15f}, {Bones::UpperArmR, 0.11f, 0.52f, 0.15f},
    {Bones::LowerArmL, 0.11f, 0.48f, 0.13f}, {Bones::LowerArmR, 0.11f, 0.48f, 0.13f},
    {Bones::HandL, 0.14f, 0.36f, 0.08f},     {Bones::HandR, 0.14f, 0.36f, 0.08f},
};

void GiveKeeperABody(Obj& keeper) {
  for (json& c : keeper.j["components"])
    if (c["type"] == "Animation") c["fields"]["alwaysAnimate"] = true;
  auto visit = [](auto& self, json& o) -> void {
    if (o["name"] == Bones::Hips)
      o["components"].push_back(C::CapsuleCollider(0.26f, 1.0f, {0, -0.45f, 0}));
    if (o["name"] == Bones::Spine)
      o["components"].push_back(C::CapsuleCollider(0.3f, 1.5f, {0, 0.55f, 0}));
    for (const LimbCapsule& limb : kKeeperLimbs)
      if (o["name"] == limb.bone) o["components"].push_back(C::CapsuleCollider(limb.radius, limb.height, {0, -limb.down, 0}));
    o["layer"] = "Keepers";
    if (o.contains("children"))
      for (json& child : o["children"]) self(self, child);
  };
  for (json& child : keeper.j["children"]) visit(visit, child);
}

Obj TriggerBox(const std::string& name, Vector3 centre, Vector3 size) {
  Obj o(name, centre);
  o.layer(kTriggerLayer);
  o.add(C::BoxCollider({0, 0, 0}, size, true));
  return o;
}

Obj GoalObject(const std::string& name, float x, float yaw) {
  using namespace GoalDims;
  Obj g(name, {x, 0, 0}, {0, yaw, 0});
  g.id(name);
  // The net's trigger: what presses into the net from inside the goal. Only
  // the ball's net contact meets its layer.
  g.layer("Net");
  g.add(C::BoxCollider({Depth / 2, Height / 2, 0}, {Depth, Height, 2 * HalfWidth}, true));
  g.child(Obj("GoalFrame").add(C::MeshRenderer(MeshIds::GoalFrame)));
  g.child(Obj("Net").id(name + "/Net").add(C::MeshRenderer(MeshIds::Net, TextureIds::Net, C::Look::Net)));
  float r = PostRadius, zp = HalfWidth + r;
  g.child(Obj("PostLeft", {0, (Height + 2 * r) / 2, -zp}).add(C::CapsuleCollider(r, Height + 2 * r)));
  g.child(Obj("PostRight", {0, (Height + 2 * r) / 2, zp}).add(C::CapsuleCollider(r, Height + 2 * r)));
  g.child(Obj("Crossbar", {0, Height + r, 0}).add(C::BoxCollider({0, 0, 0}, {2 * r, 2 * r, 2 * zp + 2 * r}, false)));
  for (const GoalBox& b : NetColliders()) g.child(Obj(b.name, b.centre).add(C::BoxCollider({0, 0, 0}, b.size, false)));
  return g;
}
}  // namespace

const std::vector<FieldPlayerPlan>& HumanFieldPlayers() {
  // Two attackers, four midfielders, four defenders; the kick-off taker first.
  static const std::vector<FieldPlayerPlan> v = {
      {"HomeAttackerLeft", "Player", "AttackerLeft", MatchSpots::HumanKickOff, true},
      {"HomeAttackerRight", "Player", "AttackerRight", {-1.2f, 0, -9.6f}, true},
      {"HomeMidfielderLeft", "Player", "MidFielderLeft", {-14, 0, 9}, true},
      {"HomeMidfielderRight", "Player", "MidFielderRight", {-14, 0, -9}, true},
      {"HomeWingerLeft", "Player", "MidFielderLeft", {-17, 0, 25}, true},
      {"HomeWingerRight", "Player", "MidFielderRight", {-17, 0, -25}, true},
      {"HomeDefenderLeft", "Player", "DefenderLeft", {-32, 0, 10}, true},
      {"HomeDefenderRight", "Player", "DefenderRight", {-32, 0, -10}, true},
      {"HomeFullbackLeft", "Player", "DefenderLeft", {-29, 0, 27}, true},
      {"HomeFullbackRight", "Player", "DefenderRight", {-29, 0, -27}, true},
  };
  return v;
}

const std::vector<FieldPlayerPlan>& ComputerFieldPlayers() {
  // Strikers first: the first carries the kick-off; the other two stand level
  // with the kick-off spot so a restart pass always finds a receiver, and more
  // than a unit further from the ball than the first, so the first is elected
  // to walk to it.
  static const std::vector<FieldPlayerPlan> v = {
      {kOpponentName, "AIStriker", "", {9.8f, 0, 0}, false},
      {kOpponentName, "AIStriker", "", {1.0f, 0, 11.5f}, false},
      {kOpponentName, "AIStriker", "", {1.0f, 0, -11.5f}, false},
      {kOpponentName, "AIMidfiielder", "", {15, 0, 12}, true},
      {kOpponentName, "AIMidfiielder", "", {15, 0, -12}, true},
      {kOpponentName, "AIMidfiielder", "", {19, 0, -26}, true},
      {kOpponentName, "AIMidfiielder", "", {19, 0, 26}, true},
      {kOpponentName, "AIDefender", "", {32, 0, 10}, false},
      {kOpponentName, "AIDefender", "", {32, 0, -10}, false},
      {kOpponentName, "AIDefender", "", {29, 0, 0}, false},
  };
  return v;
}

json BuildMatchScene() {
  json objects = json::array();
  auto push = [&](const Obj& o) { objects.push_back(o.j); };

  // Kits and flags of the chosen teams, before anything draws.
  push(Obj("MatchArt").add(C::MatchArt()));
  push(Obj("Directional Light", {0, 30, 0}, {50, 30, 0}).add(C::Light()));

  // Pitch and stadium. The ground's collider is a thick slab under y = 0.
  push(Obj("Pitch")
           .add(C::MeshRenderer(MeshIds::Ground))
           .add(C::BoxCollider({0, -0.5f, 0}, {160, 1, 120}, false))
           .child(Obj("PitchLines").add(C::MeshRenderer(MeshIds::Lines))));
  Obj stadium("Stadium");
  // Their picture is opaque, but in the blended pass they share the blob
  // shadows' pixel program: software GL builds one fewer at the first frame.
  stadium.child(Obj("Boards").add(C::MeshRenderer(MeshIds::Boards, TextureIds::Boards, C::Look::Transparent)));
  stadium.child(Obj("Stands").add(C::MeshRenderer(MeshIds::Stands)));
  stadium.child(Obj("Floodlights").add(C::MeshRenderer(MeshIds::Floodlights)));
  stadium.child(Obj("Sky").add(C::MeshRenderer(MeshIds::Sky, "", C::Look::Unlit)));
  push(stadium);

  // Goals: the human side's at -x (turned to face +x), the computer side's at +x.
  push(GoalObject("PlayerGoal", -PitchDims::HalfLength, 180));
  push(GoalObject("OpponentGoal", PitchDims::HalfLength, 0));

  // Trigger volumes, reached only by the ball. A ball counts as out once all
  // of it is over the line, so each volume starts a ball's diameter past it.
  const float d = 2 * kBallRadius, line = PitchDims::HalfLength + d, wide = GoalDims::HalfWidth + 0.15f;
  push(TriggerBox("PlayerGoalTrigger", {-(line + 0.8f), GoalDims::Height / 2, 0}, {1.6f, GoalDims::Height, 2 * GoalDims::HalfWidth}));
  push(TriggerBox("OpponentGoalTrigger", {line + 0.8f, GoalDims::Height / 2, 0}, {1.6f, GoalDims::Height, 2 * GoalDims::HalfWidth}));
  // Wide of each goal: near the posts a missed shot; out toward the corners a
  // corner-side restart. Every out-of-play volume reaches higher than a
  // capped kick can lift the ball (20 units/s: about 20.4 up).
  const float tall = kOutOfPlayHeight, mid = tall / 2;
  for (int side = -1; side <= 1; side += 2) {
    const char* miss = side < 0 ? "PlayerGoalMissTrigger" : "OpponentGoalMissTrigger";
    const char* corner = side < 0 ? "PCornerTrigger" : "OCornerTrigger";
    float cx = side * (line + 1.3f);
    Obj m(miss, {cx, mid, 0});
    m.layer(kTriggerLayer);
    float nearW = 20.16f - wide;
    m.add(C::BoxCollider({0, 0, wide + nearW / 2}, {2.6f, tall, nearW}, true));
    m.add(C::BoxCollider({0, 0, -(wide + nearW / 2)}, {2.6f, tall, nearW}, true));
    // Over the bar is a miss too, from just above the crossbar up.
    const float bar = GoalDims::Height + 2 * GoalDims::PostRadius;
    m.add(C::BoxCollider({0, (bar + tall) / 2 - mid, 0}, {2.6f, tall - bar, 2 * wide}, true));
    push(m);
    Obj c(corner, {cx, mid, 0});
    c.layer(kTriggerLayer);
    float farW = 41.f - 20.16f;
    c.add(C::BoxCollider({0, 0, 20.16f + farW / 2}, {2.6f, tall, farW}, true));
    c.add(C::BoxCollider({0, 0, -(20.16f + farW / 2)}, {2.6f, tall, farW}, true));
    push(c);
  }
  const float touch = PitchDims::HalfWidth + d;
  push(TriggerBox("TouchlineTriggerNorth", {0, mid, touch + 1.6f}, {2 * line, tall, 3.2f}));
  push(TriggerBox("TouchlineTriggerSouth", {0, mid, -(touch + 1.6f)}, {2 * line, tall, 3.2f}));

  // Unseen walls at the advertising boards keep every ball inside the
  // stadium, whatever the state of play.
  {
    using namespace StadiumDims;
    Obj walls("StadiumWalls");
    const float t = 1, h = kOutOfPlayHeight + 5, x = BoardsX + t / 2, z = BoardsZ + t / 2;
    walls.add(C::BoxCollider({x, h / 2, 0}, {t, h, 2 * z + t}, false));
    walls.add(C::BoxCollider({-x, h / 2, 0}, {t, h, 2 * z + t}, false));
    walls.add(C::BoxCollider({0, h / 2, z}, {2 * x + t, h, t}, false));
    walls.add(C::BoxCollider({0, h / 2, -z}, {2 * x + t, h, t}, false));
    push(walls);
  }

  // The ball, and the child the nets react to.
  push(Obj(match_tags::kBallName, MatchSpots::BallStart)
           .id(match_tags::kBallName)
           .tag(match_tags::kBall)
           .layer("Ball")
           .add(C::MeshRenderer(MeshIds::Ball))
           .add(C::BlobShadow(0.2f))
           .add(C::Rigidbody(MatchSpots::BallMass, 0.2f, 0.2f))
           .add(C::SphereCollider(kBallRadius, false, 0.45f))
           .child(Obj("NetContact").tag(match_tags::kNetContact).layer("NetContact").add(C::SphereCollider(kBallRadius, true, 0))));
  push(Obj("Highlight", {MatchSpots::HumanKickOff.x, 0.01f, MatchSpots::HumanKickOff.z}).add(C::MeshRenderer(MeshIds::Highlight, "", C::Look::Unlit)));

  // Kick-off spots.
  push(Obj("PlayerKickOffSpot", MatchSpots::HumanKickOff));
  push(Obj("PlayerKickOffWait", MatchSpots::HumanKickOffWait));
  push(Obj("OpponentKickOffSpot", MatchSpots::ComputerKickOff));
  // Aim points of the field players' shots.
  push(Obj("PlayerGoalTarget", {-PitchDims::HalfLength, 0.5f, 0}));
  push(Obj("OpponentGoalTarget", {PitchDims::HalfLength, 0.5f, 0}));

  // Human side, facing +x.
  int n = 0;
  for (const FieldPlayerPlan& p : HumanFieldPlayers()) {
    Obj f = Footballer(p.name, p.name, KitSlot::Home, "player", p.position, {0, 90, 0}, p.leftHand, nullptr);
    f.tag(p.tag).layer("Players");
    push(f);
    ++n;
  }
  {
    Obj k = Footballer("PlayerGoalkeeper", "PlayerGoalkeeper", KitSlot::HomeKeeper, "keeper", MatchSpots::HumanKeeper, {0, 90, 0}, true, "Hand");
    k.layer("Keepers");
    GiveKeeperABody(k);
    push(k);
  }
  // Computer side, facing -x; the ten field players share one name.
  int i = 0;
  for (const FieldPlayerPlan& p : ComputerFieldPlayers()) {
    std::string id = std::string(p.tag) + std::to_string(++i);
    Obj f = Footballer(p.name, id, KitSlot::Away, "player", p.position, {0, 270, 0}, p.leftHand, nullptr);
    f.tag(p.tag).layer("Players");
    push(f);
  }
  {
    Obj k = Footballer("OpponentGoalkeeper", "OpponentGoalkeeper", KitSlot::AwayKeeper, "keeper", MatchSpots::ComputerKeeper, {0, 270, 0}, true, "Hand");
    k.layer("Keepers");
    GiveKeeperABody(k);
    push(k);
  }
  // Restart walls of the throw-in (re-activated after each throw).
  push(Obj("foulWall1", {0, 0, 38.5f}));
  push(Obj("foulWall2", {0, 0, -38.5f}));

  // Cameras: the broadcast view from high on the -z side, across the pitch.
  push(Obj("CameraRig")
           .child(Obj("Main Camera", {0, 22.5f, -39}, {30, 0, 0})
                      .tag("MainCamera")
                      .add(C::Camera(38, 0))
                      .add(C::FollowCamera(match_tags::kBallName, 45))
                      .add(C::AudioListener())));
  push(Obj("PlayerGoalCamera", {-44, 5, -12}, {14, 300, 0})
           .active(false)
           .add(C::Camera(30, 5))
           .add(C::FollowCamera(match_tags::kBallName, 15)));
  push(Obj("OpponentGoalCamera", {44, 5, -12}, {14, 60, 0})
           .active(false)
           .add(C::Camera(30, 5))
           .add(C::FollowCamera(match_tags::kBallName, 15)));
  push(Obj("CelebrationCamera", {0, 1.9f, -41}, {6, 0, 0})
           .add(C::Camera(40, 10, false)));
  push(Footballer("CelebrationPlayerHome", "CelebrationPlayerHome", KitSlot::Home, "celebration", {0, 0, -30}, {0, 180, 0}, false, nullptr));
  push(Footballer("CelebrationPlayerAway", "CelebrationPlayerAway", KitSlot::Away, "celebration", {0, 0, -30}, {0, 180, 0}, false, nullptr));

  // The crowd, one object per section.
  for (const CrowdSectionPlan& s : BuildCrowd({{1, 1, 1, 1}, {1, 1, 1, 1}})) {
    push(Obj(s.name, s.position)
             .add(C::InstancedMeshRenderer(MeshIds::CrowdFigure))
             .add(C::Animation("crowd", "idle"))
             .add(C::Crowd(s.name)));
  }

  // HUD placeholders: the HUD's own components and labels come with its overlay.
  Obj hud("HUD");
  hud.child(Obj("Scoreboard")
                .child(Obj("Team1Flag"))
                .child(Obj("Team2Flag"))
                .child(Obj("Team1Goals"))
                .child(Obj("Team2Goals"))
                .child(Obj("Time"))
                .child(Obj("Half")));
  // The pause panel comes last so it draws over the half-time and full-time panels.
  hud.child(Obj("HalfTimePanel").active(false));
  hud.child(Obj("FullTimePanel").active(false));
  hud.child(Obj("PausePanel").active(false));
  push(hud);
  push(Obj("Radar"));

  json doc;
  doc["objects"] = objects;
  return doc;
}

}  // namespace content
