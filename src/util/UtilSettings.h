#pragma once
// The settings the utilities read: whether the match HUD shows the frame
// rate, and the game's store page (rated and shared). Both live in the
// settings store, so the settings panel and the player can change them.
#include <string>

#include "menus/SavedKeys.h"

namespace UtilSettings {

// 1 = the frame-rate counter is shown on the match HUD.
inline const SavedKeys::FlagKey showFPS{"showFPS"};
// The game's store page: opened by the rate buttons and sent by the share button.
inline const SavedKeys::StringKey storePage{"storePage"};
inline constexpr const char* kDefaultStorePage = "https://pitchside.example.com/store";

// The stored store page when it is a web link, else the default (an edited
// value that is no http or https link is never shared or opened).
std::string StorePageLink();

}  // namespace UtilSettings
