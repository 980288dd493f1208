// The consent step: the form on a test device in the debug geography, its
// answer kept, and its errors.
#include "AdsFixture.h"
#include "platform/ads/UnitAds.h"

namespace {
namespace Consent = platform::ads::Consent;
namespace Overlay = platform::ads::Overlay;

// Settings whose test devices name this one.
nlohmann::json OnThisDevice(nlohmann::json changes = nlohmann::json::object()) {
  // The assignment comes after the caller's changes are passed in, so it replaces a "testDevices"
  // entry among them; other keys, such as "networks", are kept.
  changes["testDevices"] = {Consent::kDeviceHashedId, "9E4B4906F1E040FA116C53AEDD862799"};
  return changes;
}

TEST_F(AdsTest, TheConsentFormShowsOnceAndItsAnswerIsKept) {
  struct Case {
    const char* button;
    int stored;
  } cases[] = {{"Consent Yes", 1}, {"Consent No", 2}};
  for (const Case& c : cases) {
    // Each button gets a fresh runtime and service. The second pass needs the form to come up
    // again, so the first answer must not carry over.
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    Make(WriteSettings(OnThisDevice()));
    // The form is due between 0.4 and 1.4 seconds of running: absent at this check, up after the
    // next Run.
    Run(0.4f);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << "asked after half a second";
    Run(1);
    ASSERT_TRUE(Overlay::ConsentFormUp()) << c.button;
    EXPECT_TRUE(platform::Application::framesHeld());
    EXPECT_FALSE(platform::Application::paused()) << "a dialog, not an absence";
    // The exact float comparison below is intended. While frames are held the clock must not move
    // at all, even though Run goes on for a second.
    float t = platform::Time::time();
    Run(1);
    EXPECT_EQ(platform::Time::time(), t) << "the game waits for the answer";
    EXPECT_TRUE(ads->interstitial) << "the networks did not wait for consent";
    ASSERT_TRUE(Tap(c.button));
    EXPECT_FALSE(Overlay::ConsentFormUp());
    EXPECT_EQ(Consent::storedAnswer(), c.stored);
    Run(1.5f);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << "loaded again, not shown: consent is no longer required";
    EXPECT_TRUE(Errors().empty());

    // The next run, with the answer in the store, shows no form.
    auto kept = platform::SettingsStore::Current().ToJson();
    // The settings are taken as JSON before this reset, and only the consent key is put into the
    // new store: 1 for "Consent Yes", 2 for "Consent No". It is written before Make so that the
    // service starts with the answer in place.
    platform::Runtime::Get().Reset();
    gametest::FreshRuntime(kDt, 1280, 720, false);
    platform::SettingsStore::Current().SetInt(Consent::kStoreKey, kept["int"][Consent::kStoreKey].get<int>());
    Make(WriteSettings(OnThisDevice()));
    Run(2);
    EXPECT_FALSE(Overlay::ConsentFormUp()) << c.button;
  }
}

TEST_F(AdsTest, NoFormOffTheTestDevicesOrWithoutOne) {
  Ready(WriteSettings({}));  // the shipped list does not name this device
  EXPECT_FALSE(Overlay::ConsentFormUp());
  EXPECT_EQ(Consent::status(), Consent::Status::NotRequired);
  platform::Runtime::Get().Reset();
  gametest::FreshRuntime(kDt, 1280, 720, false);
  // This time the device is on the list, so the form stays away for another reason: the first
  // network's "null" answer leaves none to show.
  Make(WriteSettings(OnThisDevice({{"networks", {{"first", {{"answer", "null"}}}}}})));
  Run(2);
  EXPECT_FALSE(Overlay::ConsentFormUp()) << "no form is available";
}

TEST_F(AdsTest, AConsentUpdateErrorGoesToTheErrorLogAndEndsTheStep) {
  Make(WriteSettings(OnThisDevice({{"networks", {{"first", {{"answer", "fail"}}}}}})));
  Run(2);
  // The second argument counts only lines logged as errors.
  EXPECT_EQ(LoggedStarting("Consent information update failed: ", true), 1);
  EXPECT_FALSE(Overlay::ConsentFormUp());
  // A failed update must not leave the frames held, since there is no form whose answer could
  // release them.
  EXPECT_FALSE(platform::Application::framesHeld());
}

}  // namespace
