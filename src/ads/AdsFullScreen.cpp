// The full-screen ads: first-network interstitial, rewarded and app-open ads,
// the second network's placements as the fallback, rewards, and the resume rule.
#include "ads/AdsManager.h"
#include "menus/SavedKeys.h"
#include "platform/core/Debug.h"
#include "platform/services/Clock.h"

using namespace platform;
namespace Units = platform::ads::UnitAds;
namespace Placements = platform::ads::PlacementAds;
using platform::ads::Format;

namespace {
// Local time in seconds, for the app-open ad's expiry.
double Seconds(const LocalTime& t) {
  // Days from the civil date (proleptic Gregorian).
  int y = t.year - (t.month <= 2);
  // An era is 400 years, or 146097 days. Integer division truncates towards zero, so a negative
  // year is lowered by 399 first to round down instead, which keeps yoe within 0 to 399.
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  // The year is counted from March, with January and February moved to the end of the year before,
  // so a leap day comes last and one formula fits the month lengths: 1 March gives 0, 1 January
  // gives (153 * 10 + 2) / 5 = 306.
  int doy = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constant 719468 puts day 0 at 1 January 1970. For that date y is 1969, era 4, yoe 369, doy
  // 306 and doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  double days = static_cast<double>(era) * 146097 + doe - 719468;
  // The day count is a double, so this product can't overflow a 32-bit int, as it would after
  // 24855 days.
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}
// LoadOpenAd stamps the expiry with this clock and IsAppOpenAdAvailable reads it again, so the two
// must stay on the same time base.
double Now() { return Seconds(Clock::Now()); }

// The amount is printed in micros as it comes, without scaling: 2500 micros in USD gives
// "Interstitial ad paid 2500 USD."
std::string Paid(const char* who, Units::PaidValue v) {
  return std::string(who) + " paid " + std::to_string(v.micros) + " " + v.currency + ".";
}

// Rewards of both networks end here, so they pay the same fixed sum: a balance of 1200 becomes
// 1700.
void Credit() { SavedKeys::TotalCash.Set(SavedKeys::TotalCash.Get() + AdsManager::kReward); }

// What a full-screen load does with its answer, by ad.
struct LoadTexts {
  // The error text is appended to this one and the ad's response to the third; the second is
  // logged as it stands.
  const char* failed;
  const char* neither;
  const char* loaded;
};
const LoadTexts kInterstitialTexts{"Interstitial ad failed to load an ad with error : ",
                                   "Unexpected error: Interstitial load event fired with null ad and null error.",
                                   "Interstitial ad loaded with response : "};
const LoadTexts kRewardedTexts{"Rewarded ad failed to load an ad with error : ",
                               "Unexpected error: Rewarded load event fired with null ad and null error.",
                               "Rewarded ad loaded with response : "};
const LoadTexts kAppOpenTexts{"App open ad failed to load an ad with error : ",
                              "Unexpected error: App open ad load event fired with  null ad and null error.",
                              "App open ad loaded with response : "};

// True with the ad when it loaded; the texts go to the logs either way.
bool Loaded(const LoadTexts& t, const Units::AdHandle& ad, const std::optional<std::string>& error) {
  // The error is looked at first, so an answer that carries both an error and an ad counts as a
  // failure.
  if (error) {
    Debug::LogError(t.failed + *error);
    return false;
  }
  if (!ad) {
    Debug::LogError(t.neither);
    return false;
  }
  Debug::Log(t.loaded + ad->response);
  return true;
}

// The unit network loads nothing once "Removeads" is 1 (or before it has started).
bool UnitLoadsAllowed() { return Units::initialized() && SavedKeys::Removeads.Get() != 1; }
}  // namespace

// ---- Loading ----

void AdsManager::InitializeKestroIntersitial() { initKestroInterstitial(InterstitialId); }

// The held ad is destroyed before the new one is asked for, so there is at most one interstitial,
// and none until the answer arrives. After a failed load the slot stays empty; ShowInterstitail
// asks again when it finds it so.
void AdsManager::initKestroInterstitial(const std::string& id) {
  DestroyKestroIntAd();
  Debug::Log("Loading interstitial ad.");
  Ref<AdsManager> self(this);
  Units::Load(Format::Interstitial, id, [self](Units::AdHandle ad, std::optional<std::string> error) {
    AdsManager* m = self.get();
    // An answer that arrives when the manager is gone is dropped here before Loaded runs, so it
    // isn't logged either. The member is set only for an ad that really loaded.
    if (!m || !Loaded(kInterstitialTexts, ad, error)) return;
    m->interstitial = ad;
    m->AttachInterstitialHandlers(ad);
  });
}

