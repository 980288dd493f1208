#include "util/FPSSetting.h"

#include "platform/core/Registry.h"
#include "util/UtilSettings.h"

REGISTER_COMPONENT(FPSSetting) {
  r.field("isOn", &FPSSetting::isOn)
      .method("ShowFPS", &FPSSetting::ShowFPS)
      .method("HideFPS", &FPSSetting::HideFPS)
      .method("ToggleFPS", &FPSSetting::ToggleFPS);
}

void FPSSetting::Start() { isOn = UtilSettings::showFPS.IsOn(); }

void FPSSetting::ShowFPS() {
  isOn = true;
  UtilSettings::showFPS.Set(true);
}

void FPSSetting::HideFPS() {
  isOn = false;
  UtilSettings::showFPS.Set(false);
}

void FPSSetting::ToggleFPS() { UtilSettings::showFPS.IsOn() ? HideFPS() : ShowFPS(); }
