/*
 * Writes and reads label text across the two text component kinds, tolerating a null object.
 */
#include "match/LabelText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

void SetLabelText(platform::GameObject* label, const std::string& text) {
  if (!label) return;
  if (auto* t = label->GetComponent<platform::ScreenText>()) t->text = text;
  if (auto* t = label->GetComponent<platform::ui::Text>()) t->text = text;
}

std::string LabelText(const platform::GameObject* label) {
  if (!label) return "";
  // With both components present the screen text wins, though SetLabelText writes to both.
  if (auto* t = label->GetComponent<platform::ScreenText>()) return t->text;
  if (auto* t = label->GetComponent<platform::ui::Text>()) return t->text;
  return "";
}
