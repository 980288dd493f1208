// Start-up, consent and the two banners; the full-screen ads are in AdsFullScreen.cpp.
#include "ads/AdsManager.h"

#include <filesystem>

#include "ads/AdsSettings.h"
#include "ads/HouseAds.h"
#include "menus/SavedKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"

using namespace platform;
namespace Units = platform::ads::UnitAds;
using platform::ads::BannerPosition;
using platform::ads::Format;

// The strings are the names under which these members are registered. ApplySettings overwrites
// istest, the ids and the placement names in Start, so registered values for those don't last,
// while topcenter, topleft, topright and settingsFile keep theirs.
REGISTER_COMPONENT(AdsManager) {
  r.field("BannerId", &AdsManager::BannerId)
      .field("RectBannerId", &AdsManager::RectBannerId)
      .field("kestroRewardedVideo", &AdsManager::kestroRewardedVideo)
      .field("InterstitialId", &AdsManager::InterstitialId)
      .field("orvaneid", &AdsManager::orvaneid)
      .field("OpenID", &AdsManager::OpenID)
      .field("istest", &AdsManager::istest)
      .field("topcenter", &AdsManager::topcenter)
      .field("topleft", &AdsManager::topleft)
      .field("topright", &AdsManager::topright)
      .field("i", &AdsManager::i)
      .field("_androidAdUnitIdInt", &AdsManager::_androidAdUnitIdInt)
      .field("_androidAdUnitIdRewarded", &AdsManager::_androidAdUnitIdRewarded)
      .field("isShowingAd", &AdsManager::isShowingAd)
      .field("settingsFile", &AdsManager::settingsFile)
      .field("orvaneInitTries", &AdsManager::orvaneInitTries)
      .method("showBanner", &AdsManager::showBanner)
      .method("hideBanner", &AdsManager::hideBanner)
      .method("showsmartBanner", &AdsManager::showsmartBanner)
      .method("hidesmartBanner", &AdsManager::hidesmartBanner)
      .method("hideallads", &AdsManager::hideallads)
      .method("DestroyKestroBanner", &AdsManager::DestroyKestroBanner)
      .method("DestroyKestroRectBanner", &AdsManager::DestroyKestroRectBanner)
      .method("ShowInterstitail", &AdsManager::ShowInterstitail)
      .method("showads", &AdsManager::showads)
      .method("ShowRewardBasedVideo", &AdsManager::ShowRewardBasedVideo)
      .method("ShowShowKestroRewardBasedVideoAd", &AdsManager::ShowShowKestroRewardBasedVideoAd)
      .method("OnShowOrvaneRewardedvideo", &AdsManager::OnShowOrvaneRewardedvideo)
      .method("ShowOrvaneADS", &AdsManager::ShowOrvaneADS)
      .method("ShowOpenAd", &AdsManager::ShowOpenAd)
      .method("ShowAdIfAvailable", &AdsManager::ShowAdIfAvailable)
      .method("InitializeKestroIntersitial", &AdsManager::InitializeKestroIntersitial)
      .method("CreateAndLoadRewardedAd", &AdsManager::CreateAndLoadRewardedAd)
      .method("LoadOpenAd", &AdsManager::LoadOpenAd)
      .method("LogResponseInfo", &AdsManager::LogResponseInfo)
      .method("LogOpenadResponseInfo", &AdsManager::LogOpenadResponseInfo);
}

namespace {
// The constant exists for its initializer, which registers the flag and the reset during static
// initialization. Only an address and a function are handed over, so nothing of AdsManager is read
// that early.
const bool kFlags = [] {
  Statics::AddFlag("AdsManager.OpenAppPause", &AdsManager::OpenAppPause);
  // The reset empties the reference, so the next Instance.get() searches the scene again.
  Statics::AddReset([] { AdsManager::Instance.reset(); });
  return true;
}();

// Codes outside 0 to 2 fall back to the top centre instead of reading past the table: 2 gives
// TopRight, while 3 and -1 give TopCenter.
BannerPosition SmallBannerPlace(int code) {
  static const BannerPosition kPlaces[] = {BannerPosition::TopCenter, BannerPosition::TopLeft, BannerPosition::TopRight};
  return code >= 0 && code < 3 ? kPlaces[code] : BannerPosition::TopCenter;
}

// The unnamed namespace keeps this separate from the function of the same name in
// AdsFullScreen.cpp, so the two don't clash at link time.
std::string Paid(const char* who, Units::PaidValue v) {
  return std::string(who) + " paid " + std::to_string(v.micros) + " " + v.currency + ".";
}
}  // namespace

