#include "autoplay/Bot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/MatchView.h"
#include "content/PitchDims.h"
#include "match/MatchSettings.h"
#include "platform/core/SameBytes.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

using namespace platform;

namespace autoplay {
namespace {
constexpr int kTapId = 900;           // a finger of its own, apart from a person's
constexpr float kTapCooldown = 0.6f;  // real seconds between taps, as a thumb would
constexpr float kGoalX = content::PitchDims::HalfLength;  // the computer goal; the human side always attacks +x
constexpr float kPostZ = 3.7f;
constexpr float kInsidePost = 1.2f;
constexpr float kKeeperOffCentre = 0.3f;
constexpr float kShootFromX = 36;     // about 19 m out
constexpr float kShootWidth = 14;     // |z| from which a shot still has an angle
constexpr float kPressedBy = 3.5f;    // an opponent this close, in front, makes it pass
constexpr float kAvoidAhead = 6;      // an opponent this close in the way is dribbled round
constexpr float kTackleReach = 1.0f;  // the game's tackle range, owner to tackler
constexpr float kRunSpeed = 3.25f;    // metres a second, to lead a rolling ball
constexpr float kLeadAtMost = 1.0f;   // seconds

constexpr std::string_view kOurs = "Player";  // the carrier's tag when the ball is at our feet

// The HUD's buttons, by the picture each shows.
constexpr std::string_view kShoot = "ui/shoot", kPass = "ui/pass", kTackle = "ui/tackle", kKickoff = "ui/kickoff";

// What covers the match: while the first word is on the screen, the bot
// presses the button of the second, as a person would; a full-screen ad is
// closed by its "X" and the consent form answered.
struct PanelPress {
  const char* whileShown;
  const char* press;
};
const PanelPress kPanelPresses[] = {
    {"HALF TIME", "2ND HALF"},
    {"FULL TIME", "MENU"},
    {"Ad", "X"},
    {"We value your privacy", "Consent"},
};

// The lengths of every name the bot presses, for the view to leave out the
// pictures that cannot be one of them (the radar's markers among them).
uint64_t PressedLengths() {
  uint64_t lengths = 0;
  for (std::string_view n : {kShoot, kPass, kTackle, kKickoff}) lengths |= MatchView::LengthBit(n.size());
  for (const PanelPress& p : kPanelPresses) lengths |= MatchView::LengthBit(std::string_view(p.press).size());
  return lengths;
}

bool gEnabled = false;
bool gTapDown = false;
Vector2 gTapAt{0};
double gLastTap = -10;  // real time of the last tap

// Down this frame, up on the same spot the next: a press the GUI counts.
bool Tap(const MatchView& v, std::string_view button) {
  if (gTapDown || Time::realtimeSinceStartup() - gLastTap < kTapCooldown) return false;
  const SeenButton* b = v.button(button);
  if (!b) return false;
  InputFeed::TouchDown(kTapId, b->centre.x, b->centre.y);
  gTapDown = true;
  gTapAt = b->centre;
  gLastTap = Time::realtimeSinceStartup();
  return true;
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
Vector3 GoalAim(const MatchView& v) {
  float side = v.ball.z > 0 ? -1.0f : 1.0f;
  if (v.keeperSeen && std::fabs(v.keeper.z) > kKeeperOffCentre) side = v.keeper.z > 0 ? -1.0f : 1.0f;
  return {kGoalX, 0, side * (kPostZ - kInsidePost)};
}

void WithTheBall(const MatchView& v) {
  const Vector3 aim = GoalAim(v);
  Vector3 toGoal = Normalized(Flat(aim - v.ball));
  const bool inRange = v.ball.x > kShootFromX && std::fabs(v.ball.z) < kShootWidth;
  if (inRange) {
    Steer(toGoal, v.firstHalf);  // the shot leaves along the player's facing
    Tap(v, kShoot);
    return;
  }
  Vector3 blocker(0);
  if (InTheWay(v.opponents, v.ball, toGoal, kAvoidAhead, &blocker)) {
    // Pass when closed down and someone is further up; else go round on the open side.
    const float gap = Distance(Flat(blocker), Flat(v.ball));
    bool mateAhead = false;
    for (Vector3 m : v.teammates) mateAhead = mateAhead || (m.x > v.ball.x + 4 && Distance(m, v.ball) < 40);
    if (gap < kPressedBy && mateAhead && Tap(v, kPass)) return;
    Vector3 side(-toGoal.z, 0, toGoal.x);
    float sign = glm::dot(Flat(blocker - v.ball), side) > 0 ? -1.0f : 1.0f;
    // Away from the touchline when it is near.
    if (std::fabs(v.ball.z) > 30) sign = glm::dot(side, Vector3(0, 0, -v.ball.z)) > 0 ? 1.0f : -1.0f;
    Steer(toGoal + side * sign * 1.2f, v.firstHalf);
    return;
  }
  Steer(toGoal, v.firstHalf);
}

void WithoutTheBall(const MatchView& v) {
  // Run to where a rolling ball will be, not where it is.
  float lead = std::min(Distance(Flat(v.ball), Flat(v.me)) / kRunSpeed, kLeadAtMost);
  Vector3 target = v.ballCarried ? v.ball : v.ball + v.ballVelocity * lead;
  Steer(target - v.me, v.firstHalf);
  const bool theirs = v.ballCarried && !SameText(v.carrierTag, kOurs) && !SameText(v.carrierTag, "Hand");
  if (!theirs) return;
  // The carrier is the opponent nearest the ball it pushes along; the tackle reaches the carrier.
  float carrier = 1e9f;
  for (Vector3 o : v.opponents)
    if (Distance(Flat(o), Flat(v.ball)) < 1.5f) carrier = std::min(carrier, Distance(Flat(o), Flat(v.me)));
  // A player knows the reach of the level they chose.
  if (carrier < kTackleReach * match_settings::Scale().tackleReach * 0.95f) Tap(v, kTackle);
}

// A panel over the match waits for its button, as a person would press it.
bool PressPanels(const MatchView& v) {
  for (const PanelPress& p : kPanelPresses)
    if (v.button(p.press) && (!p.whileShown || v.shows(p.whileShown))) {
      InputFeed::SetJoystick(0, 0);
      Tap(v, p.press);
      return true;
    }
  return false;
}
}  // namespace

void Enable(bool on) { gEnabled = on; }
bool enabled() { return gEnabled; }

void Reset() {
  gEnabled = false;
  gTapDown = false;
  gTapAt = Vector2(0);
  gLastTap = -10;
}

void Feed() {
  if (!gEnabled) return;
  if (gTapDown) {  // a tap lasts one frame, like a quick thumb
    InputFeed::TouchUp(kTapId, gTapAt.x, gTapAt.y);
    gTapDown = false;
    return;
  }
  static MatchView v = [] {  // refilled every frame; its lists keep their room
    MatchView view;
    view.buttonLengths = PressedLengths();
    return view;
  }();
  Look(v);
  if (PressPanels(v)) return;  // an ad over the menu too

  if (!v.ballSeen || !v.controlling) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  // The kick-off and the throw-in wait for a tap.
  if (Tap(v, kKickoff)) return;
  if (v.humanThrowIn && v.button(kPass)) {
    InputFeed::SetJoystick(0, 0);
    Tap(v, kPass);
    return;
  }
  if (!v.playing) {
    InputFeed::SetJoystick(0, 0);
    return;
  }
  if (SameText(v.carrierTag, kOurs)) WithTheBall(v);
  else WithoutTheBall(v);
}

}  // namespace autoplay
