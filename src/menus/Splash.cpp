#include "menus/Splash.h"

#include "match/GameManager.h"
#include "menus/MenuFlow.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

using namespace platform;

REGISTER_COMPONENT(Splash) { r.method("LoadStartup", &Splash::LoadStartup); }

void Splash::Awake() {
  if (!MenuFlow::Scenes()) SceneManager::LoadScene(kStartupIndex);
}

void Splash::Start() {
  if (!MenuFlow::Scenes()) return;
  GameManager::SharedObject().isQuickMatch = true;
  Invoke("LoadStartup", kShown);
}

void Splash::LoadStartup() { SceneManager::LoadScene(kStartupIndex); }
