/*
 * Registers the Image and Text components under the names that stored objects use, together with
 * their loadable fields.
 */
#include "platform/ui/Graphics.h"

#include "platform/core/Registry.h"
#include "platform/ui/UiFields.h"

namespace platform::ui {
namespace {
const bool kImage = [] {
  RegisterComponent<Image>("Image")
      .field("texture", &Image::texture)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget);
  return true;
}();
// The constant exists for its initialiser, which registers Text as the program starts; renaming a
// field string changes the stored format.
const bool kText = [] {
  RegisterComponent<Text>("Text")
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap);
  return true;
}();
}  // namespace
}  // namespace platform::ui
