#pragma once
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Math.h"

// A menu sprite's press feedback: full white while held, its hover picture
// (when it has one) until the finger lifts or leaves.
class ButtonController : public platform::Component {
 public:
  platform::TextureRef hoverTexture;
  platform::TextureRef normalTexture;  // the image's picture on the first frame
  platform::Color initialColor{1, 1, 1, 1};  // the image's colour on the first frame

  static inline const platform::Color kPressed{1, 1, 1, 1};
  static inline const platform::Color kReleased{0.5f, 0.5f, 0.5f, 0.5f};

  void Start() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnPointerExit() override;
};
