#pragma once
// The ad service's settings file: ad unit ids, the second network's game id
// and placements, the consent step's test devices, the test-mode ids, the
// house ads and how the local networks answer. Read once at start-up.
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"

struct AdIds {
  std::string BannerId, RectBannerId, InterstitialId, kestroRewardedVideo, OpenID, orvaneid;
};

struct HouseAd {
  std::string art;  // "modes", "teams" or "cup"
  std::string headline;
  std::string link;
};

struct AdsSettings {
  bool istest = true;
  AdIds ids;
  AdIds test;  // what test mode puts in place of `ids`
  std::string interstitialPlacement = "Interstitial_Android";
  std::string rewardedPlacement = "Rewarded_Android";
  std::string keyword = "soccer";
  std::vector<std::string> testDevices;
  std::vector<HouseAd> houseAds;
  platform::ads::Behaviour first, second;
  float rewardedSeconds = 5;
  int initRetries = 5;
};

// The test-mode ids used when the file cannot be read (our own values).
AdIds FallbackTestIds();

// Reads the file; false with one message naming the file and the field, and
// `out` left as test mode with the fallback ids.
bool ReadAdsSettings(const std::string& path, AdsSettings* out, std::string* error);
