#pragma once
// The game's own house ads, which the local ad networks serve: the two modes,
// the teams and the cup. Each picture comes in the three shapes an ad takes
// (ID/fullscreen, ID/banner, ID/rectangle).
#include <vector>

#include "ads/AdsSettings.h"
#include "platform/ads/AdNetwork.h"

// Registers the painters (once) and returns the creatives for `ads`.
std::vector<platform::ads::Creative> HouseAdCreatives(const std::vector<HouseAd>& ads);
