#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The ad service, reached through `Instance`. Until the ad networks join the
// game there is no live service: `Instance` stays empty, so every caller
// checks it first, `if (AdsManager::Instance) AdsManager::Instance->showads();`.
class AdsManager : public platform::Component {
 public:
  static inline platform::Ref<AdsManager> Instance;  // the live service; empty until one starts

  void ShowInterstitail() {}  // full-screen ad of the first network (menu kick-off); nothing yet
  void showads() {}           // full-screen ad, either network (pause, end of a half); nothing yet
  void showBanner() {}        // small banner; nothing yet
  void hideBanner() {}        // nothing yet
  void showsmartBanner() {}   // medium-rectangle banner; nothing yet
  void hidesmartBanner() {}   // nothing yet
};
