#include "platform/app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace platform::Autoplay {
namespace {
using nlohmann::json;

constexpr int kTapId = 900;           // a finger of its own, apart from a person's
constexpr float kTapCooldown = 0.6f;  // real seconds between taps, as a thumb would
constexpr float kGoalX = 55;          // the computer goal; the human side always attacks +x
constexpr float kPostZ = 3.7f;
constexpr float kInsidePost = 1.2f;
constexpr float kKeeperOffCentre = 0.3f;
constexpr const char* kKeeper = "OpponentGoalkeeper";
constexpr float kShootFromX = 36;     // about 19 m out
constexpr float kShootWidth = 14;     // |z| from which a shot still has an angle
constexpr float kPressedBy = 3.5f;    // an opponent this close, in front, makes it pass
constexpr float kAvoidAhead = 6;      // an opponent this close in the way is dribbled round
constexpr float kTackleReach = 1.0f;  // the game's tackle range, owner to tackler
constexpr float kRunSpeed = 3.25f;    // metres a second, to lead a rolling ball
constexpr float kLeadAtMost = 1.0f;   // seconds

const std::vector<std::string> kOpponentTags = {"AIDefender", "AIMidfiielder", "AIStriker"};
const std::vector<std::string> kTeamTags = {"Player"};

bool gEnabled = false;
bool gTapDown = false;
Vector2 gTapAt{0};
float gLastTap = -10;

struct Seen {
  bool ok = false;
  Vector3 ball{0}, ballVelocity{0};
  std::string owner;  // empty: free
  std::string ownerTag;
  bool firstHalf = true;
  bool playing = false;
  bool humanThrowIn = false;
  const std::vector<GuiPass::Record>* gui = nullptr;  // the last GUI pass: what is on the screen
};

// Lenient readers: a section missing a key (or holding null) reads as a default.
std::string Str(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool Flag(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
Vector3 Vec(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != 3) return Vector3(0);
  Vector3 v(0);
  for (int i = 0; i < 3; ++i)
    if ((*it)[i].is_number()) v[i] = (*it)[i].get<float>();
  return v;
}

Seen Look() {
  Seen s;
  json ball = DumpSections::Write("ball");
  json game = DumpSections::Write("game");
  if (!ball.is_object() || !game.is_object()) return s;
  s.ok = true;
  s.ball = Vec(ball, "position");
  s.ballVelocity = Vec(ball, "velocity");
  s.owner = Str(ball, "owner");
  s.ownerTag = s.owner.empty() ? "" : Str(ball, "lastOwnerTag");
  s.firstHalf = Flag(game, "IsFirstHalf", true);
  s.playing = Flag(game, "IsGameReady", false);
  s.humanThrowIn = Flag(game, "OpponentMadeFoul", false);
  s.gui = &GuiPass::Records();
  return s;
}

// The centre of the first picture drawn with this texture (or its pressed
// face), in touch pixels.
bool ButtonCentre(const std::vector<GuiPass::Record>* gui, const std::string& texture, Vector2* at) {
  if (!gui) return false;
  for (const GuiPass::Record& r : *gui) {
    if (r.texture != texture && r.texture != texture + "_pressed") continue;
    const Rect& q = r.screen;  // pixels, origin top left
    *at = {q.x + q.width / 2, Input::screenHeight() - (q.y + q.height / 2)};
    return true;
  }
  return false;
}

bool Shown(const std::vector<GuiPass::Record>* gui, const std::string& texture) {
  Vector2 unused;
  return ButtonCentre(gui, texture, &unused);
}

// Down this frame, up on the same spot the next: a press the GUI counts.
bool Tap(const std::vector<GuiPass::Record>* gui, const std::string& texture) {
  if (gTapDown || Time::realtimeSinceStartup() - gLastTap < kTapCooldown) return false;
  Vector2 at;
  if (!ButtonCentre(gui, texture, &at)) return false;
  InputFeed::TouchDown(kTapId, at.x, at.y);
  gTapDown = true;
  gTapAt = at;
  gLastTap = Time::realtimeSinceStartup();
  return true;
}

std::vector<Vector3> Positions(const std::vector<std::string>& tags) {
  std::vector<Vector3> out;
  for (const auto& tag : tags)
    for (GameObject* go : FindAllWithTag(tag)) out.push_back(go->transform()->position());
  return out;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The joystick's axes that run the player along `dir` on the pitch: the stick
// is a screen direction and the view turns round for the second half.
void Steer(Vector3 dir, bool firstHalf) {
  Vector3 d = Flat(dir);
  if (Magnitude(d) < 1e-3f) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  d = Normalized(d);
  float a = firstHalf ? 1.0f : -1.0f;
  InputFeed::SetJoystick(a * d.x, a * d.z);
}

// The nearest opponent in a cone ahead along `dir` (unit, flat), or none.
bool InTheWay(const std::vector<Vector3>& opponents, Vector3 from, Vector3 dir, float reach, Vector3* who) {
  float best = reach;
  bool found = false;
  for (Vector3 o : opponents) {
    Vector3 d = Flat(o - from);
    float along = glm::dot(d, dir);
    if (along <= 0 || along > best) continue;
    float aside = Magnitude(d - dir * along);
    if (aside > 1.5f + along * 0.35f) continue;
    best = along;
    *who = o;
    found = true;
  }
  return found;
}

// Where to aim a shot: inside the post the keeper leaves open, the far one
// while it stands in the middle.
Vector3 GoalAim(Vector3 ball) {
  float side = ball.z > 0 ? -1.0f : 1.0f;
  if (GameObject* keeper = Find(kKeeper)) {
    const float z = keeper->transform()->position().z;
    if (std::fabs(z) > kKeeperOffCentre) side = z > 0 ? -1.0f : 1.0f;
  }
  return {kGoalX, 0, side * (kPostZ - kInsidePost)};
}

void WithTheBall(const Seen& s, const std::vector<Vector3>& opponents) {
  const Vector3 aim = GoalAim(s.ball);
  Vector3 toGoal = Normalized(Flat(aim - s.ball));
  const bool inRange = s.ball.x > kShootFromX && std::fabs(s.ball.z) < kShootWidth;
  if (inRange) {
    Steer(toGoal, s.firstHalf);  // the shot leaves along the player's facing
    Tap(s.gui, "ui/shoot");
    return;
  }
  Vector3 blocker;
  if (InTheWay(opponents, s.ball, toGoal, kAvoidAhead, &blocker)) {
    // Pass when closed down and someone is further up; else go round on the open side.
    const float gap = Distance(Flat(blocker), Flat(s.ball));
    bool mateAhead = false;
    for (Vector3 m : Positions(kTeamTags)) mateAhead = mateAhead || (m.x > s.ball.x + 4 && Distance(m, s.ball) < 40);
    if (gap < kPressedBy && mateAhead && Tap(s.gui, "ui/pass")) return;
    Vector3 side(-toGoal.z, 0, toGoal.x);
    float sign = glm::dot(Flat(blocker - s.ball), side) > 0 ? -1.0f : 1.0f;
    // Away from the touchline when it is near.
    if (std::fabs(s.ball.z) > 30) sign = glm::dot(side, Vector3(0, 0, -s.ball.z)) > 0 ? 1.0f : -1.0f;
    Steer(toGoal + side * sign * 1.2f, s.firstHalf);
    return;
  }
  Steer(toGoal, s.firstHalf);
}

void WithoutTheBall(const Seen& s, Vector3 me, const std::vector<Vector3>& opponents) {
  // Run to where a rolling ball will be, not where it is.
  float lead = std::min(Distance(Flat(s.ball), Flat(me)) / kRunSpeed, kLeadAtMost);
  Vector3 target = s.owner.empty() ? s.ball + s.ballVelocity * lead : s.ball;
  Steer(target - me, s.firstHalf);
  const bool theirs = !s.owner.empty() && s.ownerTag != "Player" && s.ownerTag != "Hand";
  if (!theirs) return;
  // The carrier is the opponent nearest the ball it pushes along; the tackle reaches the carrier.
  float carrier = 1e9f;
  for (Vector3 o : opponents)
    if (Distance(Flat(o), Flat(s.ball)) < 1.5f) carrier = std::min(carrier, Distance(Flat(o), Flat(me)));
  if (carrier < kTackleReach * 0.95f) Tap(s.gui, "ui/tackle");
}
}  // namespace

void Enable(bool on) { gEnabled = on; }
bool enabled() { return gEnabled; }

void Feed() {
  if (!gEnabled) return;
  if (gTapDown) {  // a tap lasts one frame, like a quick thumb
    InputFeed::TouchUp(kTapId, gTapAt.x, gTapAt.y);
    gTapDown = false;
    return;
  }
  Seen s = Look();
  GameObject* highlight = Find("Highlight");
  if (!s.ok || !highlight) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  // The kick-off and the throw-in wait for a tap.
  if (Tap(s.gui, "ui/kickoff")) return;
  if (s.humanThrowIn && Shown(s.gui, "ui/pass")) {
    InputFeed::SetJoystick(0, 0);
    Tap(s.gui, "ui/pass");
    return;
  }
  if (!s.playing) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  const std::vector<Vector3> opponents = Positions(kOpponentTags);
  if (s.ownerTag == "Player") WithTheBall(s, opponents);
  else WithoutTheBall(s, highlight->transform()->position(), opponents);
}

}  // namespace platform::Autoplay
