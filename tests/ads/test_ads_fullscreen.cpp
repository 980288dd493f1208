// Full-screen ads: showing, closing by the close button, fallbacks, rewards,
// the app-open ad's expiry and the resume rule.
#include "AdsFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphics.h"
#include "platform/services/Clock.h"

namespace {
using nlohmann::json;
using platform::Application::Away;
using platform::Application::SetAway;
namespace Overlay = platform::ads::Overlay;

bool Up() { return Overlay::FullScreenUp(); }

TEST_F(AdsTest, AnInterstitialPausesTheGameUntilItsCloseButtonIsPressed) {
  Ready();
  platform::Time::setTimeScale(0);  // shown from the HUD's pause: the game's own scale comes back
  ads->ShowInterstitail();
  EXPECT_EQ(Logged("Showing interstitial ad."), 1);
  EXPECT_TRUE(AdsManager::OpenAppPause);
  EXPECT_TRUE(Up());
  Frames(2);
  EXPECT_TRUE(platform::Application::paused());
  EXPECT_EQ(Logged("Interstitial ad full screen content opened."), 1);
  EXPECT_EQ(Logged("Interstitial ad recorded an impression."), 1);
  EXPECT_EQ(LoggedStarting("Interstitial ad paid "), 1);
  ASSERT_TRUE(Tap("Ad Close"));
  EXPECT_FALSE(Up());
  EXPECT_EQ(Logged("Interstitial ad full screen content closed."), 1);
  EXPECT_EQ(Logged("Loading interstitial ad."), 2) << "a new one is loaded at the close";
  Frames(2);
  EXPECT_FALSE(platform::Application::paused());
  EXPECT_FALSE(AdsManager::OpenAppPause) << "the resume after our own ad clears it";
  EXPECT_EQ(Logged("App open ad full screen content opened."), 0) << "and shows no app-open ad";
  EXPECT_EQ(platform::Time::timeScale(), 0);
  Run(1);
  ASSERT_NE(ads->interstitial, nullptr);
  EXPECT_TRUE(ads->interstitial->CanShowAd());
}

TEST_F(AdsTest, ATapOnTheAdIsAClickThatOpensItsLink) {
  Ready();
  ads->ShowInterstitail();
  Frames();
  ASSERT_TRUE(Tap("Ad Creative"));
  EXPECT_EQ(Logged("Interstitial ad was clicked."), 1);
  EXPECT_EQ(LoggedStarting("OpenURL: https://pitchside.example/"), 1);
  EXPECT_TRUE(Up());
}

TEST_F(AdsTest, TheBackKeyClosesTheAdAndReachesNothingElse) {
  Ready();
  struct BackProbe : platform::Component {
    int seen = 0;
    void Update() override { seen += platform::Input::backKeyDown(); }
  };
  auto* probe = platform::CreateObject("Probe")->AddComponent<BackProbe>();
  ads->ShowInterstitail();
  Frames();
  platform::InputFeed::KeyDown("escape");
  Frames();
  platform::InputFeed::KeyUp("escape");
  Frames(3);
  EXPECT_FALSE(Up());
  EXPECT_EQ(probe->seen, 0);
}

// A game button under the ad (here one that shows the banner) hears no touch
// while the ad is up, and works again after it.
TEST_F(AdsTest, TouchesReachOnlyTheAdWhileItIsUp) {
  Ready();
  platform::GameObject* canvas = platform::CreateObject("Game Canvas");
  canvas->AddComponent<platform::ui::Canvas>();
  canvas->AddComponent<platform::ui::RectTransform>();
  platform::GameObject* under = platform::CreateObject("Under", canvas->transform());
  auto* rt = under->AddComponent<platform::ui::RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  under->AddComponent<platform::ui::Image>();
  auto* button = under->AddComponent<platform::ui::Button>();
  platform::ui::ButtonCall call;
  call.target = ads->gameObject();
  call.method = "showBanner";
  button->onClick.push_back(call);
  ads->ShowInterstitail();
  Frames();
  ASSERT_TRUE(Tap("Under"));
  EXPECT_EQ(Logged("Showing banner view."), 0);
  ASSERT_TRUE(Tap("Ad Close"));
  ASSERT_TRUE(Tap("Under"));
  EXPECT_EQ(Logged("Showing banner view."), 1);
}

TEST_F(AdsTest, ShowInterstitailWhenNotReadyLogsAndLoadsAnother) {
  Make(Quiet());
  Run(0.3f);  // the network is up, the interstitial still on its way
  ads->ShowInterstitail();
  EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(Logged("Loading interstitial ad."), 2);
  EXPECT_FALSE(Up());
}

// The pause with no first-network interstitial: the second network's
// interstitial, and the not-ready line all the same.
TEST_F(AdsTest, ShowadsFallsBackToTheSecondNetwork) {
  Ready(Quiet({{"networks", {{"first", {{"answer", "nofill"}}}}}}));
  ads->showads();
  EXPECT_TRUE(Up());
  EXPECT_TRUE(AdsManager::OpenAppPause);
  EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(Logged("Loading interstitial ad."), 1) << "showads reloads nothing";
  ASSERT_TRUE(Tap("Ad Close"));
  EXPECT_EQ(Logged("Orvane Ads Int Ad Completed"), 1);
  Run(1);
  EXPECT_EQ(Logged("Orvane Ads simple Loaded"), 2) << "loaded again after the show";
  // Nothing loaded anywhere: the call logs and the game goes on.
  ads->showads();
  ads->showads();  // the second one finds the placement used up before its reload
  Frames(2);
  ASSERT_TRUE(Tap("Ad Close"));
  Frames(2);
  EXPECT_FALSE(platform::Application::framesHeld());
}

// The networks answer between frames through a hook their module holds for
// the process: a run that cleared the frame hooks must not take it from the
// next one, since the engine's reset puts it back.
TEST_F(AdsTest, TheNetworksStillAnswerAfterAnEarlierRunClearedTheFrameHooks) {
  platform::Runtime::Get().hooks = {};
  gametest::FreshRuntime(kDt, 1280, 720, false);
  Ready();
  EXPECT_EQ(Logged("Orvane Ads simple Loaded"), 1);
  ads->ShowInterstitail();
  Frames();
  EXPECT_TRUE(Up());
  ASSERT_TRUE(Tap("Ad Close"));
  EXPECT_FALSE(Up());
}

TEST_F(AdsTest, ARewardedAdCreditsOnceAfterItsCountdown) {
  Ready();
  ads->ShowRewardBasedVideo();
  EXPECT_EQ(Logged("Showing rewarded ad."), 1);
  Run(2);
  EXPECT_FALSE(Overlay::Closable()) << "no close before the countdown";
  EXPECT_FALSE(Tap("Ad Close"));
  Run(3.2f);
  EXPECT_TRUE(Overlay::Closable());
  EXPECT_EQ(Logged("Rewarded ad granted a reward: 10 coins"), 1);
  EXPECT_EQ(SavedKeys::TotalCash.Get(), AdsManager::kReward);
  ASSERT_TRUE(Tap("Ad Close"));
  EXPECT_EQ(Sequence({"Loading rewarded ad.", "Rewarded ad full screen content closed."}),
            (std::vector<std::string>{"Loading rewarded ad.", "Loading rewarded ad.",
                                      "Rewarded ad full screen content closed."}));
  EXPECT_EQ(SavedKeys::TotalCash.Get(), AdsManager::kReward);
}

// The second network's rewarded placement credits whether it is skipped or
// watched to the end, once per show.
TEST_F(AdsTest, TheSecondNetworksRewardedAdCreditsSkippedOrComplete) {
  Ready(Quiet({{"networks", {{"first", {{"answer", "nofill"}}}}}}));
  for (float watch : {2.8f, 5.2f}) {
    ads->ShowRewardBasedVideo();
    ASSERT_TRUE(Up());
    Run(watch);
    ASSERT_TRUE(Tap("Ad Close")) << watch;
    Run(1);
  }
  EXPECT_EQ(Logged("Orvane Ads Rewarded Ad Completed"), 2);
  EXPECT_EQ(SavedKeys::TotalCash.Get(), 2 * AdsManager::kReward);
  EXPECT_EQ(Logged("Orvane Ads Rewarded Loaded"), 3);
}

// The app-open ad lives 4 hours by the clock service.
TEST_F(AdsTest, AnAppOpenAdIsShownOnResumeOnlyWithinFourHours) {
  struct Case {
    const char* later;
    bool shown;
  } cases[] = {{"2026-01-01T15:59:00", true}, {"2026-01-01T16:01:00", false}};
  for (const Case& c : cases) {
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    platform::LocalTime start;
    ASSERT_TRUE(platform::Clock::Parse("2026-01-01T12:00:00", &start));
    platform::Clock::SetStart(start);
    Ready();
    ASSERT_NE(ads->appOpenAd, nullptr);
    platform::LocalTime later;
    ASSERT_TRUE(platform::Clock::Parse(c.later, &later));
    platform::Clock::SetStart(later);
    EXPECT_EQ(ads->IsAppOpenAdAvailable(), c.shown) << c.later;
    SetAway(Away::Window, true);  // to the home screen and back
    Frames(2);
    SetAway(Away::Window, false);
    Frames(2);
    EXPECT_EQ(Up(), c.shown) << c.later;
    EXPECT_EQ(ads->isShowingAd, c.shown) << c.later;
  }
}

// An app-open ad's own close is a resume: it must not bring the next app-open
// ad, even when the reload answered before the game came back.
TEST_F(AdsTest, ClosingAnAppOpenAdDoesNotShowAnother) {
  Ready();
  SetAway(Away::Script, true);
  Frames();
  SetAway(Away::Script, false);
  Frames(2);
  ASSERT_TRUE(Up());
  SetAway(Away::Window, true);  // and the window goes away while it is up
  ASSERT_TRUE(Tap("Ad Close"));
  EXPECT_EQ(Logged("App open ad full screen content closed."), 1);
  Run(1);
  ASSERT_TRUE(ads->IsAppOpenAdAvailable()) << "the reload has answered";
  SetAway(Away::Window, false);
  Frames(3);
  EXPECT_FALSE(Up());
  EXPECT_EQ(Logged("App open ad full screen content opened."), 1);
  // A later trip to the home screen shows the new one.
  SetAway(Away::Window, true);
  Frames();
  SetAway(Away::Window, false);
  Frames(2);
  EXPECT_TRUE(Up());
}

TEST_F(AdsTest, ShowOpenAdLogsWhenNotReady) {
  Make(Quiet({{"networks", {{"first", {{"answer", "nofill"}}}}}}));
  Run(1);
  ads->ShowOpenAd();
  EXPECT_EQ(Logged("<color=red>App open ad is not ready yet.</color>"), 1);
  EXPECT_FALSE(Up());
}

// A second network that fails to start is tried again after its latency, a
// bounded number of times, each try logged.
TEST_F(AdsTest, AFailedSecondNetworkIsRetriedABoundedNumberOfTimes) {
  Ready(Quiet({{"networks", {{"second", {{"answer", "fail"}, {"latency", 0.1}}}}}, {"initRetries", 3}}));
  Run(3);
  EXPECT_EQ(LoggedStarting("Orvane Ads Initialization Failed: Internal - "), 4);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Logged("Orvane Ads Initialization retry " + std::to_string(n) + " of 3"), 1);
  EXPECT_EQ(Logged("Orvane Ads Initialization given up after 3 retries"), 1);
  EXPECT_EQ(platform::ads::PendingCount(), 0u);
  ads->showads();  // the first network still serves
  EXPECT_TRUE(Up());
}

}  // namespace
