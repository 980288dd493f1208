#pragma once
#include <array>
#include <limits>

// What sets the computer side's three lines apart. Every rule the lines
// share is written once in OpponentFieldPlayer; each line is one row of
// values here. The three rows sit side by side in LineRules.cpp.

// Ball x strictly between lo and hi.
struct Zone {
  float lo = -std::numeric_limits<float>::infinity();
  float hi = std::numeric_limits<float>::infinity();
  bool Contains(float x) const { return lo < x && x < hi; }
};

// A formation slot: offsets from the ball's spot, and the class-wide flag
// that says nobody holds it yet.
struct FormationSlot {
  int zOffset = 0;
  int xOffset = 0;
  bool* available = nullptr;
};

inline constexpr int kMaxSlots = 4;

struct LineRules {
  // Where the line works.
  Zone supportZone;
  Zone chaseZone;
  // Support runs ahead of the ball when the own side holds it (x - xOffset),
  // behind it when not (x + xOffset); otherwise always x + xOffset.
  bool supportShiftsWithPossession = false;

  // Speed factors on moveSpeed.
  float supportFactor = 0.65f;
  float chaseFactor = 0.65f;
  float carryFactor = 0.65f;

  // The chaser runs while waitForPass <= 0 or the ball is closer than this.
  float chaseGate = 60;
  // A held ball is chased only closer than this...
  float heldChaseRange = std::numeric_limits<float>::infinity();
  // ...and, for team-aware lines, only when the other side holds it and play runs.
  bool chasesOnlyOtherSide = false;
  // Support and carrying only while play runs.
  bool supportAndCarryNeedReady = false;

  // Press cycle: pressing starts after pressStart seconds of chasing in the
  // zone, stops after pressStop; between, a held ball is contained this far goal-side.
  float pressStart = 4;
  float pressStop = 5;
  float containBehind = 5;
  bool tunesBackStepClip = false;  // sets "pasos_atras" to double speed while chasing

  // A tackled player does not run until its "entrada" ends, and its own
  // movement does not cut a shot or tackle clip short.
  bool heedsOwnClips = false;
  const char* tackleLog = nullptr;  // debug line written just before a tackle

  // Release.
  bool passNeedsReady = false;
  float shotBelowX = 30;        // the holder shoots once its x is below this...
  bool shootsAfterHold = false;  // ...or, if set, once its hold time after a tackle is over
  bool shotNeedsReady = true;

  // Pass.
  bool receiverBeforeWindUp = false;  // chosen at once (the restart pass relies on it)
  const char* passLog = nullptr;      // debug line at the start of every pass
  bool passKickSound = false;
  float passImpulse = 1000;           // the striker: its class-wide strength at each scene's start...
  float passTail = 0;                 // ...seconds after a kick until...
  float passImpulseAfterTail = 1000;  // ...the strength becomes this

  // Shot.
  bool shotChecksKicked = false;  // a shot is not started while one is in flight
  float shotLift = 40;            // degrees above the shooter's facing
  float shotImpulse = 2500;

  // Throw-ins: hand over to the throw-in handler, or stand facing the ball.
  bool handsOverThrowIn = false;

  std::array<FormationSlot, kMaxSlots> slots{};
  int slotCount = 0;
};

extern const LineRules kDefenderLine;
extern const LineRules kMidfielderLine;
extern const LineRules kStrikerLine;
