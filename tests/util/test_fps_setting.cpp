// The settings panel's frame-rate switch writes what the counter reads.
#include "UtilFixture.h"
#include "platform/core/Registry.h"
#include "util/FPSSetting.h"
#include "util/UtilSettings.h"

namespace {

TEST(FPSSettingTest, TheSwitchWritesTheSettingTheCounterReads) {
  gametest::FreshRuntime(1.0f / 60, 1280, 720, false);
  FPSSetting* setting = platform::CreateObject("Settings")->AddComponent<FPSSetting>();
  const platform::ComponentType* type = platform::ComponentRegistry::Get().find("FPSSetting");
  ASSERT_TRUE(type);
  type->methods.at("ShowFPS").call(*setting);
  EXPECT_TRUE(UtilSettings::showFPS.IsOn());
  type->methods.at("ToggleFPS").call(*setting);
  EXPECT_FALSE(UtilSettings::showFPS.IsOn());
  EXPECT_FALSE(setting->isOn);
  // The stored value wins over a stale one on the component.
  UtilSettings::showFPS.Set(true);
  type->methods.at("ToggleFPS").call(*setting);
  EXPECT_FALSE(UtilSettings::showFPS.IsOn());
  type->methods.at("HideFPS").call(*setting);
  EXPECT_FALSE(UtilSettings::showFPS.IsOn());
  platform::Runtime::Get().Reset();
}

}  // namespace
