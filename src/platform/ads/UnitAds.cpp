/*
 * Serves banners, full-screen ads and the consent flow from locally set behaviour. Requests read
 * UnitBehaviour when made and post their answer after its latency. For full-screen ads, Load
 * builds a handle whose Show copies its callbacks into overlay events; a BannerView instead keeps
 * one overlay object for its whole life. Consent runs from Update through LoadForm to Form::Show,
 * and status is worked out from the flags Update left in the shared UnitState plus the answer in
 * the settings store.
 */
#include "platform/ads/UnitAds.h"

#include <algorithm>

#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/Web.h"
#include "platform/store/SettingsStore.h"

namespace platform::ads {
namespace {
struct UnitState {
  bool initialized = false, initializing = false;
  float rewardSeconds = 5;
  // Consent as the last update found it.
  bool updated = false, formAvailable = false, eea = false;
};
UnitState& U() { return EngineContext::Get().state<UnitState>(); }
// A reset puts the reward length back to 5 and forgets the consent update, but leaves the answer
// in the settings store alone.
const bool kReset = [] {
  AddReset([] { U() = UnitState{}; });
  return true;
}();

const char* FormatName(Format f) {
  switch (f) {
    case Format::Banner: return "banner";
    case Format::MediumRectangle: return "medium rectangle";
    case Format::Interstitial: return "interstitial";
    case Format::Rewarded: return "rewarded";
    case Format::AppOpen: return "app open";
  }
  return "ad";
}

// Without a headline the creative reads "plain", as in {network: local, format: banner, unit: x,
// creative: plain}.
std::string Response(Format f, const std::string& unitId, const Creative& c) {
  return "{network: local, format: " + std::string(FormatName(f)) + ", unit: " + unitId + ", creative: " +
         (c.headline.empty() ? "plain" : c.headline) + "}";
}

// A paid event's value: a test-sized sum in micro-units.
UnitAds::PaidValue Paid(Format f) { return {f == Format::Banner ? 120 : f == Format::MediumRectangle ? 450 : 2500, "USD"}; }

void OpenLink(const Creative& c) {
  if (!c.link.empty()) Web::OpenURL(c.link);
}
}  // namespace

namespace UnitAds {

// Returns the live setting, so assigning to it changes later shows; each Show copies the value
// into its spec.
float& RewardSeconds() { return U().rewardSeconds; }

void Initialize(std::function<void()> done) {
  U().initializing = true;
  Post(UnitBehaviour().latency, [done] {
    // Set before `done` runs, so the callback already sees initialized() as true.
    U().initialized = true;
    U().initializing = false;
    if (done) done();
  });
}
bool initialized() { return U().initialized; }

BannerView::BannerView(std::string unitId, Format size, BannerPosition at) : unitId_(std::move(unitId)), size_(size) {
  // The callbacks below capture a raw `this`. The view holds the only strong reference to the
  // token, so an expired token means the view is gone and its members must not be touched.
  std::weak_ptr<bool> alive = alive_;
  view_ = Overlay::MakeBanner(size, at, [this, alive] {
    if (alive.expired()) return;
    if (OnAdClicked) OnAdClicked();
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    OpenLink(creative_);
    if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
  });
}

BannerView::~BannerView() {
  if (GameObject* go = view_.get()) platform::Destroy(go);
}

void BannerView::LoadAd(const std::string&) {
  Behaviour b = UnitBehaviour();
  std::weak_ptr<bool> alive = alive_;
  Post(b.latency, [this, alive, b] {
    if (alive.expired()) return;
    if (b.answer == Answer::Fill) {
      // State and picture are set before the callback, so a handler finds loaded() true. A failed
      // or null answer changes neither, and an earlier creative stays up.
      loaded_ = true;
      creative_ = NextCreative();
      Overlay::SetBannerCreative(view_.get(), creative_);
      if (OnBannerAdLoaded) OnBannerAdLoaded(Response(size_, unitId_, creative_));
      impressionIfDue();
    } else if (b.answer != Answer::Null) {
      if (OnBannerAdLoadFailed) OnBannerAdLoadFailed(ErrorText(b.answer));
    }
  });
}

void BannerView::impressionIfDue() {
  // Called from both a filled load and Show, because either may come last: a banner loaded while
  // hidden counts when shown, one shown empty counts when filled. impressed_ is not cleared, so a
  // view records one impression and one paid event in its life.
  if (!loaded_ || impressed_ || !visible()) return;
  impressed_ = true;
  if (OnAdImpressionRecorded) OnAdImpressionRecorded();
  if (OnAdPaid) OnAdPaid(Paid(size_));
}

void BannerView::Show() {
  if (GameObject* go = view_.get()) go->SetActive(true);
  impressionIfDue();
}
void BannerView::Hide() {
  if (GameObject* go = view_.get()) go->SetActive(false);
}
void BannerView::SetPosition(BannerPosition at) { Overlay::PlaceBanner(view_.get(), at); }
bool BannerView::visible() const {
  GameObject* go = view_.get();
  return go && go->activeSelf();
}

void FullScreenAd::Show(std::function<void(int, const std::string&)> onReward) {
  auto fail = [this](const std::string& why) {
    // The callback is copied so the posted call does not depend on this ad still existing. Posting
    // also keeps the failure from arriving inside Show itself.
    auto cb = OnAdFullScreenContentFailed;
    if (cb) Post(0, [cb, why] { cb(why); });
  };
  if (!CanShowAd()) return fail("Code: 1, Message: The ad has already been shown or was destroyed.");
  FullScreenSpec spec;
  spec.format = format;
  spec.creative = creative;
  spec.network = "Ad";
  // A rewarded unit holds for the full length, 5 seconds by default, where a rewarded placement
  // allows a skip at half of it.
  spec.countdown = format == Format::Rewarded ? U().rewardSeconds : 0;
  FullScreenEvents e;
  // Events take copies of the callbacks and no pointer to this ad, so its handle may be dropped
  // while it is on screen. Callbacks assigned after Show do not reach this showing.
  e.opened = OnAdFullScreenContentOpened;
  auto impression = OnAdImpressionRecorded;
  auto paid = OnAdPaid;
  Format f = format;
  e.impression = [impression, paid, f] {
    if (impression) impression();
    if (paid) paid(Paid(f));
  };
  auto clicked = OnAdClicked;
  Creative c = creative;
  e.clicked = [clicked, c] {
    if (clicked) clicked();
    OpenLink(c);
  };
  e.closed = OnAdFullScreenContentClosed;
  // The reward hangs on the countdown's end, not on the close, so it can come while the ad is
  // still up.
  if (onReward) e.countdownDone = [onReward] { onReward(kRewardAmount, kRewardType); };
  if (!Overlay::ShowFullScreen(spec, std::move(e)))
    return fail("Code: 3, Message: Another full-screen view is already showing.");
  // Marked only after the overlay accepts it, so an ad refused with code 3 can be shown again
  // later.
  shown_ = true;
}

void Load(Format format, const std::string& unitId,
          std::function<void(AdHandle, std::optional<std::string>)> done) {
  Behaviour b = UnitBehaviour();
  Post(b.latency, [format, unitId, done, b] {
    if (!done) return;
    // Both arguments are empty here, so a caller must test the handle and not take a missing error
    // for success.
    if (b.answer == Answer::Null) return done(nullptr, std::nullopt);
    if (b.answer != Answer::Fill) return done(nullptr, ErrorText(b.answer));
    auto ad = std::make_shared<FullScreenAd>();
    ad->format = format;
    ad->unitId = unitId;
    ad->creative = NextCreative();
    ad->response = Response(format, unitId, ad->creative);
    done(ad, std::nullopt);
  });
}

}  // namespace UnitAds

namespace Consent {

int storedAnswer() { return SettingsStore::Current().GetInt(kStoreKey); }

Status status() {
  // A stored answer does not count until an Update has succeeded since the last reset. After that
  // it outranks the region: a stored 2, a refusal, still gives Obtained, which means answered
  // rather than agreed.
  if (!U().updated) return Status::Unknown;
  if (storedAnswer() == 1 || storedAnswer() == 2) return Status::Obtained;
  return U().eea ? Status::Required : Status::NotRequired;
}

bool IsConsentFormAvailable() { return U().formAvailable; }

void Update(const Request& request, std::function<void(std::optional<std::string>)> done) {
  Behaviour b = UnitBehaviour();
  // The debug geography counts only on a device the request names as a test device.
  const auto& ids = request.testDeviceHashedIds;
  bool testDevice = std::find(ids.begin(), ids.end(), kDeviceHashedId) != ids.end();
  bool eea = testDevice && request.geography == DebugGeography::EEA;
  Post(b.latency, [done, b, eea] {
    // Returns before touching the flags, so the results of an earlier update stay in force.
    if (b.answer == Answer::Fail) {
      if (done) done("Consent information update failed: " + ErrorText(b.answer));
      return;
    }
    U().updated = true;
    U().eea = eea;
    // A null answer still completes the update but offers no form: in the EEA with nothing stored,
    // status is Required while IsConsentFormAvailable is false.
    U().formAvailable = eea && b.answer != Answer::Null;
    if (done) done(std::nullopt);
  });
}

void LoadForm(std::function<void(std::shared_ptr<Form>, std::optional<std::string>)> done) {
  Post(UnitBehaviour().latency, [done] {
    if (!done) return;
    // Read when the answer is due, so an Update that finishes during the latency counts.
    if (!U().formAvailable) return done(nullptr, "Consent form load failed: no form is available for this region.");
    done(std::make_shared<Form>(), std::nullopt);
  });
}

void Form::Show(std::function<void(std::optional<std::string>)> dismissed) {
  // With nothing to ask, the callback gets no error, so callers can go through Show on every
  // start.
  if (status() != Status::Required) {
    if (dismissed) Post(0, [dismissed] { dismissed(std::nullopt); });
    return;
  }
  bool up = Overlay::ShowConsentForm([dismissed](bool consent) {
    // Stored and flushed before `dismissed` runs, so status() already reads Obtained inside the
    // callback.
    SettingsStore::Current().SetInt(kStoreKey, consent ? 1 : 2);
    SettingsStore::Current().Flush();
    if (dismissed) dismissed(std::nullopt);
  });
  if (!up && dismissed)
    Post(0, [dismissed] { dismissed("Consent form show failed: another full-screen view is showing."); });
}

}  // namespace Consent
}  // namespace platform::ads
