/*
 * Reaches the start-up scene by one of two paths: Awake loads it at once in the panel flow, while
 * Start marks a quick match and schedules LoadStartup in the scene-based flow.
 */
#include "menus/Splash.h"

#include "match/GameManager.h"
#include "menus/MenuFlow.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

using namespace platform;

REGISTER_COMPONENT(Splash) {}

void Splash::Awake() {
  if (!MenuFlow::Scenes()) SceneManager::LoadScene(kStartupIndex);
}

void Splash::Start() {
  if (!MenuFlow::Scenes()) return;
  GameManager::SharedObject().isQuickMatch = true;
  Invoke<&Splash::LoadStartup>(kShown);
}

void Splash::LoadStartup() { SceneManager::LoadScene(kStartupIndex); }
