/*
 * Keeps the stored flag, its copy in `isOn` and the label in step: each change sets both values,
 * then rewrites the label.
 */
#include "util/FPSSetting.h"

#include "match/LabelText.h"
#include "platform/core/Registry.h"
#include "util/UtilSettings.h"

REGISTER_COMPONENT(FPSSetting) {
  r.field("isOn", &FPSSetting::isOn)
      .field("stateLabel", &FPSSetting::stateLabel)
      .method("ShowFPS", &FPSSetting::ShowFPS)
      .method("HideFPS", &FPSSetting::HideFPS)
      .method("ToggleFPS", &FPSSetting::ToggleFPS);
}

void FPSSetting::Start() {
  isOn = UtilSettings::showFPS.IsOn();
  Show();
}

void FPSSetting::Show() { SetLabelText(stateLabel.get(), isOn ? "ON" : "OFF"); }

void FPSSetting::ShowFPS() {
  isOn = true;
  UtilSettings::showFPS.Set(true);
  Show();
}

void FPSSetting::HideFPS() {
  isOn = false;
  UtilSettings::showFPS.Set(false);
  Show();
}

// Decided by the stored flag, not `isOn`, so a change made elsewhere since Start is still flipped
// the right way.
void FPSSetting::ToggleFPS() { UtilSettings::showFPS.IsOn() ? HideFPS() : ShowFPS(); }