// Works as initKestroInterstitial does, for the rewarded slot. It runs once the network is ready,
// after a rewarded ad closes, and when a show finds no ad.
void AdsManager::CreateAndLoadRewardedAd() {
  DestroyAd();
  Debug::Log("Loading rewarded ad.");
  Ref<AdsManager> self(this);
  Units::Load(Format::Rewarded, kestroRewardedVideo, [self](Units::AdHandle ad, std::optional<std::string> error) {
    AdsManager* m = self.get();
    if (!m || !Loaded(kRewardedTexts, ad, error)) return;
    m->_rewardedAd = ad;
    m->AttachRewardedHandlers(ad);
  });
}

void AdsManager::LoadOpenAd() {
  DestroyOpenAd();
  Debug::Log("Loading app open ad.");
  Ref<AdsManager> self(this);
  Units::Load(Format::AppOpen, OpenID, [self](Units::AdHandle ad, std::optional<std::string> error) {
    AdsManager* m = self.get();
    if (!m || !Loaded(kAppOpenTexts, ad, error)) return;
    m->appOpenAd = ad;
    // The lifetime starts when the ad arrives, not when it was asked for: one loaded at 10:00
    // expires at 14:00.
    m->_expireTime = Now() + TIMEOUT;
    m->AttachAppOpenHandlers(ad);
  });
}

void AdsManager::DestroyKestroIntAd() {
  if (!interstitial) return;
  Debug::Log("Destroying interstitial ad.");
  // The network's own Destroy has to come before the reset, because afterwards this class no
  // longer has a handle to call it through.
  interstitial->Destroy();
  interstitial.reset();
}

