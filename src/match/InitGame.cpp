#include "match/InitGame.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "match/CupEndOfMatch.h"
#include "match/GameManager.h"
#include "match/MatchSettings.h"
#include "match/ShotStats.h"
#include "menus/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "players/Player.h"

using namespace platform;

REGISTER_COMPONENT(InitGame) {
  r.field("timeOverSound", &InitGame::timeOverSound)
      .field("startTime", &InitGame::startTime)
      .field("matchTimeStep", &InitGame::matchTimeStep)
      .field("lasTime", &InitGame::lasTime);
}

namespace {
const bool kFlag = [] {
  Statics::AddFlag("InitGame.quickHalf", &InitGame::quickHalf);
  return true;
}();

// Frame times are sums of floats: six frames of 1/60 s may come out a hair
// short of 0.1, and must still make a tick.
constexpr float kStepSlack = 0.01f;

AudioManager* Sound() { return AudioManager::au.get(); }
}  // namespace

void InitGame::Awake() {
  halfComplete = false;
  matchcomplete = false;
  Player::noControls = false;
  if (AudioManager* au = Sound()) au->PlayAudienceSound();
  const int halfSeconds = match_settings::CurrentHalf().seconds;
  keepsRemainder = !quickHalf && halfSeconds != kDefaultHalfSeconds;
  matchTimeStep = keepsRemainder ? static_cast<float>(halfSeconds) / kHalfLength : kTimeStep;
  if (quickHalf) matchTimeStep = kQuickTimeStep;

  GameManager& gm = GameManager::SharedObject();
  gm.GameTime = 0;
  gm.IsGameReady = false;
  gm.OpponentMadeFoul = false;
  gm.PlayerMadeFoul = false;
  if (gm.IsFirstHalf) {
    gm.playerTeamGoals = 0;
    gm.opponentTeamGoals = 0;
  }
  // The second half looks at the pitch from the other side.
  transform()->setPosition(kPlace);
  transform()->setRotation(Euler(kPitch, gm.IsFirstHalf ? 0.0f : 180.0f, 0));

  startTime = Time::time();
  lasTime = startTime;
  if (AudioManager* au = Sound()) au->StopBackgroundMusic();
}

// Past 45:00; or at 45:00 once play has stood still long enough for a goal
// to be counted, since a stopped clock would never tick on to end the half.
bool InitGame::HalfOver() const {
  return GameManager::SharedObject().GameTime > kHalfLength || stoppedAtFullTime_ > kFullTimeSettle;
}

void InitGame::Update() {
  GameManager& gm = GameManager::SharedObject();
  // One tick at most per frame; what is left of the interval is dropped,
  // or kept for the next tick in a half of another length. A half that is
  // over keeps its clock, whoever restarts play.
  const float now = Time::time();
  if (!HalfOver() && gm.IsGameReady && TickDue(now)) {
    gm.GameTime += 1;
    lasTime = now;
  }
  const bool standing = gm.GameTime == kHalfLength && !gm.IsGameReady;
  stoppedAtFullTime_ = standing ? stoppedAtFullTime_ + Time::deltaTime() : 0;
  if (HalfOver()) EndHalf();
}

// A half of 4.5 minutes ticks on the first frame at or after an interval
// since the last tick. Other lengths count the frames of play instead, so
// neither a remainder nor a stop in play is lost or gained; frames longer
// than an interval still give one tick each.
bool InitGame::TickDue(float now) {
  if (!keepsRemainder) return now - lasTime >= matchTimeStep * (1 - kStepSlack);
  playOwed_ = std::min(playOwed_ + Time::deltaTime(), 2 * matchTimeStep);
  if (playOwed_ < matchTimeStep * (1 - kStepSlack)) return false;
  playOwed_ -= matchTimeStep;
  return true;
}

// A restart that comes later in the frame (a delayed kick-off, a goal kick)
// is undone before anything reads it on the next frame.
void InitGame::LateUpdate() {
  if (ended_) StopPlay();
}

void InitGame::StopPlay() const {
  GameManager& gm = GameManager::SharedObject();
  Player::noControls = true;
  gm.isTimeActive = false;
  gm.IsGameReady = false;
}

void InitGame::EndHalf() {
  StopPlay();
  if (ended_) return;
  ended_ = true;
  GameManager& gm = GameManager::SharedObject();
  shot_stats::HalfOver(gm.playerTeamGoals, gm.opponentTeamGoals);
  AudioManager* au = Sound();
  if (au) au->PlayPauseWhistle();
  if (au) au->StopAudienceSound();
  if (au) au->StopOnGoalRoar();
  if (gm.IsFirstHalf) {
    SavedKeys::lost.Set(false);
    SavedKeys::Flush();
    matchcomplete = true;
    PlayTimeOver();
    return;
  }
  PlayTimeOver();
  halfComplete = true;
  if (gm.isQuickMatch) return;
  const StatsSheet stats = StatsSheet::OfMatch();
  CupMatchResult result = RecordCupMatch(gm.CurrentMatch, gm.playerTeamGoals, gm.opponentTeamGoals, &stats);
  if (result.outcome != CupOutcome::GoesOn) SceneManager::LoadScene(kFinalScene);
}

void InitGame::PlayTimeOver() const {
  AudioManager* au = Sound();
  if (au && au->isSFXOn && !timeOverSound.empty()) PlayClipAtPoint(timeOverSound, transform()->position());
}

void InitGame::OnDestroy() {
  if (AudioManager* au = Sound()) au->StopAudienceSound();
}
