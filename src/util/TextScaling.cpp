/*
 * Sets the font size again on each fixed step, so a changed screen height is followed and a size
 * set elsewhere is overwritten.
 */
#include "util/TextScaling.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

using namespace platform;

REGISTER_COMPONENT(TextScaling) { r.field("fontSize", &TextScaling::fontSize); }

// A size of 20 at height 750 gives 15000 / 800 = 18, the fraction dropped; the wide type keeps the
// product from overflowing.
int TextScaling::ScaledSize(int size, int screenHeight) {
  return static_cast<int>(static_cast<long long>(size) * screenHeight / kDesignHeight);
}

// Either kind of text the object carries.
void TextScaling::FixedUpdate() {
  const int size = ScaledSize(fontSize, Input::screenHeight());
  if (auto* text = GetComponent<ui::Text>()) text->fontSize = size;
  if (auto* text = GetComponent<ScreenText>()) text->fontSize = size;
}