void AdsManager::DestroyAd() {
  if (!_rewardedAd) return;
  Debug::Log("Destroying rewarded ad.");
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void AdsManager::DestroyOpenAd() {
  if (!appOpenAd) return;
  Debug::Log("Destroying app open ad.");
  appOpenAd->Destroy();
  appOpenAd.reset();
}

void AdsManager::LogResponseInfo() {
  if (interstitial) Debug::Log(interstitial->response);
}
void AdsManager::LogOpenadResponseInfo() {
  if (appOpenAd) Debug::Log(appOpenAd->response);
}

// ---- Event handlers ----

void AdsManager::AttachInterstitialHandlers(const Units::AdHandle& ad) {
  Ref<AdsManager> self(this);
  ad->OnAdPaid = [](Units::PaidValue v) { Debug::Log(Paid("Interstitial ad", v)); };
  ad->OnAdImpressionRecorded = [] { Debug::Log("Interstitial ad recorded an impression."); };
  ad->OnAdClicked = [] { Debug::Log("Interstitial ad was clicked."); };
  ad->OnAdFullScreenContentOpened = [] { Debug::Log("Interstitial ad full screen content opened."); };
  // The closed ad is still in the member, so the load destroys it first and then asks for its
  // successor. The Ref is checked because the manager may be gone by the time the ad closes.
  ad->OnAdFullScreenContentClosed = [self] {
    Debug::Log("Interstitial ad full screen content closed.");
    if (AdsManager* m = self.get()) m->initKestroInterstitial(m->InterstitialId);
  };
  ad->OnAdFullScreenContentFailed = [](const std::string& error) {
    Debug::LogError("Interstitial ad failed to open full screen content with error : " + error);
  };
}

// Closing only brings in the next ad. The reward isn't given here but in the callback passed to
// Show, so an ad closed without a reward from the network credits nothing.
void AdsManager::AttachRewardedHandlers(const Units::AdHandle& ad) {
  Ref<AdsManager> self(this);
  ad->OnAdPaid = [](Units::PaidValue v) { Debug::Log(Paid("Rewarded ad", v)); };
  ad->OnAdImpressionRecorded = [] { Debug::Log("Rewarded ad recorded an impression."); };
  ad->OnAdClicked = [] { Debug::Log("Rewarded ad was clicked."); };
  ad->OnAdFullScreenContentOpened = [] { Debug::Log("Rewarded ad full screen content opened."); };
  ad->OnAdFullScreenContentClosed = [self] {
    if (AdsManager* m = self.get()) m->CreateAndLoadRewardedAd();
    Debug::Log("Rewarded ad full screen content closed.");
  };
  ad->OnAdFullScreenContentFailed = [](const std::string& error) {
    Debug::LogError("Rewarded ad failed to open full screen content with error : " + error);
  };
}

void AdsManager::AttachAppOpenHandlers(const Units::AdHandle& ad) {
  Ref<AdsManager> self(this);
  ad->OnAdPaid = [](Units::PaidValue v) { Debug::Log(Paid("App open ad", v)); };
  ad->OnAdImpressionRecorded = [] { Debug::Log("App open ad recorded an impression."); };
  ad->OnAdClicked = [] { Debug::Log("App open ad was clicked."); };
  ad->OnAdFullScreenContentOpened = [self] {
    Debug::Log("App open ad full screen content opened.");
    // Set when the ad has really opened, not when Show is called. ShowAdIfAvailable reads it to
    // avoid showing the ad that is already on screen.
    if (AdsManager* m = self.get()) m->isShowingAd = true;
  };
  ad->OnAdFullScreenContentClosed = [self] {
    Debug::Log("App open ad full screen content closed.");
    AdsManager* m = self.get();
    if (!m) return;
    m->isShowingAd = false;
    // The handle is dropped before LoadOpenAd, so the DestroyOpenAd inside finds an empty slot and
    // returns without calling Destroy or logging.
    m->appOpenAd.reset();
    m->LoadOpenAd();
  };
  ad->OnAdFullScreenContentFailed = [self](const std::string& error) {
    Debug::LogError("App open ad failed to open full screen content with error : " + error);
    AdsManager* m = self.get();
    if (!m) return;
    // A failed show uses up the ad just as a close does: the slot is emptied, the flag cleared and
    // another ad asked for.
    m->appOpenAd.reset();
    m->isShowingAd = false;
    m->LoadOpenAd();
  };
}

// ---- Showing ----

void AdsManager::ShowInterstitail() {
  // Only the first network is tried here; showads is the variant that falls back to the second.
  // With no ad ready nothing is shown, and a load is started for a later call.
  if (interstitial && interstitial->CanShowAd()) {
    Debug::Log("Showing interstitial ad.");
    // Set before Show, so that the resume that follows the ad finds the flag, clears it and shows
    // no app-open ad on top.
    OpenAppPause = true;
    interstitial->Show();
    return;
  }
  Debug::LogError("Interstitial ad is not ready yet.");
  if (UnitLoadsAllowed()) initKestroInterstitial(InterstitialId);
}

// Tries the first network's interstitial, then the second network's placement if that network has
// started. Unlike ShowInterstitail it starts no load of its own when the slot is empty.
void AdsManager::showads() {
  if (interstitial && interstitial->CanShowAd()) {
    Debug::Log("Showing interstitial ad.");
    OpenAppPause = true;
    interstitial->Show();
    return;
  }
  if (Placements::isInitialized()) {
    OpenAppPause = true;
    Placements::Show(_androidAdUnitIdInt, this);
  }
  Debug::LogError("Interstitial ad is not ready yet.");
}

void AdsManager::ShowRewardBasedVideo() {
  // The first network has priority; a missing or unshowable ad sends the player to the second
  // network's rewarded placement.
  if (_rewardedAd && _rewardedAd->CanShowAd()) ShowShowKestroRewardBasedVideoAd();
  else OnShowOrvaneRewardedvideo();
}

void AdsManager::ShowShowKestroRewardBasedVideoAd() {
  // Checked again although ShowRewardBasedVideo has just done so, because this method is also
  // registered to be called by name.
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    OpenAppPause = true;
    Debug::Log("Showing rewarded ad.");
    // The amount and type reported by the network only go to the log. A reported 10 still credits
    // kReward, which is 500.
    _rewardedAd->Show([](int amount, const std::string& type) {
      Debug::Log("Rewarded ad granted a reward: " + std::to_string(amount) + " " + type);
      Credit();
    });
    return;
  }
  // Without this guard a player with "Removeads" set would start loading ads again by asking for a
  // video.
  if (UnitLoadsAllowed()) CreateAndLoadRewardedAd();
  Debug::LogError("Rewarded ad is not ready yet.");
}

// The reward comes later, through OnShowComplete for this placement, not from this call.
void AdsManager::OnShowOrvaneRewardedvideo() {
  OpenAppPause = true;
  Placements::Show(_androidAdUnitIdRewarded, this);
}

void AdsManager::ShowOrvaneADS() {
  if (!Placements::isInitialized()) return;
  OpenAppPause = true;
  Placements::Show(_androidAdUnitIdInt, this);
}

