/*
 * Switches two lists of scene objects in opposite directions in Awake. The flow is read once, so
 * both lists follow the same answer, and empty references are skipped.
 */
#include "menus/MenuFlowRoots.h"

#include "menus/MenuFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

using namespace platform;

REGISTER_COMPONENT(MenuFlowRoots) {
  r.field("panelRoots", &MenuFlowRoots::panelRoots).field("sceneRoots", &MenuFlowRoots::sceneRoots);
}

void MenuFlowRoots::Awake() {
  const bool scenes = MenuFlow::Scenes();
  for (auto& root : panelRoots)
    if (GameObject* go = root.get()) go->SetActive(!scenes);
  for (auto& root : sceneRoots)
    if (GameObject* go = root.get()) go->SetActive(scenes);
}
