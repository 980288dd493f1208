// The consent step: the form on a test device in the debug geography, its
// answer kept, and its errors.
#include "AdsFixture.h"
#include "platform/ads/UnitAds.h"

namespace {
namespace Consent = platform::ads::Consent;
namespace Overlay = platform::ads::Overlay;

TEST_F(AdsTest, TheConsentFormShowsOnceAndItsAnswerIsKept) {
  struct Case {
    const char* button;
    int stored;
  } cases[] = {{"Consent Yes", 1}, {"Consent No", 2}};
  for (const Case& c : cases) {
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    Make(WriteSettings({}));  // the shipped list names this device
    Seconds(0.4f);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << "asked after half a second";
    Seconds(1);
    ASSERT_TRUE(Overlay::ConsentFormUp()) << c.button;
    EXPECT_TRUE(platform::Application::framesHeld());
    EXPECT_FALSE(platform::Application::paused()) << "a dialog, not an absence";
    float t = platform::Time::time();
    Seconds(1);
    EXPECT_EQ(platform::Time::time(), t) << "the game waits for the answer";
    EXPECT_TRUE(ads->interstitial) << "the networks did not wait for consent";
    ASSERT_TRUE(Tap(c.button));
    EXPECT_FALSE(Overlay::ConsentFormUp());
    EXPECT_EQ(Consent::storedAnswer(), c.stored);
    Seconds(1.5f);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << "loaded again, not shown: consent is no longer required";
    EXPECT_TRUE(Errors().empty());

    // The next run, with the answer in the store, shows no form.
    auto kept = platform::SettingsStore::Current().ToJson();
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    platform::SettingsStore::Current().SetInt(Consent::kStoreKey, kept["int"][Consent::kStoreKey].get<int>());
    Make(WriteSettings({}));
    Seconds(2);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << c.button;
  }
}

TEST_F(AdsTest, NoFormOffTheTestDevicesOrWithoutOne) {
  Ready();  // this device is not listed
  EXPECT_FALSE(Overlay::ConsentFormUp());
  EXPECT_EQ(Consent::status(), Consent::Status::NotRequired);
  platform::Runtime::Get().Reset();
  gametest::FreshRuntime(kDt, 1280, 720, false);
  Make(WriteSettings({{"networks", {{"first", {{"answer", "null"}}}}}}));
  Seconds(2);
  EXPECT_FALSE(Overlay::ConsentFormUp()) << "no form is available";
}

TEST_F(AdsTest, AConsentUpdateErrorGoesToTheErrorLogAndEndsTheStep) {
  Make(WriteSettings({{"networks", {{"first", {{"answer", "fail"}}}}}}));
  Seconds(2);
  EXPECT_EQ(LoggedStarting("Consent information update failed: ", true), 1);
  EXPECT_FALSE(Overlay::ConsentFormUp());
  EXPECT_FALSE(platform::Application::framesHeld());
}

}  // namespace
