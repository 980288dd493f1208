#pragma once
// Which way into a match the player gets: the panel menu (the default) or
// the flow of one scene per step. Read from the settings store's "menuFlow";
// `--menu-flow` overrides it for one run.
#include <string>

namespace MenuFlow {

inline constexpr const char* kScenes = "scenes";
inline constexpr const char* kPanel = "panel";

// True when this run uses the scene-based flow.
bool Scenes();
// The run's override from the command line; empty: the store decides.
void SetOverride(const std::string& flow);

}  // namespace MenuFlow
