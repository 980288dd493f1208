#pragma once
// The real main menu scene, with taps on its buttons by their action as a
// finger would make them.
#include <gtest/gtest.h>

#include <string>

#include "MenuScenesFixture.h"
#include "match/GameManager.h"
#include "match/Manager.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"

class MenuFixture : public MenuScenesFixture {
 protected:
  // Loads the menu and runs its first frames.
  Guimanager* Open() {
    std::string error;
    EXPECT_TRUE(platform::Runtime::Get().LoadSceneNow("MainMenu", &error)) << error;
    Frames(2);
    menu = platform::FindObjectOfType<Guimanager>();
    return menu;
  }
  // A finger on the visible button that calls `action`; false when none is on screen.
  bool Tap(const std::string& action) {
    auto p = platform::ui::TapPoint(action);
    if (!p) return false;
    platform::InputFeed::TouchDown(3, p->x, p->y);
    Frames();
    platform::InputFeed::TouchUp(3, p->x, p->y);
    Frames(2);
    return true;
  }
  bool Visible(const std::string& action) { return platform::ui::TapPoint(action).has_value(); }
  static bool Active(const platform::Ref<platform::GameObject>& panel) {
    return panel.get() && panel->activeSelf();
  }
  // The name of the one panel on screen (the menu shows one at a time).
  std::string PanelShown() const {
    const std::pair<const char*, platform::Ref<platform::GameObject> Guimanager::*> panels[] = {
        {"main", &Guimanager::mainpanel},          {"mode", &Guimanager::modepanel},
        {"team", &Guimanager::firstTeamselection}, {"opponent", &Guimanager::secondTeamselection},
        {"groups", &Guimanager::TournmentTotalGroups}, {"cup", &Guimanager::TournmenmtMatchGroups},
        {"kickoff", &Guimanager::kickoffpanel},    {"loading", &Guimanager::LoadingPanel},
        {"settings", &Guimanager::Settingpanel},   {"exit", &Guimanager::ExitPanel},
    };
    std::string shown;
    for (const auto& [name, member] : panels)
      if (Active(menu->*member)) shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown;
  }

  Guimanager* menu = nullptr;
};
