#pragma once
#include <string>

namespace platform {
class GameObject;
}

// Writes a label's text into the text component on its object: a screen
// text or a canvas text, whichever the scene gave it. Without one, nothing.
void SetLabelText(platform::GameObject* label, const std::string& text);
// The label's current text; empty without a text component.
std::string LabelText(const platform::GameObject* label);