// Gives the stored manager, or searches the scene when there is none and keeps what it finds. The
// result is null when the scene has no manager, and the next call then searches again. The
// const_cast lets the const operators fill this cache.
AdsManager* AdsInstance::get() const {
  if (!ref) {
    auto* self = const_cast<AdsInstance*>(this);
    if (AdsManager* found = FindObjectOfType<AdsManager>()) {
      self->ref = found;
      DontDestroyOnLoad(found->gameObject());
    }
  }
  return ref.get();
}

AdsInstance& AdsInstance::operator=(AdsManager* live) {
  // Stores the pointer without a search and without marking the object to survive scene loads.
  ref = live;
  return *this;
}

void AdsManager::Awake() {
  // Reads ref directly, because get() would start a search and could store some other copy before
  // this one has claimed the place. If a search has already stored this very object, neither
  // branch runs.
  if (!Instance.ref) {
    Instance.ref = this;
    DontDestroyOnLoad(gameObject());
  } else if (Instance.ref.get() != this) {
    // Takes the whole game object with it, not just this component.
    Destroy(gameObject());
  }
}

// The second network was given this object as a plain listener pointer, with no Ref to check, so
// it has to be told before the object goes away.
void AdsManager::OnDestroy() { platform::ads::PlacementAds::Forget(this); }

void AdsManager::Start() {
  if (Instance.ref.get() != this) return;  // a later copy, on its way out
  // Must come before the rest: it sets istest, the ids, the test devices and the retry limit that
  // the steps below use.
  ApplySettings();
  StartSequence(ConsentAfterDelay());
  // Test mode replaces the ids just read with the test set, and both banners share its BannerId.
  // The placement names stay as the settings gave them.
  if (istest) {
    AdIds t = testIds_;
    BannerId = RectBannerId = t.BannerId;
    InterstitialId = t.InterstitialId;
    kestroRewardedVideo = t.kestroRewardedVideo;
    OpenID = t.OpenID;
    orvaneid = t.orvaneid;
  }
  // The first flag that is set wins, so topleft together with topright gives 1. With none set, i
  // keeps the value it had.
  if (topcenter) i = 0;
  else if (topleft) i = 1;
  else if (topright) i = 2;
  // The networks start last because their callbacks read the ids and i from the members, which
  // must be final by then.
  StartUnitNetwork();
  InitOrvane();
}

// Ids, test devices, house ads and the networks' behaviour from the settings
// file; a bad or missing one leaves test mode with one error line.
void AdsManager::ApplySettings() {
  AdsSettings s;
  std::string error;
  // The path is relative to the asset folder, but an absolute settingsFile replaces the folder
  // altogether, as the path operator does.
  std::string path = (std::filesystem::path(Runtime::Get().assetRoot) / settingsFile).string();
  // A failed read still fills s with usable test settings, so the copying below goes on in both
  // cases.
  if (!ReadAdsSettings(path, &s, &error)) Debug::LogError(error);
  istest = s.istest;
  BannerId = s.ids.BannerId;
  RectBannerId = s.ids.RectBannerId;
  InterstitialId = s.ids.InterstitialId;
  kestroRewardedVideo = s.ids.kestroRewardedVideo;
  OpenID = s.ids.OpenID;
  orvaneid = s.ids.orvaneid;
  testIds_ = s.test;
  _androidAdUnitIdInt = s.interstitialPlacement;
  _androidAdUnitIdRewarded = s.rewardedPlacement;
  keyword_ = s.keyword;
  testDevices_ = s.testDevices;
  orvaneInitRetries = s.initRetries;
  // A command line asking for other answers wins over the file's.
  if (ads::AnswerFromCommandLine()) {
    // Only the answers are kept from the command line; the latencies still come from the file.
    // This has to happen before the two assignments below, which replace the whole behaviour and
    // would lose them.
    s.first.answer = ads::UnitBehaviour().answer;
    s.second.answer = ads::PlacementBehaviour().answer;
  }
  ads::UnitBehaviour() = s.first;
  ads::PlacementBehaviour() = s.second;
  Units::RewardSeconds() = s.rewardedSeconds;
  // Comes after the placement name has been copied from the settings, so that the network is told
  // the current one.
  ads::PlacementAds::SetRewarded(_androidAdUnitIdRewarded);
  ads::SetCreatives(HouseAdCreatives(s.houseAds));
}

