#pragma once
#include <optional>
#include <vector>

#include "match/ContactClock.h"
#include "match/PlayStops.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class BallScript;
class GoalKick;

// On the ball: every frame it closes a shot that someone has got hold of,
// times stops of play and the longest spell two field players stand inside
// each other, and notes how far the ball has ever been, for the match tally.
// It tells the match statistics each change of owner (a pass received, or
// intercepted), a restart that ends a pass in flight, and the time of open play.
class MatchStatsWatch final : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::optional<play_stops::Cause> StopCause(const BallScript& ball) const;
  void TimeContacts(float dt);

  platform::Ref<BallScript> ball_;
  const platform::Transform* seenOwner_ = nullptr;  // compared, never followed
  std::vector<platform::Ref<platform::Transform>> fieldPlayers_;
  std::vector<platform::Ref<GoalKick>> goalKicks_;  // both keepers'; one struck has restarted play
  ContactClock contacts_;  // per pair, seconds closer than the contact distance
  std::vector<ContactClock::Standing> standing_;  // per field player, this frame's
  bool played_ = false;  // play has run in this half
  bool stopped_ = false;
  float stop_ = 0;  // seconds of the stop under way
  int seenGoals_ = 0;
  bool goalSequence_ = false;  // from the ball entering a goal until play runs again
};
