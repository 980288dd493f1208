#pragma once
// The menus' pictures, painted in code like the HUD's: a night stadium
// behind everything, the title, big buttons, round arrows, icons, framed
// flags and each team's shirt. Each has a stable texture id (MenuIds).
#include <string>

#include "content/ArtCatalog.h"
#include "platform/render/MeshData.h"

namespace content {

namespace MenuIds {
inline constexpr const char* Background = "menu/background";      // 1280 x 720, opaque
inline constexpr const char* Title = "menu/title";                // 1024 x 256, the game's name
inline constexpr const char* Button = "menu/button";              // 512 x 128, wide main button
inline constexpr const char* ButtonGreen = "menu/button_green";   // 512 x 128, the go-ahead button
inline constexpr const char* ButtonDark = "menu/button_dark";     // 512 x 128, secondary (back, no)
inline constexpr const char* ArrowLeft = "menu/arrow_left";       // 128 x 128, round
inline constexpr const char* ArrowRight = "menu/arrow_right";     // 128 x 128, round
inline constexpr const char* Panel = "menu/panel";                // 768 x 512, translucent card
inline constexpr const char* Card = "menu/card";                  // 256 x 320, a group's card
inline constexpr const char* SoundOn = "menu/icon_sound_on";      // 128 x 128 each
inline constexpr const char* SoundOff = "menu/icon_sound_off";
inline constexpr const char* MusicOn = "menu/icon_music_on";
inline constexpr const char* MusicOff = "menu/icon_music_off";
inline constexpr const char* Settings = "menu/icon_settings";
inline constexpr const char* Exit = "menu/icon_exit";
inline constexpr const char* Back = "menu/icon_back";
inline constexpr const char* Star = "menu/icon_star";             // rate us
inline constexpr const char* More = "menu/icon_more";             // more games
inline constexpr const char* Policy = "menu/icon_policy";         // privacy policy
inline constexpr const char* Slot = "menu/slot_placeholder";      // 128 x 80, a cup match not drawn yet
inline constexpr const char* Trophy = "menu/trophy";              // 256 x 320
inline constexpr const char* Ball = "menu/ball";                  // 128 x 128, the loading spinner
}  // namespace MenuIds

// "menu/flag/quick/7", "menu/flag/cup/3": a team's flag, 256 x 160, framed.
std::string MenuFlagId(bool cup, int index);
// "menu/jersey/quick/7", "menu/jersey/cup/3": a team's shirt, 256 x 256.
std::string JerseyId(bool cup, int index);

// Every menu picture, for the fixed art list (painted on first use).
std::vector<TextureAsset> MenuTextures();

}  // namespace content
