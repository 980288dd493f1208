#pragma once
// The game's one advertising service, reached through `Instance`. It starts
// the consent step and both ad networks, keeps the two banners and the loaded
// full-screen ads, falls back from the first network to the second, and
// credits rewards to "TotalCash". Lives in the start-up scene for the whole
// run; later copies destroy themselves. Every failure is a log line and the
// game plays on without the ad.
//
// Callers check the instance first:
//   if (AdsManager* ads = AdsManager::Instance.get()) ads->showads();
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsSettings.h"
#include "platform/ads/PlacementAds.h"
#include "platform/ads/UnitAds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsManager;

// `AdsManager::Instance`: the live service. Asked while empty, it looks for
// one in the loaded scene and keeps that one alive across loads.
struct AdsInstance {
  AdsManager* get() const;
  explicit operator bool() const { return get() != nullptr; }
  AdsManager* operator->() const { return get(); }
  AdsInstance& operator=(AdsManager* live);
  void reset() { ref.reset(); }
  platform::Ref<AdsManager> ref;  // `_instance`
};

class AdsManager : public platform::Component, public platform::ads::PlacementAds::Listener {
 public:
  static inline AdsInstance Instance;
  // The next resume of the app comes from one of the game's own full-screen ads.
  static inline bool OpenAppPause = false;
  static constexpr int kReward = 500;
  static constexpr double TIMEOUT = 4 * 3600;  // an app-open ad's lifetime, seconds

  // Ids: from the settings file (`settingsFile`, under the asset folder).
  std::string BannerId, RectBannerId, kestroRewardedVideo, InterstitialId, orvaneid, OpenID;
  std::string _androidAdUnitIdInt = "Interstitial_Android";
  std::string _androidAdUnitIdRewarded = "Rewarded_Android";
  bool istest = false;
  bool topcenter = false, topleft = false, topright = false;
  int i = 0;  // small banner's place: 0 top centre, 1 top left, 2 top right
  std::string settingsFile = "ads.json";

  std::unique_ptr<platform::ads::UnitAds::BannerView> bannerView, rectanglebanner;
  platform::ads::UnitAds::AdHandle interstitial, _rewardedAd, appOpenAd;
  std::optional<double> _expireTime;  // local time, seconds (clock service)
  std::shared_ptr<platform::ads::Consent::Form> _consentForm;
  bool isShowingAd = false;

  // Start-up and consent.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Banners.
  void showBanner();
  void hideBanner();
  void showsmartBanner();
  void hidesmartBanner();
  void hideallads();
  void ChangeBannerPosition(int val);
  void LoadKestroBanner(const std::string& kestroID, int position);
  void LoadKestroRectBanner(const std::string& kestroID);
  void DestroyKestroBanner();
  void DestroyKestroRectBanner();

  // Full-screen ads.
  void ShowInterstitail();
  void showads();
  void ShowRewardBasedVideo();
  void ShowShowKestroRewardBasedVideoAd();
  void OnShowOrvaneRewardedvideo();
  void ShowOrvaneADS();
  void ShowOpenAd();
  void ShowAdIfAvailable();
  void InitializeKestroIntersitial();
  void initKestroInterstitial(const std::string& id);
  void CreateAndLoadRewardedAd();
  void LoadOpenAd();
  void DestroyKestroIntAd();
  void DestroyAd();
  void DestroyOpenAd();
  void LogResponseInfo();
  void LogOpenadResponseInfo();
  void openappsettrue(bool bl);
  bool IsAppOpenAdAvailable() const;

  // The second network's listener.
  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
  void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;
  void OnShowComplete(const std::string& placement, platform::ads::PlacementAds::Completion state) override;

  // How often a failed start of the second network is tried again, and how many tries so far.
  int orvaneInitRetries = 5;
  int orvaneInitTries = 0;
  void InitOrvane();  // starts the second network (again, after a failure)

 private:
  void ApplySettings();
  void StartUnitNetwork();
  void OnUnitNetworkReady();
  platform::Sequence ConsentAfterDelay();
  void RequestConsentInfo();
  void LoadConsentForm();
  void initKestroBanner(const std::string& kestroID, int position);
  void initKestroRectBanner(const std::string& kestroID);
  void AttachInterstitialHandlers(const platform::ads::UnitAds::AdHandle& ad);
  void AttachRewardedHandlers(const platform::ads::UnitAds::AdHandle& ad);
  void AttachAppOpenHandlers(const platform::ads::UnitAds::AdHandle& ad);

  AdIds testIds_;
  std::vector<std::string> testDevices_;
  std::string keyword_ = "soccer";
};
