/*
 * Switches between the match camera and this object's own camera around a timed celebration. Awake
 * hides the players, Start publishes the manager that the static call forwards to, and
 * PlayCAnimations shows one player and schedules Reset, which undoes the switch. The index stored
 * in between tells Reset which player to put away.
 */
#include "match/GoalCeleberationManager.h"

#include "match/CPlayerScript.h"
#include "platform/core/Registry.h"
#include "platform/core/Statics.h"

using namespace platform;

REGISTER_COMPONENT(GoalCeleberationManager) {
  r.field("players", &GoalCeleberationManager::players)
      .field("mCamera", &GoalCeleberationManager::mCamera)
      .field("globlePlayerIndex", &GoalCeleberationManager::globlePlayerIndex);
}

namespace {
// The static manager outlives a scene, so it is cleared along with the other registered statics.
const bool kReset = [] {
  Statics::AddReset([] { GoalCeleberationManager::manager.reset(); });
  return true;
}();
}  // namespace

void GoalCeleberationManager::Awake() {
  for (auto& p : players)
    if (GameObject* go = p.get()) go->SetActive(false);
  SetOwnCamera(false);
}

void GoalCeleberationManager::Start() { manager = this; }

void GoalCeleberationManager::PlayCeleberation(int PlayerIndex) {
  if (GoalCeleberationManager* m = manager.get()) m->PlayCAnimations(PlayerIndex);
}

void GoalCeleberationManager::SetOwnCamera(bool on) {
  if (auto* c = GetComponent<Camera>()) c->setEnabled(on);
}

void GoalCeleberationManager::PlayCAnimations(int i) {
  // An index outside the list leaves the cameras alone; an empty entry within it still switches
  // them.
  if (i < 0 || i >= static_cast<int>(players.size())) return;
  if (GameObject* go = players[i].get()) {
    go->SetActive(true);
    if (auto* player = go->GetComponent<CPlayerScript>()) player->AnimatePlayer();
  }
  if (Camera* main = mCamera.get()) main->setEnabled(false);
  SetOwnCamera(true);
  globlePlayerIndex = i;
  Invoke<&GoalCeleberationManager::Reset>(kLength);
}

void GoalCeleberationManager::Reset() {
  if (globlePlayerIndex >= 0 && globlePlayerIndex < static_cast<int>(players.size()))
    if (GameObject* go = players[globlePlayerIndex].get()) {
      // The player is reset while its object is still active, then hidden.
      if (auto* player = go->GetComponent<CPlayerScript>()) player->Reset();
      go->SetActive(false);
    }
  if (Camera* main = mCamera.get()) main->setEnabled(true);
  SetOwnCamera(false);
}
