#pragma once
#include "platform/core/Component.h"

// Keeps its object's text the same share of the screen's height: `fontSize`
// is the size on a screen 800 pixels high.
class TextScaling final : public platform::Component {
 public:
  int fontSize = 20;

  static constexpr int kDesignHeight = 800;
  // fontSize x height / 800 in whole numbers, the product first.
  static int ScaledSize(int fontSize, int screenHeight);

  void FixedUpdate() override;
};
