#pragma once
// Goal replays: the last seconds of play (the ball, every player and both
// keepers, with the clip each showed) are kept in a ring; when a goal is
// counted and the celebration is over, they are shown again from a camera
// high beside that goal, under a "REPLAY" badge, until just before the
// restart. Nothing of the match is moved for it: the recorded poses are put on
// the objects only while this camera draws, and put back exactly after, so
// physics and the game's code never see them. A tap skips it, and that touch
// reaches nothing else.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "content/MatchTags.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "replay/ReplayBuffer.h"

namespace platform {
class Animation;
}

class GoalReplay : public platform::Component {
 public:
  static constexpr float kSampleRate = 120;  // at most this many samples a second
  static constexpr const char* kTrackedTags[] = {match_tags::kBall, "Player", "AIDefender", "AIMidfiielder", "AIStriker"};
  static constexpr float kNoRestart = std::numeric_limits<float>::infinity();

  enum class Phase { Recording, Waiting, Playing };

  // Editor fields.
  float seconds = 6;           // of play kept
  float afterGoal = 0.6f;      // the replay runs on this long after the ball crossed
  float celebration = 2.5f;    // it starts once the celebration is over
  float beforeRestart = 0.3f;  // and is over this long before the restart
  float minimum = 1;           // a wait too short for this much replay shows none
  // Tracked besides the tagged objects: the keepers, the highlight ring.
  std::vector<platform::Ref<platform::GameObject>> alsoTracked;
  platform::Ref<platform::GameObject> label;     // the "REPLAY" badge
  platform::Vector3 cameraOffset{-16, 10, -30};  // from the goal's centre, for the goal at +x (mirrored for -x)
  float followRate = 5;                          // how fast the camera turns after the ball, per second
  float frameHeight = 10;                        // metres of view at the ball: the camera zooms to keep it
  platform::Vector2 fieldOfView{12, 40};         // degrees, the zoom's limits

  static inline bool replays = true;                // class-wide: goals are replayed
  static inline bool showing = false;               // a replay is on screen
  static inline platform::Ref<GoalReplay> current;  // the scene's one replay

  // The goal at `goalX` was counted `sinceTrigger` s after the ball went in;
  // play restarts `restartIn` s from now (kNoRestart: at the human kick-off).
  static void GoalCounted(float goalX, float sinceTrigger, float restartIn);

  Phase phase() const { return phase_; }
  const replay::ReplayBuffer& buffer() const { return buffer_; }
  float clipLength() const { return clipEnd_ - clipStart_; }
  float played() const { return playhead_ - clipStart_; }
  int shown() const { return shown_; }
  int skipped() const { return skipped_; }
  void Skip();  // ends a replay on screen, as a tap does

  void Start() override;
  void LateUpdate() override;
  void OnPreRender() override;
  void OnPostRender() override;
  void OnDisable() override;

 private:
  struct Tracked {
    platform::Transform* root;
    platform::Animation* anim;
  };
  void Schedule(float goalX, float sinceTrigger, float restartIn);
  void Record();
  void Begin();
  void End();
  void Play();
  void AimCamera(bool snap);
  void Save(platform::Transform* t);

  replay::ReplayBuffer buffer_;
  std::vector<Tracked> tracked_;
  std::vector<std::pair<platform::Transform*, platform::TransformState>> saved_;  // while this camera draws
  Phase phase_ = Phase::Recording;
  float startAt_ = 0, stopBy_ = 0;     // scaled time
  float clipStart_ = 0, clipEnd_ = 0;  // recorded time
  float playhead_ = 0;
  float goalX_ = 0;
  platform::Vector3 look_{0};
  bool captured_ = false;
  int shown_ = 0, skipped_ = 0;
};
