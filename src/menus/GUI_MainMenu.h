#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The main menu of the scene-based flow: its music, and the back key's quit dialogue.
class GUI_MainMenu : public platform::Component {
 public:
  platform::Ref<platform::GameObject> quitDialog;
  platform::Ref<platform::GameObject> btn_no;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
