/*
 * Answers placement requests from locally set behaviour: Initialize and Load read
 * PlacementBehaviour when called and deliver the result to the Listener through Post after its
 * latency. Control runs from Initialize to Load to Show, which hands a creative to the overlay and
 * uses up the load. Started flag, loaded and rewarded ids and known listeners share one State per
 * engine context. Deliveries check the listener set first, so Forget cuts off what is still on its
 * way.
 */
#include "platform/ads/PlacementAds.h"

#include <set>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/UnitAds.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Time.h"
#include "platform/services/Web.h"

namespace platform::ads::PlacementAds {
namespace {
struct State {
  bool initialized = false;
  std::set<std::string> loaded, rewarded;
  std::set<Listener*> listeners;
};
State& P() { return EngineContext::Get().state<State>(); }
// Registered during static initialisation. A reset also empties the listener set, which drops
// answers still waiting for those listeners.
const bool kReset = [] {
  AddReset([] { P() = State{}; });
  return true;
}();

// Runs `fn` later for a listener that is still there then.
template <class Fn>
void Tell(float delay, Listener* l, Fn fn) {
  if (!l) return;
  // Registered now rather than on delivery, so a Forget during the delay takes effect. A later
  // request with the same listener registers it again.
  P().listeners.insert(l);
  Post(delay, [l, fn] {
    if (P().listeners.count(l)) fn(l);
  });
}

// Callers rule out Fill and Null first; whatever is not NoFill reads as Internal.
std::pair<std::string, std::string> LoadError(Answer a) {
  if (a == Answer::NoFill) return {"NoFill", "No ad is available for this placement."};
  return {"Internal", "The local network refused the request."};
}
}  // namespace

void SetRewarded(const std::string& placement) { P().rewarded.insert(placement); }

void Initialize(const std::string& gameId, bool, Listener* listener) {
  Behaviour b = PlacementBehaviour();
  Tell(b.latency, listener, [b, gameId](Listener* l) {
    if (gameId.empty()) return l->OnInitializationFailed("InvalidArgument", "The game id is empty.");
    if (b.answer == Answer::Fail) return l->OnInitializationFailed("Internal", "The local network did not start.");
    P().initialized = true;
    l->OnInitializationComplete();
  });
}

bool isInitialized() { return P().initialized; }
bool IsLoaded(const std::string& placement) { return P().loaded.count(placement) > 0; }

void Load(const std::string& placement, Listener* listener) {
  Behaviour b = PlacementBehaviour();
  Tell(b.latency, listener, [b, placement](Listener* l) {
    // Tested on delivery, so a Load made while Initialize is still pending works if the start is
    // delivered first.
    if (!P().initialized) return l->OnAdFailedToLoad(placement, "NotInitialized", "The network has not started.");
    if (b.answer == Answer::Null) return;  // the request ends with no word either way
    if (b.answer != Answer::Fill) {
      auto [error, message] = LoadError(b.answer);
      return l->OnAdFailedToLoad(placement, error, message);
    }
    P().loaded.insert(placement);
    l->OnAdLoaded(placement);
  });
}

void Show(const std::string& placement, Listener* listener) {
  if (!P().loaded.count(placement)) {
    Tell(0, listener, [placement](Listener* l) { l->OnShowFailure(placement, "NotReady", "The placement is not loaded."); });
    return;
  }
  bool rewarded = P().rewarded.count(placement) > 0;
  float length = UnitAds::RewardSeconds();
  FullScreenSpec spec;
  spec.format = rewarded ? Format::Rewarded : Format::Interstitial;
  spec.creative = NextCreative();
  spec.network = "Ad";
  // A rewarded placement may be skipped after half its length.
  spec.countdown = rewarded ? length / 2 : 0;
  spec.countdownLabel = "Skip in";
  // Real time, so the watched length keeps counting while the app is paused behind the ad.
  double start = Time::realtimeSinceStartup();
  FullScreenEvents e;
  if (listener) P().listeners.insert(listener);
  auto live = [listener] { return listener && P().listeners.count(listener) > 0; };
  e.opened = [live, listener, placement] {
    if (live()) listener->OnShowStart(placement);
  };
  Creative c = spec.creative;
  e.clicked = [live, listener, placement, c] {
    if (live()) listener->OnShowClick(placement);
    if (!c.link.empty()) Web::OpenURL(c.link);
  };
  e.closed = [live, listener, placement, rewarded, length, start] {
    // With a length of 5, the ad can be closed after 2.5 seconds: closing at 3 gives Skipped, at 5
    // Completed. The small tolerance keeps rounding from turning a full view into a skip.
    bool full = !rewarded || Time::realtimeSinceStartup() - start >= length - 1e-3;
    if (live()) listener->OnShowComplete(placement, full ? Completion::Completed : Completion::Skipped);
  };
  if (!Overlay::ShowFullScreen(spec, std::move(e))) {
    Tell(0, listener, [placement](Listener* l) {
      l->OnShowFailure(placement, "AlreadyShowing", "Another full-screen view is already showing.");
    });
    return;
  }
  // Reached only once the overlay has accepted the ad; a refused show keeps its load for another
  // try.
  P().loaded.erase(placement);
}

void Forget(Listener* listener) { P().listeners.erase(listener); }

}  // namespace platform::ads::PlacementAds
