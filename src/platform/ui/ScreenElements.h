#pragma once
// Screen elements: a text or a picture placed by its object's position in
// viewport units (x and y from 0 to 1 from the bottom left of the screen; z
// orders drawing, higher in front), moved by an inset in design units (a
// 640-high screen, scaled by height / 640). Being positions, they follow their
// parents: a parent moved to (0, 2, 0) takes its labels off the screen.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/DrawList.h"

namespace platform {

class ScreenText final : public Component {
 public:
  std::string text;
  int fontSize = 20;                         // design units
  Color color{1, 1, 1, 1};
  ui::TextAnchor anchor = ui::TextAnchor::UpperLeft;  // which point of the text sits on the position
  Vector2 pixelOffset{0};                    // design units, y up
  bool bold = false;

  // Where the anchor point lands: pixels, origin top left.
  Vector2 screenPoint() const;
};

class ScreenImage final : public Component {
 public:
  TextureRef texture;  // empty: a flat rectangle of `color`
  Color color{1, 1, 1, 1};
  Rect pixelInset{0, 0, 100, 100};  // design units from the position (x, y; y up) and the size

  // Pixels, origin top left.
  Rect screenRect() const;
};

}  // namespace platform