void AdsManager::StartUnitNetwork() {
  Ref<AdsManager> self(this);
  // Every event of the local networks already arrives on the main thread, between frames.
  Units::Initialize([self] {
    // The manager may have been destroyed before the network reports, in which case nothing is
    // loaded.
    if (AdsManager* m = self.get()) m->OnUnitNetworkReady();
  });
  Debug::Log("init");
}

void AdsManager::OnUnitNetworkReady() {
  // With ads removed nothing is created, so the banner pointers stay null and the show and hide
  // methods have nothing to act on.
  if (SavedKeys::Removeads.Get() == 1) return;
  LoadKestroBanner(BannerId, i);
  LoadKestroRectBanner(RectBannerId);
  initKestroInterstitial(InterstitialId);
  CreateAndLoadRewardedAd();
  LoadOpenAd();
  // The banners are loaded ahead but stay out of sight until showBanner or showsmartBanner. Hiding
  // has to follow the loads, since those create the views and hiding a null view does nothing.
  hideBanner();
  hidesmartBanner();
}

// ---- Consent ----

Sequence AdsManager::ConsentAfterDelay() {
  // Suspends only this sequence; Start carries on with its remaining steps during the half second.
  co_await Wait(0.5f);
  RequestConsentInfo();
}

// First step of the consent chain: update the information, load a form if one is available, show
// it if consent is required. An error at a step is logged and ends the chain there.
void AdsManager::RequestConsentInfo() {
  ads::Consent::Request request;
  request.tagForUnderAgeOfConsent = false;
  request.geography = ads::Consent::DebugGeography::EEA;
  request.testDeviceHashedIds = testDevices_;
  Ref<AdsManager> self(this);
  ads::Consent::Update(request, [self](std::optional<std::string> error) {
    AdsManager* m = self.get();
    if (!m) return;
    if (error) {
      Debug::LogError(*error);
      return;
    }
    if (ads::Consent::IsConsentFormAvailable()) m->LoadConsentForm();
  });
}

void AdsManager::LoadConsentForm() {
  Ref<AdsManager> self(this);
  ads::Consent::LoadForm([self](std::shared_ptr<ads::Consent::Form> form, std::optional<std::string> error) {
    AdsManager* m = self.get();
    if (!m) return;
    if (error) {
      Debug::LogError(*error);
      return;
    }
    // Kept in a member so that the form stays alive after this callback returns, while it is on
    // screen.
    m->_consentForm = form;
    // This is where the chain normally ends. A form dismissed without error leads to another
    // LoadConsentForm, which stops here once the status is no longer Required.
    if (ads::Consent::status() != ads::Consent::Status::Required) return;
    form->Show([self](std::optional<std::string> dismissError) {
      AdsManager* live = self.get();
      if (!live) return;
      if (dismissError) Debug::LogError(*dismissError);
      else live->LoadConsentForm();
    });
  });
}

// ---- Banners ----

