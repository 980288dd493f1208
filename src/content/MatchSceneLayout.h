#pragma once
// The match scene's layout: every object, name, tag, layer, transform and
// engine component, built in code and written to assets/scenes/MatchScene.json.
// Game components are attached by the subsystems' overlays.
#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace content {

using platform::Vector3;

// Spots and figures the layout and its tests share.
namespace MatchSpots {
inline const Vector3 BallStart{0, 0.158f, 0};
inline const Vector3 HumanKickOff{-0.5f, 0, 0};      // within 1.5 of the centre spot
inline const Vector3 HumanKickOffWait{-9.8f, 0, 0};  // the taker's place when the computer kicks off
inline const Vector3 ComputerKickOff{0.5f, 0, 0};
inline const Vector3 HumanKeeper{-53.5f, 0, 0};
inline const Vector3 ComputerKeeper{53.5f, 0, 0};
inline constexpr float BallMass = 100;  // a kick-off impulse of 1200 leaves at 12 units/s
}  // namespace MatchSpots

inline constexpr const char* kOpponentName = "Opponent";  // shared by the ten computer field players

struct FieldPlayerPlan {
  const char* name;
  const char* tag;
  const char* playerType;  // human side: the Player component's field position
  Vector3 position;
  bool leftHand;
};
const std::vector<FieldPlayerPlan>& HumanFieldPlayers();
const std::vector<FieldPlayerPlan>& ComputerFieldPlayers();

nlohmann::ordered_json BuildMatchScene();

}  // namespace content
