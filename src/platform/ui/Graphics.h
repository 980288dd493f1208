#pragma once
// What a canvas element shows: a picture or a text, placed by the object's RectTransform.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/DrawList.h"

namespace platform::ui {

class Image final : public Component {
 public:
  TextureRef texture;        // empty: a flat rectangle of `color`
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;  // takes touches that begin on it (they reach what is behind no more)
};

class Text final : public Component {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  Color color{0.2f, 0.2f, 0.2f, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;   // break lines at the rect's width ('\n' always breaks)
};

}  // namespace platform::ui
