#include "platform/app/Autoplay.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace platform::Autoplay {
namespace {
using nlohmann::json;

constexpr int kTapId = 900;           // a finger of its own, apart from a person's
constexpr float kTapCooldown = 0.6f;  // real seconds between taps, as a thumb would
constexpr float kShootFromX = 33;     // the computer goal is at +55
constexpr float kPressedBy = 3.0f;    // an opponent this close makes it pass
constexpr float kTackleReach = 1.0f;

bool gEnabled = false;
bool gTapDown = false;
float gLastTap = -10;

struct Seen {
  bool ok = false;
  Vector3 ball{0};
  std::string owner;  // empty: free
  std::string ownerTag;
  bool firstHalf = true;
  bool playing = false;
  bool humanThrowIn = false;
  json gui;
};

Vector3 Vec(const json& j) {
  if (!j.is_array() || j.size() != 3) return Vector3(0);
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

Seen Look() {
  Seen s;
  json ball = DumpSections::Write("ball");
  json game = DumpSections::Write("game");
  if (!ball.is_object() || !game.is_object()) return s;
  s.ok = true;
  s.ball = Vec(ball.value("position", json()));
  s.owner = ball["owner"].is_string() ? ball["owner"].get<std::string>() : "";
  s.ownerTag = s.owner.empty() ? "" : ball.value("lastOwnerTag", "");
  s.firstHalf = game.value("IsFirstHalf", true);
  s.playing = game.value("IsGameReady", false);
  s.humanThrowIn = game.value("OpponentMadeFoul", false);
  s.gui = DumpSections::Write("gui");
  return s;
}

// The centre of the first button drawn with this picture, in touch pixels.
bool ButtonCentre(const json& gui, const std::string& texture, Vector2* at) {
  if (!gui.is_array()) return false;
  for (const json& r : gui) {
    std::string tex = r.value("texture", "");
    if (tex != texture && tex != texture + "_pressed") continue;
    const json& rect = r["rect"];
    if (!rect.is_array() || rect.size() != 4) continue;
    float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    *at = {x, Input::screenHeight() - y};  // GUI space has its origin at the top left
    return true;
  }
  return false;
}

bool Tap(const json& gui, const std::string& texture) {
  if (gTapDown || Time::realtimeSinceStartup() - gLastTap < kTapCooldown) return false;
  Vector2 at;
  if (!ButtonCentre(gui, texture, &at)) return false;
  InputFeed::TouchDown(kTapId, at.x, at.y);
  gTapDown = true;
  gLastTap = Time::realtimeSinceStartup();
  return true;
}

float NearestDistance(const std::vector<std::string>& tags, Vector3 from) {
  float best = 1e9f;
  for (const auto& tag : tags)
    for (GameObject* go : FindAllWithTag(tag)) best = std::min(best, Distance(go->transform()->position(), from));
  return best;
}

// The joystick's axes that run the player along `dir` on the pitch: the stick
// faces yaw atan2(-v, h) + 90 in the first half and mirrors in the second.
void Steer(Vector3 dir, bool firstHalf) {
  Vector3 d = Normalized(Vector3(dir.x, 0, dir.z));
  float a = firstHalf ? 1.0f : -1.0f;
  InputFeed::SetJoystick(a * d.x, a * d.z);
}
}  // namespace

void Enable(bool on) { gEnabled = on; }
bool enabled() { return gEnabled; }

void Feed() {
  if (!gEnabled) return;
  if (gTapDown) {  // a tap lasts one frame, like a quick thumb
    InputFeed::TouchUp(kTapId, 0, 0);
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
  if (s.humanThrowIn && Tap(s.gui, "ui/pass")) return;

  Vector3 me = highlight->transform()->position();
  const std::vector<std::string> opponents = {"AIDefender", "AIMidfiielder", "AIStriker"};
  bool ours = s.ownerTag == "Player";
  if (!s.playing) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  if (ours) {
    // Dribble at goal, a little toward the middle; shoot in range; pass when pressed.
    Vector3 goal(55, 0, std::clamp(s.ball.z * 0.3f, -3.0f, 3.0f));
    Steer(goal - s.ball, s.firstHalf);
    if (s.ball.x > kShootFromX && std::fabs(s.ball.z) < 20 && Tap(s.gui, "ui/shoot")) return;
    if (NearestDistance(opponents, s.ball) < kPressedBy && Tap(s.gui, "ui/pass")) return;
    return;
  }
  Steer(s.ball - me, s.firstHalf);
  bool theirs = !s.owner.empty() && s.ownerTag != "Player" && s.ownerTag != "Hand";
  if (theirs && Distance(s.ball, me) < kTackleReach + 0.5f) Tap(s.gui, "ui/tackle");
}

}  // namespace platform::Autoplay