void AdsManager::initKestroBanner(const std::string& kestroID, int position) {
  // Assigning a new view destroys the one held before. The handlers only log and capture nothing,
  // so unlike those of the full-screen ads they need no Ref to the manager.
  bannerView = std::make_unique<Units::BannerView>(kestroID, Format::Banner, SmallBannerPlace(position));
  Units::BannerView& b = *bannerView;
  b.OnBannerAdLoaded = [](const std::string& response) {
    Debug::Log("Banner view loaded an ad with response : " + response);
  };
  b.OnBannerAdLoadFailed = [](const std::string& error) {
    Debug::LogError("Banner view failed to load an ad with error : " + error);
  };
  b.OnAdPaid = [](Units::PaidValue v) { Debug::Log(Paid("Banner view", v)); };
  b.OnAdImpressionRecorded = [] { Debug::Log("Banner view recorded an impression."); };
  b.OnAdClicked = [] { Debug::Log("Banner view was clicked."); };
  b.OnAdFullScreenContentOpened = [] { Debug::Log("Banner view full screen content opened."); };
  b.OnAdFullScreenContentClosed = [] { Debug::Log("Banner view full screen content closed."); };
}

void AdsManager::initKestroRectBanner(const std::string& kestroID) {
  // The rectangle has a fixed corner; neither i nor ChangeBannerPosition affects it.
  rectanglebanner = std::make_unique<Units::BannerView>(kestroID, Format::MediumRectangle, BannerPosition::BottomLeft);
  Units::BannerView& b = *rectanglebanner;
  b.OnBannerAdLoaded = [](const std::string& response) {
    Debug::Log("Rect Banner  loaded an ad with response : " + response);
  };
  b.OnBannerAdLoadFailed = [](const std::string& error) {
    Debug::LogError("Rect Banner view failed to load an ad with error : " + error);
  };
  b.OnAdPaid = [](Units::PaidValue v) { Debug::Log(Paid("RectBanner view", v)); };
  b.OnAdImpressionRecorded = [] { Debug::Log("RectBanner view recorded an impression."); };
  b.OnAdClicked = [] { Debug::Log("RectBanner view was clicked."); };
  b.OnAdFullScreenContentOpened = [] { Debug::Log("RectBanner view full screen content opened."); };
  b.OnAdFullScreenContentClosed = [] { Debug::Log("RectBanner view full screen content closed."); };
}

void AdsManager::LoadKestroBanner(const std::string& kestroID, int position) {
  // The id and position count only when the view is created. With a view already there they are
  // ignored and the same view loads another ad, so a new id needs DestroyKestroBanner first.
  if (!bannerView) initKestroBanner(kestroID, position);
  Debug::Log("Loading banner ad.");
  bannerView->LoadAd(keyword_);
}

void AdsManager::LoadKestroRectBanner(const std::string& kestroID) {
  if (!rectanglebanner) initKestroRectBanner(kestroID);
  Debug::Log("Loading Rect banner ad.");
  rectanglebanner->LoadAd(keyword_);
}

void AdsManager::showBanner() {
  if (!bannerView) return;
  Debug::Log("Showing banner view.");
  bannerView->Show();
}

void AdsManager::hideBanner() {
  if (!bannerView) return;
  Debug::Log("hiding banner view.");
  bannerView->Hide();
}

void AdsManager::showsmartBanner() {
  // Logged even when there is no rectangle, unlike showBanner, which returns before its log line.
  Debug::Log("Showing Rect banner view.");
  if (rectanglebanner) rectanglebanner->Show();
}

void AdsManager::hidesmartBanner() {
  Debug::Log("Hiding Rect banner view.");
  if (rectanglebanner) rectanglebanner->Hide();
}

// Hides the small banner alone; the rectangle is left to hidesmartBanner.
void AdsManager::hideallads() { hideBanner(); }

void AdsManager::ChangeBannerPosition(int val) {
  // The codes differ from those of SmallBannerPlace: 1 is the top left and other values, 2
  // included, mean the top centre. The field i isn't changed.
  if (bannerView) bannerView->SetPosition(val == 1 ? BannerPosition::TopLeft : BannerPosition::TopCenter);
}

void AdsManager::DestroyKestroBanner() {
  if (!bannerView) return;
  Debug::Log("Destroying banner ad.");
  // Dropping the only owner destroys the view. Showing, hiding and moving then do nothing until
  // LoadKestroBanner creates another.
  bannerView.reset();
}

void AdsManager::DestroyKestroRectBanner() {
  if (!rectanglebanner) return;
  Debug::Log("Destroying rect banner ad.");
  rectanglebanner.reset();
}