// The comparison is strict, so an ad stamped to expire at 14:00 is no longer available at 14:00
// itself. The earlier tests keep the empty optional from being read.
bool AdsManager::IsAppOpenAdAvailable() const { return appOpenAd && _expireTime && Now() < *_expireTime; }

void AdsManager::ShowOpenAd() {
  if (!appOpenAd || !appOpenAd->CanShowAd()) {
    Debug::Log("<color=red>App open ad is not ready yet.</color>");
    return;
  }
  Debug::Log("Showing app open ad.");
  // Its own close is a resume too: that one must not show the next app-open ad.
  OpenAppPause = true;
  appOpenAd->Show();
}

void AdsManager::ShowAdIfAvailable() {
  // An expired ad isn't shown and stays in its slot until the next LoadOpenAd destroys it.
  if (!IsAppOpenAdAvailable() || isShowingAd) return;
  OpenAppPause = true;  // as in ShowOpenAd: no app-open ad follows its own close
  appOpenAd->Show();
}

void AdsManager::openappsettrue(bool bl) { OpenAppPause = bl; }

void AdsManager::OnApplicationPause(bool paused) {
  // Only the resume half of the event counts, and only for the live instance, so a copy waiting to
  // be destroyed can't use up the flag.
  if (paused || Instance.get() != this) return;
  // The flag works once. After an interstitial the first resume finds it true, clears it and shows
  // nothing; the next resume may show the app-open ad.
  if (!OpenAppPause) ShowAdIfAvailable();
  else OpenAppPause = false;
}

// ---- Second network ----

void AdsManager::InitOrvane() { Placements::Initialize(orvaneid, istest, this); }

void AdsManager::OnInitializationComplete() {
  Debug::Log("Initialize Completed");
  // The placements are loaded from this callback because the network has to be started first.
  // Their answers come back through OnAdLoaded and OnAdFailedToLoad.
  Placements::Load(_androidAdUnitIdInt, this);
  Placements::Load(_androidAdUnitIdRewarded, this);
}

// Each failure either schedules one more InitOrvane or gives up. With 5 retries there are at most
// 6 starts, the first one included. A success doesn't set the count back.
void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
  Debug::Log("Orvane Ads Initialization Failed: " + error + " - " + message);
  // Tried again after the network's own latency, a bounded number of times.
  if (orvaneInitTries >= orvaneInitRetries) {
    Debug::Log("Orvane Ads Initialization given up after " + std::to_string(orvaneInitTries) + " retries");
    return;
  }
  ++orvaneInitTries;
  Debug::Log("Orvane Ads Initialization retry " + std::to_string(orvaneInitTries) + " of " +
             std::to_string(orvaneInitRetries));
  // The delay gives control back to the game between tries; a start that fails again comes back
  // here with the higher count.
  Invoke<&AdsManager::InitOrvane>(ads::PlacementBehaviour().latency);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
  // A placement that matches neither name is passed over without a log line, here and in the
  // callbacks below.
  if (placement == _androidAdUnitIdRewarded) Debug::Log("Orvane Ads Rewarded Loaded");
  else if (placement == _androidAdUnitIdInt) Debug::Log("Orvane Ads simple Loaded");
}

void AdsManager::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
  std::string what = placement + " - " + error + " - " + message;
  if (placement == _androidAdUnitIdRewarded) Debug::Log("Error loading Orvane Rewarded Unit: " + what);
  else if (placement == _androidAdUnitIdInt) Debug::Log("Error loading Orvane Simple Unit: " + what);
}

// A show that fails credits nothing; only OnShowComplete does.
void AdsManager::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
  std::string what = placement + " - " + error + " - " + message;
  if (placement == _androidAdUnitIdRewarded) Debug::Log("Error showing Orvane Rewarded Unit: " + what);
  else if (placement == _androidAdUnitIdInt) Debug::Log("Error showing Orvane Simple Unit: " + what);
}

// The finished placement is loaded again at once for its next show. Only the rewarded one credits
// cash, and the completion state is left unnamed because it makes no difference to that.
void AdsManager::OnShowComplete(const std::string& placement, Placements::Completion) {
  if (placement == _androidAdUnitIdRewarded) {
    Debug::Log("Orvane Ads Rewarded Ad Completed");
    Placements::Load(_androidAdUnitIdRewarded, this);
    Credit();  // skipped or watched to the end alike
  } else if (placement == _androidAdUnitIdInt) {
    Debug::Log("Orvane Ads Int Ad Completed");
    Placements::Load(_androidAdUnitIdInt, this);
  }
}
