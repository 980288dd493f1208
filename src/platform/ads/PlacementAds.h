#pragma once
// The placement network: started with a game id, it loads and shows
// interstitial and rewarded placements by placement id and reports to a
// listener. A placement shown from a load is used up; load it again.
#include <string>

namespace platform::ads::PlacementAds {

enum class Completion { Completed, Skipped };

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(const std::string& /*error*/, const std::string& /*message*/) {}
  virtual void OnAdLoaded(const std::string& /*placement*/) {}
  virtual void OnAdFailedToLoad(const std::string& /*placement*/, const std::string& /*error*/, const std::string& /*message*/) {}
  virtual void OnShowFailure(const std::string& /*placement*/, const std::string& /*error*/, const std::string& /*message*/) {}
  virtual void OnShowStart(const std::string& /*placement*/) {}
  virtual void OnShowClick(const std::string& /*placement*/) {}
  virtual void OnShowComplete(const std::string& /*placement*/, Completion /*state*/) {}
};

// Which placements are rewarded (a countdown, then skippable; complete at its full length).
void SetRewarded(const std::string& placement);
void Initialize(const std::string& gameId, bool testMode, Listener* listener);
bool isInitialized();
void Load(const std::string& placement, Listener* listener);
void Show(const std::string& placement, Listener* listener);
bool IsLoaded(const std::string& placement);
// A listener going away: nothing is delivered to it any more.
void Forget(Listener* listener);

}  // namespace platform::ads::PlacementAds
