#pragma once
// The unit network: banners and full-screen ads requested by ad unit id,
// answered after its latency as its behaviour says, every event delivered on
// the main thread between frames. Events are plain callbacks; set them before
// the request they follow.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdOverlay.h"

namespace platform::ads::UnitAds {

// Starts the network; `done` runs once it is up (the local one never fails to start).
void Initialize(std::function<void()> done);
bool initialized();

struct PaidValue {
  long long micros = 0;
  std::string currency;
};

class BannerView {
 public:
  BannerView(std::string unitId, Format size, BannerPosition at);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Asks for an ad (the keyword only travels with the request).
  void LoadAd(const std::string& keyword);
  void Show();
  void Hide();
  void SetPosition(BannerPosition at);
  bool visible() const;
  bool loaded() const { return loaded_; }
  const std::string& unitId() const { return unitId_; }

  std::function<void(const std::string& response)> OnBannerAdLoaded;
  std::function<void(const std::string& error)> OnBannerAdLoadFailed;
  std::function<void(PaidValue)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
      OnAdFullScreenContentClosed;

 private:
  void impressionIfDue();
  std::string unitId_;
  Format size_;
  Ref<GameObject> view_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool loaded_ = false, impressed_ = false;
  Creative creative_;
};

// A loaded interstitial, rewarded or app-open ad. It shows once.
class FullScreenAd {
 public:
  Format format = Format::Interstitial;
  std::string unitId, response;
  Creative creative;

  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // A rewarded ad calls `onReward` (amount, type) once its countdown has run.
  void Show(std::function<void(int amount, const std::string& type)> onReward = {});
  void Destroy() { destroyed_ = true; }

  std::function<void(PaidValue)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
      OnAdFullScreenContentClosed;
  std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

 private:
  bool shown_ = false, destroyed_ = false;
};
using AdHandle = std::shared_ptr<FullScreenAd>;

// Loads one full-screen ad; `done` gets the ad, or an error, or (a null
// answer) neither.
void Load(Format format, const std::string& unitId,
          std::function<void(AdHandle ad, std::optional<std::string> error)> done);

// The reward a rewarded unit carries.
inline constexpr int kRewardAmount = 10;
inline constexpr const char* kRewardType = "coins";
// A rewarded ad's countdown before it may be closed, real seconds.
float& RewardSeconds();

}  // namespace platform::ads::UnitAds

namespace platform::ads::Consent {

enum class DebugGeography { Disabled, EEA, NotEEA };
struct Request {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography geography = DebugGeography::Disabled;  // applies only on a listed test device
  std::vector<std::string> testDeviceHashedIds;
};
enum class Status { Unknown, NotRequired, Required, Obtained };

// This device's hashed id, as a test-device list names it.
inline constexpr const char* kDeviceHashedId = "4C0A1D7E93B2F58C6E1A0D49B7F3C2E8";
// Where the answer is kept in the settings store: 1 consent given, 2 refused.
inline constexpr const char* kStoreKey = "ads.consent";

void Update(const Request& request, std::function<void(std::optional<std::string> error)> done);
bool IsConsentFormAvailable();
Status status();
int storedAnswer();  // 0 none, 1 given, 2 refused

class Form {
 public:
  // Shows the form while consent is required; `dismissed` runs after the answer (or at once).
  void Show(std::function<void(std::optional<std::string> error)> dismissed);
};
void LoadForm(std::function<void(std::shared_ptr<Form> form, std::optional<std::string> error)> done);

}  // namespace platform::ads::Consent
