#include "opponents/LineRules.h"

#include "content/PitchDims.h"
#include "opponents/AI_DefenderScript.h"
#include "opponents/AI_MidfielderScript.h"
#include "opponents/AI_Striker.h"

// The three lines, field by field in the same order, so one reads across
// them. The computer side defends +x and attacks toward its goal at -x.
namespace {
constexpr float kNone = std::numeric_limits<float>::infinity();
}

// Defenders: in front of their own goal, no team test anywhere.
constinit const LineRules kDefenderLine{
    .supportZone = {28, kNone},
    .chaseZone = {28, kNone},
    .supportShiftsWithPossession = false,
    .supportFactor = 0.65f,
    .chaseFactor = 0.65f,
    .carryFactor = 0.65f,
    .chaseGate = 60,
    .heldChaseRange = 50,
    .chasesOnlyOtherSide = false,
    .supportAndCarryNeedReady = false,
    .pressStart = 4,
    .pressStop = 5,
    .containBehind = 5,
    .tunesBackStepClip = true,
    .heedsOwnClips = false,
    .tackleLog = nullptr,
    .passNeedsReady = false,
    .shotBelowX = 30,
    .shootsAfterHold = true,
    .shotNeedsReady = true,
    .receiverBeforeWindUp = false,
    .passLog = nullptr,
    .passKickSound = false,
    .passImpulse = 1000,
    .passTail = 0,
    .passImpulseAfterTail = 1000,
    .shotChecksKicked = true,
    .shotLift = 40,
    .shotImpulse = 2500,
    .handsOverThrowIn = false,
    .slots = {{{5, 5, &AI_DefenderScript::Position1Available},
               {-5, 5, &AI_DefenderScript::Position2Available},
               {-5, -5, &AI_DefenderScript::Position3Available},
               {}}},
    .slotCount = 3,
};

// Midfielders: the middle of the pitch; support follows possession; they
// shoot only deep in the human half and hand throw-ins to their handler.
constinit const LineRules kMidfielderLine{
    .supportZone = {-30, 30},
    .chaseZone = {-30, 30},
    .supportShiftsWithPossession = true,
    .supportFactor = 0.7f,
    .chaseFactor = 0.65f,
    .carryFactor = 0.65f,
    .chaseGate = 5,
    .heldChaseRange = kNone,
    .chasesOnlyOtherSide = true,
    .supportAndCarryNeedReady = true,
    .pressStart = 3,
    .pressStop = 4,
    .containBehind = 10,
    .tunesBackStepClip = false,
    .heedsOwnClips = false,
    .tackleLog = nullptr,
    .passNeedsReady = false,
    .shotBelowX = -32,
    .shootsAfterHold = false,
    .shotNeedsReady = false,
    .receiverBeforeWindUp = false,
    .passLog = nullptr,
    .passKickSound = true,
    .passImpulse = 300,
    .passTail = 0,
    .passImpulseAfterTail = 300,
    .shotChecksKicked = false,
    .shotLift = 20,
    .shotImpulse = 150,
    .handsOverThrowIn = true,
    .slots = {{{15, 5, &AI_MidfielderScript::Position1Available},
               {-15, 5, &AI_MidfielderScript::Position2Available},
               {-15, -5, &AI_MidfielderScript::Position3Available},
               {15, -5, &AI_MidfielderScript::Position4Available}}},
    .slotCount = 4,
};

// Strikers: support in the middle, chase in the human half, shoot from
// close in; they take the restart pass, softer for a scene's first one.
constinit const LineRules kStrikerLine{
    .supportZone = {-30, 30},
    .chaseZone = {-content::PitchDims::HalfLength, 0},
    .supportShiftsWithPossession = true,
    .supportFactor = 0.7f,
    .chaseFactor = 0.65f,
    .carryFactor = 0.65f,
    .chaseGate = 5,
    .heldChaseRange = kNone,
    .chasesOnlyOtherSide = true,
    .supportAndCarryNeedReady = true,
    .pressStart = 3,
    .pressStop = 4,
    .containBehind = 10,
    .tunesBackStepClip = false,
    .heedsOwnClips = true,
    .tackleLog = "got the ball",
    .passNeedsReady = true,
    .shotBelowX = -38,
    .shootsAfterHold = false,
    .shotNeedsReady = true,
    .receiverBeforeWindUp = true,
    .passLog = "player pass",
    .passKickSound = true,
    .passImpulse = 1200,
    .passTail = 3,
    .passImpulseAfterTail = 1500,
    .shotChecksKicked = false,
    .shotLift = 5,
    .shotImpulse = 150,
    .handsOverThrowIn = false,
    .slots = {{{15, 5, &AI_Striker::Position1Available},
               {-15, 5, &AI_Striker::Position2Available},
               {-15, -5, &AI_Striker::Position3Available},
               {15, -5, &AI_Striker::Position4Available}}},
    .slotCount = 4,
};
