// Start-up, settings, banners and Removeads.
#include "AdsFixture.h"
#include "platform/ads/PlacementAds.h"
#include "platform/ads/UnitAds.h"
#include "platform/core/Statics.h"

namespace {
using nlohmann::json;
namespace Units = platform::ads::UnitAds;

TEST_F(AdsTest, StartsBothNetworksInOrderAndLeavesTheBannersHidden) {
  Ready();
  // Sequence returns the log lines that match the given texts, in the order they were logged and
  // with repeats. The comparison therefore checks both the order and that each line came once: the
  // five loads follow "init", and the two hides come last.
  EXPECT_EQ(Sequence({"init", "Loading banner ad.", "Loading Rect banner ad.", "Loading interstitial ad.",
                      "Loading rewarded ad.", "Loading app open ad.", "hiding banner view.", "Hiding Rect banner view."}),
            (std::vector<std::string>{"init", "Loading banner ad.", "Loading Rect banner ad.", "Loading interstitial ad.",
                                      "Loading rewarded ad.", "Loading app open ad.", "hiding banner view.",
                                      "Hiding Rect banner view."}));
  // These lines end in the network's response, so only the prefix is matched.
  EXPECT_EQ(LoggedStarting("Banner view loaded an ad with response : "), 1);
  EXPECT_EQ(LoggedStarting("Rect Banner  loaded an ad with response : "), 1);
  EXPECT_EQ(LoggedStarting("Interstitial ad loaded with response : "), 1);
  EXPECT_EQ(LoggedStarting("Rewarded ad loaded with response : "), 1);
  EXPECT_EQ(LoggedStarting("App open ad loaded with response : "), 1);
  // The second network's lines are counted but not placed in the sequence above, so their order
  // against the first network's is not fixed here.
  EXPECT_EQ(Logged("Initialize Completed"), 1);
  EXPECT_EQ(Logged("Orvane Ads simple Loaded"), 1);
  EXPECT_EQ(Logged("Orvane Ads Rewarded Loaded"), 1);
  // An ASSERT, because the next lines dereference both banners.
  ASSERT_TRUE(ads->bannerView && ads->rectanglebanner);
  EXPECT_FALSE(ads->bannerView->visible());
  EXPECT_FALSE(ads->rectanglebanner->visible());
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_EQ(AdsManager::Instance.get(), ads);
}

// Test mode puts the settings' test ids in place, one id for both banners.
TEST_F(AdsTest, TestModeUsesTheTestIdsAndLiveModeTheLiveOnes) {
  Ready();
  EXPECT_TRUE(ads->istest);
  EXPECT_EQ(ads->BannerId, "pitchside-test/banner");
  EXPECT_EQ(ads->RectBannerId, ads->BannerId);
  EXPECT_EQ(ads->InterstitialId, "pitchside-test/interstitial");
  EXPECT_EQ(ads->orvaneid, "pitchside-test-game");
  EXPECT_EQ(ads->bannerView->unitId(), "pitchside-test/banner");
  // The ids were settled for test mode in this runtime, so live mode needs a new runtime and
  // service. There the rectangle has an id of its own instead of sharing the banner's.
  platform::Runtime::Get().Reset();
  gametest::FreshRuntime(kDt, 1280, 720, false);
  Ready(Quiet({{"istest", false}}));
  EXPECT_EQ(ads->BannerId, "pitchside/banner-top");
  EXPECT_EQ(ads->RectBannerId, "pitchside/rectangle-menu");
  EXPECT_EQ(ads->OpenID, "pitchside/app-open");
}

// The flags are tried in the order centre, left, right, giving the codes 0, 1 and 2. With left and
// right both set, left wins and i goes from 0 to 1. With no flag set, i stays at its starting 2.
// In the other rows start differs from expected, so an untouched i would fail.
TEST_F(AdsTest, TheFirstBannerPlaceSetWinsAndNoneKeepsTheCode) {
  struct Case {
    bool center, left, right;
    int start, expected;
  } cases[] = {{true, true, true, 2, 0}, {false, true, true, 0, 1}, {false, false, true, 0, 2}, {false, false, false, 2, 2}};
  std::string settings = Quiet();
  for (const Case& c : cases) {
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    Make(settings);
    // The fields are set between Make and the first frame, because the service has to find them
    // when that frame works out the code.
    ads->topcenter = c.center;
    ads->topleft = c.left;
    ads->topright = c.right;
    ads->i = c.start;
    Frames();
    EXPECT_EQ(ads->i, c.expected) << c.center << c.left << c.right;
  }
}

// Bad or missing settings: test mode with the fallback ids and one error line.
TEST_F(AdsTest, ABadOrMissingSettingsFileGivesTestModeAndOneError) {
  // An empty text means the loop does not write the file from this table: "missing.json" is left
  // absent on purpose, while "devices.json" is written through WriteSettings. The mentions field
  // is a word the error must contain.
  struct Case {
    std::string name, text, mentions;
  } cases[] = {{"missing.json", "", "cannot read"},
               {"broken.json", "{\"istest\": tru", "not valid JSON"},
               {"typed.json", "{\"istest\": \"yes\"}", "istest"},
               {"noids.json", "{\"istest\": false, \"testDevices\": [\"a\", \"b\"]}", "ids"},
               {"devices.json", "", "testDevices"}};
  for (const Case& c : cases) {
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    std::string path = (dir_ / c.name).string();
    if (c.name == "devices.json") path = WriteSettings({{"testDevices", {"only-one"}}}, c.name);
    else if (!c.text.empty()) std::ofstream(path) << c.text;
    Make(path);
    Frames();
    std::vector<std::string> errors = Errors();
    // Exactly one error is expected, and the ASSERT also protects the errors[0] reads below.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    // The "noids.json" case asks for live mode with "istest" false but still ends in test mode, as
    // no ids came with it.
    EXPECT_TRUE(ads->istest);
    EXPECT_EQ(ads->InterstitialId, "pitchside-test/interstitial");
    Run(1.5f);
    EXPECT_EQ(LoggedStarting("Interstitial ad loaded"), 1) << "ads still run, in test mode";
  }
}

TEST_F(AdsTest, BannerOperationsLogAndShowOnlyWhatExists) {
  Make(Quiet());
  Frames();
  ads->showBanner();  // before the network is up: nothing, no log
  ads->showsmartBanner();
  EXPECT_EQ(Logged("Showing banner view."), 0);
  EXPECT_EQ(Logged("Showing Rect banner view."), 1) << "the rectangle's operations always log";
  // This gives the network time to come up, after which the same showBanner call has a banner to
  // act on.
  Run(1.5f);
  ads->showBanner();
  EXPECT_TRUE(ads->bannerView->visible());
  EXPECT_EQ(Logged("Showing banner view."), 1);
  EXPECT_EQ(Logged("Banner view recorded an impression."), 1);
  ads->ChangeBannerPosition(1);
  ads->hideallads();
  EXPECT_FALSE(ads->bannerView->visible());
  // Start-up has already hidden the banner and logged this line once; the second comes from the
  // calls above.
  EXPECT_EQ(Logged("hiding banner view."), 2);
  ads->DestroyKestroBanner();
  EXPECT_EQ(Logged("Destroying banner ad."), 1);
  // With the banner destroyed, showing or destroying it again does nothing and logs nothing, so
  // both counts stay at 1.
  ads->showBanner();
  ads->DestroyKestroBanner();
  EXPECT_EQ(Logged("Showing banner view."), 1);
  EXPECT_EQ(Logged("Destroying banner ad."), 1);
}

TEST_F(AdsTest, RemoveadsLoadsNothingOfTheFirstNetworkAndSilencesTheSmallBanner) {
  // The key is set before the service starts, since it decides which loads start-up asks for.
  SavedKeys::Removeads.Set(true);
  Ready();
  EXPECT_EQ(Logged("Loading banner ad."), 0);
  EXPECT_EQ(Logged("Loading interstitial ad."), 0);
  EXPECT_EQ(ads->bannerView, nullptr);
  // All four calls are made with nothing loaded. The small banner's pair stays silent, while the
  // rectangle's pair still logs, as it does before the network is up.
  ads->showBanner();
  ads->hideBanner();
  ads->showsmartBanner();
  ads->hidesmartBanner();
  EXPECT_EQ(Logged("Showing banner view."), 0);
  EXPECT_EQ(Logged("hiding banner view."), 0);
  EXPECT_EQ(Logged("Showing Rect banner view."), 1);
  EXPECT_EQ(Logged("Hiding Rect banner view."), 1);
  // The menu's kick-off: not ready, and still nothing of the first network is loaded.
  ads->ShowInterstitail();
  Run(1);
  // Without Removeads a show that is not ready also starts another load; here the not-ready line
  // comes alone.
  EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(Logged("Loading interstitial ad."), 0);
  // The second network is the fallback.
  ads->showads();
  Frames();
  EXPECT_TRUE(platform::ads::Overlay::FullScreenUp());
  // One line is from ShowInterstitail and one from showads, which logs it even though the second
  // network's ad then appears.
  EXPECT_EQ(Logged("Interstitial ad is not ready yet."), 2);
}

// Each answer of the networks, with the texts it logs (and at which level).
TEST_F(AdsTest, EveryLoadAnswerLogsItsText) {
  // Each row gives one answer to both networks. The flag beside a prefix tells whether the line
  // must be at error level: the second network's "Error loading" lines are expected at a lower
  // level, despite their wording.
  struct Case {
    const char* answer;
    std::vector<std::pair<std::string, bool>> lines;  // prefix, is an error
  } cases[] = {
      {"fill",
       {{"Interstitial ad loaded with response : ", false},
        {"Rewarded ad loaded with response : ", false},
        {"App open ad loaded with response : ", false},
        {"Banner view loaded an ad with response : ", false},
        {"Orvane Ads simple Loaded", false}}},
      {"nofill",
       {{"Interstitial ad failed to load an ad with error : Code: 3", true},
        {"Rewarded ad failed to load an ad with error : Code: 3", true},
        {"App open ad failed to load an ad with error : Code: 3", true},
        {"Banner view failed to load an ad with error : Code: 3", true},
        {"Rect Banner view failed to load an ad with error : Code: 3", true},
        {"Error loading Orvane Simple Unit: Interstitial_Android - NoFill - ", false},
        {"Error loading Orvane Rewarded Unit: Rewarded_Android - NoFill - ", false}}},
      {"fail",
       {{"Interstitial ad failed to load an ad with error : Code: 0", true},
        {"Banner view failed to load an ad with error : Code: 0", true}}},
      {"null",
       {{"Unexpected error: Interstitial load event fired with null ad and null error.", true},
        {"Unexpected error: Rewarded load event fired with null ad and null error.", true},
        {"Unexpected error: App open ad load event fired with  null ad and null error.", true},
        {"Initialize Completed", false}}},
  };
  for (const Case& c : cases) {
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    // Both networks get the same answer, so showads below finds no fallback in the failing cases.
    json both = {{"answer", c.answer}};
    Ready(Quiet({{"networks", {{"first", both}, {"second", both}}}}));
    for (auto& [prefix, error] : c.lines) {
      // The first count takes lines of either level, the second only errors. For "nofill",
      // "Interstitial ad failed to load" must give 1 and 1, but "Error loading Orvane Simple Unit"
      // 1 and 0, so a line logged at the wrong level fails.
      EXPECT_EQ(LoggedStarting(prefix), 1) << c.answer << ": " << prefix;
      EXPECT_EQ(LoggedStarting(prefix, true), error ? 1 : 0) << c.answer << ": " << prefix;
    }
    // The answer is a char pointer; the std::string makes this compare the text and not the
    // address.
    if (std::string(c.answer) != "fill") {
      EXPECT_EQ(ads->interstitial, nullptr);
      ads->showads();  // nothing to show: the game goes on
      Frames(3);
      EXPECT_FALSE(platform::Application::framesHeld()) << c.answer;
    }
  }
}

// The command line's answer wins over the file's.
TEST_F(AdsTest, TheCommandLineAnswerWinsOverTheFiles) {
  // The override is applied before the service starts. The file says "fill", so the load failure
  // below can only come from the command line's "nofill".
  ASSERT_TRUE(platform::Statics::Apply("Ads.mode=nofill", nullptr));
  Ready(Quiet({{"networks", {{"first", {{"answer", "fill"}}}}}}));
  EXPECT_EQ(LoggedStarting("Interstitial ad failed to load an ad with error : "), 1);
}

// A later copy (the start-up scene loaded again) destroys itself; an empty
// accessor finds the service in the scene.
TEST_F(AdsTest, OneLiveServiceThatLaterCopiesLeaveAlone) {
  Ready();
  AdsManager* first = ads;
  auto* second = platform::CreateObject("AdsManager 2")->AddComponent<AdsManager>();
  EXPECT_NE(second, first);
  // The extra copy exists right after AddComponent; these frames let its removal take effect
  // before the services are counted.
  Frames(2);
  EXPECT_EQ(platform::FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(AdsManager::Instance.get(), first);
  // Emptying the accessor forces the next get() to search the scene, which must return the first
  // service. The single "init" line shows that the copy never started the networks.
  AdsManager::Instance.reset();
  EXPECT_EQ(AdsManager::Instance.get(), first) << "looked up again";
  EXPECT_EQ(Logged("init"), 1);
}

}  // namespace
