#pragma once
#include <array>
#include <limits>

#include "content/ClipNames.h"
#include "content/PitchDims.h"
#include "platform/math/Math.h"

// What sets the keepers apart. The steps both ends share are written once
// (GoalkeeperSave, GoalKick, GoalLineTrigger); each keeper, goal kick and
// goal-line trigger is one row of values here, side by side in KeeperRules.cpp.

// Which goal: the human side's at -x, the computer side's at +x.
enum class End { Human, Computer };

// The end's sign along x: x * GoalSign(end) grows toward that end's goal line.
inline float GoalSign(End end) { return end == End::Human ? -1.0f : 1.0f; }

inline constexpr float kNever = std::numeric_limits<float>::infinity();
inline constexpr float kNoWait = -std::numeric_limits<float>::infinity();

// One sideways dive. d is the ball's offset along the keeper's own right
// axis (see SaveRules::dSign): left rows take d < -threshold, right rows
// d > threshold, both strictly; a high row takes a ball at least kHighBall
// up, a low row one below it.
struct DiveRow {
  bool left = true;
  bool high = false;
  float threshold = 0;
  const char* clip = nullptr;
  float speed = 0;  // along the keeper's own right axis; negative moves it to its left

  static constexpr float kHighBall = 0.5f;
  bool Matches(float d, float height) const {
    bool side = left ? d < -threshold : d > threshold;
    bool band = high ? height >= kHighBall : height < kHighBall;
    return side && band;
  }
};

struct SaveRules {
  End end = End::Human;
  // d = dSign * (keeper z - ball z). Keepers dive and shuffle along their own
  // right axis; the human keeper faces +x (its right is -z), the computer
  // keeper -x (its right is +z), so the computer keeper's d is mirrored and
  // both move toward the ball.
  float dSign = 1;

  const char* holdLog = nullptr;   // written when a held ball stops play
  bool pausesForThrowIns = false;  // the frame ends while a throw-in is pending

  // The hand keeps a caught ball until more than this has passed since the catch.
  float handOverWait = kNoWait;

  // Shot reaction.
  bool shotNeedsKick = true;  // only a ball in flight from a shot (isKicked)
  float shotReach = 10;       // at most this far
  std::array<DiveRow, 4> dives{};
  float catchReach = 0.79f;  // at most this far after the dive move
  // A ball that will cross his line at head height, close to him, is met with
  // a jump: a high dive rolls his body past its line, below it. He steps
  // across at jumpStepSpeed until it will pass within kJumpStep of his middle.
  float jumpHeight = kNever;  // crossing at least this high...
  float jumpReach = 0;        // ...and at most this far across
  float jumpStepSpeed = 0;
  static constexpr float kJumpStep = 0.1f;

  // Catching.
  bool catchFreesBall = true;  // clear the owner first, so a field player's ball can be taken
  float catchWait = kNoWait;   // more than this since the last catch

  // Box play: ball deeper than boxDepth (its x toward the goal line), or behind the keeper.
  float boxDepth = 40;
  float runZLimit = kNever;        // the keeper runs out only at a ball with |z| below this
  bool frontalOnlyClose = true;    // the frontal save only for a ball nearer than kFrontalReach
  bool boxNeedsClock = true;       // box play only while the clock runs...
  const char* clockStoppedClip = nullptr;  // ...and this clip while it does not

  float guardDepth = 34;     // guard stance while the ball is deeper than this; else the starting pose
  float pickUpDepth = kNever;  // the pick-up of a held ball deeper than this

  static constexpr float kRunSpeed = 5;
  static constexpr float kFrontalReach = 1;  // nearer: the frontal save; farther: run out
  static constexpr float kBoxCatchReach = 2.5f;
  static constexpr float kGuardBand = 3.4f;  // shuffle only for a ball with |z| below this
  static constexpr float kGuardStep = 1;     // ...and more than this to one side
  static constexpr float kGuardSpeed = 2;
  static constexpr float kOnTheLine = 1;  // this near his starting spot's x, a keeper is back on his line
};

// A keeper's rules with his dives' speeds and his shot and catch reaches scaled.
SaveRules WithDifficulty(SaveRules rules, float diveSpeed, float reach);

extern const SaveRules kPlayerGolieRules;
extern const SaveRules kOpponentGolieRules;
extern const SaveRules kPgRules;

struct GoalKickRules {
  End end = End::Human;
  platform::Vector3 spot{0};  // where the ball is set
  float yaw = 0;              // the keeper's facing for the kick
  float endTime = 0.7f;       // normalised time of the kick clip that ends the goal kick
  const char* kickLog = nullptr;
  const char* startPlayLog = nullptr;

  static constexpr float kRunUpBack = 3;  // the keeper starts this far behind the spot
  static constexpr float kRunUpSpeed = 2.2f;
  static constexpr float kKickTime = 0.5f;  // normalised time of the strike
  static constexpr float kLift = 30;        // degrees above the keeper's facing
  static constexpr float kImpulse = 2000;
  static constexpr float kStartPlayDelay = 1;
};

extern const GoalKickRules kPlayerGolieKickRules;
extern const GoalKickRules kOpponentGolieKickRules;

struct GoalLineRules {
  End end = End::Human;
  bool corner = false;  // out toward a corner: the ball is moved to the corner spot first

  static constexpr float kCornerX = content::PitchDims::HalfLength;
  static constexpr float kCornerZ = 37.3f;
};

extern const GoalLineRules kPlayerGoalMissRules;
extern const GoalLineRules kPCornerRules;
extern const GoalLineRules kOpponentGoalMissRules;
extern const GoalLineRules kOCornerRules;

// The clips the keepers play.
namespace keeper_clips {
using clip_names::kLeftLow;
using clip_names::kLeftHigh;
using clip_names::kRightLow;
using clip_names::kRightHigh;
using clip_names::kFrontal;
using clip_names::kGuardLeft;
using clip_names::kGuardRight;
using clip_names::kGuardStand;
using clip_names::kPickUp;
using clip_names::kJump;
using clip_names::kRun;
using clip_names::kIdle;
using clip_names::kGoalKick;
}  // namespace keeper_clips
