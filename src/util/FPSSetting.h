#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The settings panel's switch for the match HUD's frame-rate counter. It
// writes the "showFPS" setting; the counter reads it when a match starts.
class FPSSetting final : public platform::Component {
 public:
  bool isOn = false;  // the setting as last read or written
  platform::Ref<platform::GameObject> stateLabel;  // shows "ON" or "OFF" (optional)

  void ShowFPS();
  void HideFPS();
  void ToggleFPS();

  void Start() override;

 private:
  void Show();
};
